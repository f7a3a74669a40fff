// The polygon renderer's side of the drawing calls in engine/frame/drawing.h, which hand their work over to these
// whenever the render mode is not the classic one.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/outline.h"
#include "engine/scene/screen_sprite.h"

// Draws the view of the camera that drawrooms has set, into lists that it has emptied. Does nothing in classic mode.
void polyrend_drawrooms();

// Draw one entry of `tspriteptr`, whose owner and sector are valid, and one of `maskwall`.
void polyrend_drawsprite(int index);
void polyrend_drawmaskwall(int index);

// Whether a window column lies between the two ends of a scan.
bool polyrend_scan_covers(int scan, double column);

// False only when the texture is loaded and known to have no see-through texel.
bool polyrend_texmayhavealpha(int picnum, int pal);

// The sprite's tile is in range.
void polyrend_dorotatesprite(const ScreenSprite& picture);

// OpenGL mode only.
void polyrend_fillpolygon(const Outline& outline, const OutlineTexture& texture);

// Each returns 0 when it has drawn, and -1, leaving the work to the caller, unless OpenGL draws a 3D video mode.
int polyrend_printext256(int x, int y, int colour, int background, std::string_view text, int font);
int polyrend_drawline256(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
int polyrend_plotpixel(int x, int y, uint8_t colour);

// Draws a tile at (x, y), shrunk to fit a square cell when it is larger. The caller sets up flat drawing first.
int polyrend_drawtilescreen(int x, int y, int tile, int cell_size);
