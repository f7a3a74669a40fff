// The classic renderer: draws the world into the 8-bit frame in fixed point, a column or a row at a time, with no
// depth buffer. Programs reach it through engine/frame/drawing.h.
//
// Every column of the window keeps one open interval of rows. Walls are drawn nearest first, each with its sector's
// ceiling and floor, and each narrows the intervals of its columns; so no pixel is drawn twice, and the view is
// finished when every column has closed. Sprites and masked walls then go on top, back to front, clipped by snapshots
// of the intervals that were taken on the way.
//
// To follow a frame, read in this order:
//
//     rooms.cpp          the walk from sector to sector, and the choice of the next bunch of walls
//     bunch.cpp          one bunch: ceiling, floor, steps and solid walls
//     wall_lines.cpp     the rows at which a ceiling or floor meets a wall
//     wall_texture.cpp   the texture column, scale and shade of each column of a wall
//     flats.cpp, slopes.cpp, sky.cpp     the three kinds of ceiling and floor
//     snapshots.cpp      what hides a sprite
//     masked_wall.cpp, sprites.cpp and the four kinds of *_sprite.cpp
//     drawers.h          the inner loops that all of them end in
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/fonts.h"
#include "engine/scene/outline.h"
#include "engine/scene/screen_sprite.h"

namespace classic {

// ---- The 3D view

// Draws the view of the camera that has been set, and fills the lists of scans, masked walls and sprites.
void draw_rooms();

// Draw one entry of `tspriteptr`, whose owner and sector are valid, and one of `maskwall`.
void draw_sprite(int index);
void draw_masked_wall(int index);

// Whether a window column lies between the two ends of a scan.
bool scan_covers(int scan, int column);

// Turns the picture of the last mirror pass round, left to right.
void flip_mirror();

// ---- Flat drawing, all clipped to the frame

// The sprite's tile is in range.
void draw_screen_sprite(ScreenSprite picture);

void fill_outline(const Outline& outline, const OutlineTexture& texture);
void draw_text(Point2 corner, int colour, int background, std::string_view text, const textfontdesc& font);

// A line in 1/4096 pixel. Its direction is that of the line before it was cut to the view window.
struct ClippedLine {
    Point2 from, to;
    int64_t dx, dy;
};
void draw_line(const ClippedLine& line, uint8_t colour);

// The byte of a pixel; null outside the frame.
uint8_t* frame_pixel(int x, int y);

// The frame's width and height: the screen's, or a tile's while drawing goes there; 0 when there is no frame.
Point2 frame_size();

}  // namespace classic
