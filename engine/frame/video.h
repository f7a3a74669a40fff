// The 3D video state: choosing the mode and the renderer, placing the view window, clearing, and ending a frame.
// The values that result are in engine/scene/view.h.
#pragma once

#include <cstdint>

#include "engine/scene/view.h"

// Sets a video mode for the 3D view, with the window over the whole screen; does nothing when it is set already.
// `fullscreen_and_display` is as for setvideomode. 0, or -1 with the previous mode still in place.
int setgamemode(int fullscreen_and_display, int width, int height, int depth);

// Chooses the nearest renderer that the colour depth allows. Returns 0.
int setrendermode(int mode);
int getrendermode();

// Places the view window, corners inclusive. It is clamped to the screen and keeps at least one pixel.
void setview(int x1, int y1, int x2, int y2);

// Changes the field of view and the vertical stretch (both 16.16) until the next setview.
void setaspect(int32_t range, int32_t aspect);

// Rolls the polygon renderer's view, in angle units.
void setrollangle(int roll);

// Fill the whole screen, or the view window, with a palette colour.
void clearallviews(int colour);
void clearview(int colour);

// Ends a frame: adds the permanent screen sprites and the console, shows it, and ages the memory cache.
void nextpage();

// Makes the classic renderer draw into a tile's pixels, which the caller provides, until setviewback. The picture
// comes out transposed (see squarerotatetile). Calls nest four deep. False, with nothing to undo, for a fifth level,
// a tile without pixels, or a size beyond the largest screen.
bool setviewtotile(int tile, int width, int height);
void setviewback();
