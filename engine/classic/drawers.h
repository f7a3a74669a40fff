// The drawers: the inner loops through which the classic renderer writes every textured pixel.
//
// Each reads texels from a tile (stored column by column), maps them through one row of a shade table, and writes
// palette indexes into the frame. Most come in three kinds, told apart by a prefix: plain ones are opaque, `m` ones
// skip colour 255, and `t` ones skip it and blend the rest through the translucency table.
//
// What holds for a whole surface is given once, to a setter, and stays until the next. Texture coordinates are 32 bits
// wide and wrap on purpose: that is how a tile repeats. An index that falls outside the tile is reduced modulo the
// tile's size, so no drawer reads beyond it. Staying within the frame is the caller's business.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/bytes.h"

// The three kinds of drawer, for a caller that chooses at run time.
enum class Ink : uint8_t { Opaque, Masked, Translucent };

struct TexturePoint {
    uint32_t u, v;  // across the tile, and down it
};

// ---- For all drawers

void setvlinebpl(int32_t bytes_per_row);      // of the frame, or of the tile being drawn into
void fixtransluscence(const uint8_t* table);  // 256 x 256 blends
void settransnormal();                        // blend as table[behind][in front]
void settransreverse();                       // blend as table[in front][behind]

// ---- Spans: level floors, floor sprites and the overhead map

// A tile that repeats both ways. The top `log_width` bits of u and `log_height` bits of v choose the texel.
struct RepeatingTile {
    ByteSpan texels;
    int log_width, log_height;
};

void sethlinesizes(const RepeatingTile& tile);
void setpalookupaddress(const uint8_t* lookup);  // hlineasm4's shade table, all rows
void setuphlineasm4(TexturePoint step);          // from one pixel to the one on its right

// Draws `count` pixels that end at `last`, where the texture coordinates are `at`.
void hlineasm4(int count, int shade_row, TexturePoint at, uint8_t* last);

struct Span {
    uint8_t* first;
    int count;
    TexturePoint start, step;
    const uint8_t* shade;
};

void msethlineshift(const RepeatingTile& tile);
void tsethlineshift(const RepeatingTile& tile);
void mhline(const Span& span);
void thline(const Span& span);

// Fills the 4 x `count` bytes before `end`, backwards, with source[u >> 16], taking `step` off u each time.
void stretchhline(uint32_t u, int count, uint32_t step, const uint8_t* source, uint8_t* end);

// ---- Sloped columns: true perspective at every pixel

struct SlopeColumn {
    uint8_t* first;
    int count;
    const uint8_t* const* shades;  // the first pixel's shade row; those of the later pixels lie before it
    int32_t nearness, nearness_step;
    TexturePoint origin, direction;  // a pixel shows origin + direction * krecip(nearness >> 6)
};

void setupslopevlin(const RepeatingTile& tile, int32_t pixel_step);  // bytes from one pixel to the next
void slopevlin(const SlopeColumn& column);

// ---- Wall columns: walls, skies and upright sprites

struct WallColumn {
    int32_t top, bottom;  // draws rows top .. bottom - 1
    uint32_t v, step;     // at the top row, and from row to row
    uint32_t start;       // index of the texture column's first texel
    const uint8_t* shade;
};

// A pixel shows texels[start + (v >> shift)].
void setupvlineasm(ByteSpan texels, int shift);
void setupmvlineasm(ByteSpan texels, int shift);
void setuptvlineasm(ByteSpan texels, int shift);

// `row0` is the column's pixel in row 0. Each returns v as it would be for the next row.
uint32_t vlineasm1(const WallColumn& column, uint8_t* row0);
uint32_t mvlineasm1(const WallColumn& column, uint8_t* row0);
uint32_t tvlineasm1(const WallColumn& column, uint8_t* row0);

// Draws neighbouring columns just as the three above would, but several times as fast, by going along the rows that
// they share. `row0` belongs to the first column.
void draw_wall_columns(Ink ink, std::span<const WallColumn> columns, uint8_t* row0);

// ---- Screen-sprite columns: any direction through a tile that does not repeat

struct SpriteTexture {
    ByteSpan texels;
    int32_t height;
    const uint8_t* shade;
    int32_t x_step, y_step;  // 16.16 texels from one row of the screen to the next
};

struct SpriteColumn {
    uint8_t* first;
    int count;
    int32_t x, y;  // 16.16 texels, at the first pixel
};

void setupspritevline(const SpriteTexture& texture);
void msetupspritevline(const SpriteTexture& texture);
void tsetupspritevline(const SpriteTexture& texture);
void spritevline(const SpriteColumn& column);
void mspritevline(const SpriteColumn& column);
void tspritevline(const SpriteColumn& column);

// Draws `width` columns side by side, x growing by `x_per_column`; by rows when the sprite is upright.
void draw_sprite_columns(Ink ink, SpriteColumn column, int width, int32_t x_per_column, int32_t y_per_column);

// ---- Voxel slabs: a block whose every row has one colour

struct Slab {
    uint8_t* top_left;
    int width, height;
    int32_t v, step;  // 16.16 index into the colours: at the top row, and from row to row
    ByteSpan colours;
};

void setupdrawslab(int32_t bytes_per_row, const uint8_t* shade);
void drawslab(const Slab& slab);

// A hook for patching the drawers to suit the processor. These need no patching, so it does nothing.
void mmxoverlay();
