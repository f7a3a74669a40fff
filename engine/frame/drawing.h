// Drawing: the calls that work in every render mode, each choosing the classic or the polygon renderer.
//
// A 3D frame is drawrooms, then whatever the program wants to change in `tsprite`, then drawmasks. Screen sprites,
// text and the overhead map go on top, and nextpage shows the result.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/fonts.h"  // the kFont numbers of printext256
#include "engine/scene/outline.h"
#include "engine/scene/screen_sprite.h"

// ---- The 3D view

// Draws walls, floors and ceilings into the view window and collects the visible sprites in `tsprite`. A `horizon` of
// kLevelHorizon looks straight ahead. `sectnum` is a hint from which the viewer's sector is found again, unless
// kExactSector is added to it; a negative sector that cannot be improved on draws nothing.
void drawrooms(int32_t x, int32_t y, int32_t z, int angle, int32_t horizon, int sectnum);

// Draws the collected sprites and the masked walls back to front, and empties both lists.
void drawmasks();

// Draw one entry of `tspriteptr`, and one of `maskwall`.
void drawsprite(int index);
void drawmaskwall(int index);

// ---- Mirrors: preparemirror, drawrooms and drawmasks from the viewpoint it returns, then completemirror.

struct Viewpoint {
    int32_t x, y;
    int angle;
};

// Reflects the viewer in a wall and makes the next drawrooms a mirror pass. A wall without length changes nothing.
Viewpoint preparemirror(Viewpoint viewer, int wallnum);

// Flips what the mirror pass drew left to right, which puts it where the mirror is seen from the true viewpoint.
void completemirror();

// ---- Screen sprites

// Draws a tile on the screen, and queues it when it is permanent. ScreenSprite explains the arguments; `flags` is made
// of the kScreen... bits.
void rotatesprite(int32_t sx, int32_t sy, int32_t z, int angle, int picnum, int shade, int pal, unsigned flags, int cx1,
                  int cy1, int cx2, int cy2);

// Draws a screen sprite as it stands: no animation and no queue.
void dorotatesprite(const ScreenSprite& picture);

// Forgets every permanent screen sprite.
void flushperms();

// nextpage's two visits to the permanent sprites: those that lie over the 3D view are drawn before the frame is shown,
// and those that lie under it afterwards, ready for the next frame.
void draw_permanent_sprites_over_view();
void draw_permanent_sprites_for_next_frame();

// ---- Text, lines and pixels. Colours are palette indexes; whatever falls outside the frame is left out.

inline constexpr int kNoBackground = -1;

// (x, y) is the top-left pixel of the first cell; `font` is one of the kFont... numbers. A negative background leaves
// the rest of each cell as it was.
void printext256(int x, int y, int colour, int background, std::string_view text, int font);

// A line between two points in 1/4096 pixel, clipped to the view window. The colour goes through the base shade table.
void drawline256(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);

void plotpixel(int x, int y, uint8_t colour);

// 0 outside the frame, and while OpenGL draws the picture.
uint8_t getpixel(int x, int y);

// ---- The overhead map

// Draws the floors and floor sprites of the sectors in `show2dsector`, with the map point (x, y) at the centre of the
// screen and `angle` pointing up. At a zoom of 16384 a map unit is one pixel wide.
void drawmapview(int32_t x, int32_t y, int32_t zoom, int angle);

// Fills an outline that has been clipped to the view window.
void fillpolygon(const Outline& outline, const OutlineTexture& texture);
