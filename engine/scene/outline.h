// Outlines: the flat textured polygons that the overhead map is made of, and their clipping to the view window.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kSubpixelBits = 12;  // outlines and lines are given in 1/4096 pixel
inline constexpr int kMaxOutlinePoints = 4096;

struct OutlinePoint {
    int32_t x, y;  // on the screen, in 1/4096 pixel
    int32_t next;  // the following point of the same loop
};

// One or more closed loops: clockwise round what is filled, the other way round a hole.
using Outline = std::vector<OutlinePoint>;

enum class OutlineFill : uint8_t { Opaque, Masked, Translucent, TranslucentReversed };

// How a tile lies on an outline. Coordinates wrap with the tile at 2^32. For a pixel (x, y) from the screen's centre,
// with y multiplied by `xyaspect`:
//     u =  origin_u + x * u_per_column + y * u_per_row
//     v = -origin_v + x * v_per_column - y * v_per_row
struct OutlineTexture {
    int picnum;  // a tile that has a size and is loaded
    int shade;   // a valid shade row
    int pal;     // a palette lookup that exists
    OutlineFill fill;
    int16_t plane_blend;        // kPlaneBlendMask bits; OpenGL follows these, and so blends see-through floors too
    int log_width, log_height;  // how many top bits of u and of v choose the texel
    int32_t origin_u, origin_v;
    int32_t u_per_column, v_per_column;
    int32_t u_per_row, v_per_row;
};

// Bits of a clip code: the sides of the view window that something lies beyond.
inline constexpr unsigned kBeyondBottom = 1;
inline constexpr unsigned kBeyondTop = 2;
inline constexpr unsigned kBeyondRight = 4;
inline constexpr unsigned kBeyondLeft = 8;

unsigned clip_code(const OutlinePoint& point);

// Cuts off what lies beyond the sides in `code`, and returns the number of points left: 0 when they are fewer than
// three or more than kMaxOutlinePoints.
int clippoly(Outline& outline, unsigned code);
