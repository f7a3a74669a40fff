// Drawing a frame of the game, and the window on the screen that the 3D view fills.
#pragma once

#include <cstdint>

#include "engine/base/fixed_point.h"
#include "game/ui/kordraw.h"

extern int32_t smoothratio;  // how far the frame lies between the previous tic and the current one: 0..65536
extern bool showfps;

// A value as this frame shows it.
inline int32_t interpolate(int32_t previous, int32_t current) {
    return previous + mulshr(current - previous, smoothratio, 16);
}

// Draws and presents the player's view, with everything on top of it. `fraction` becomes `smoothratio`.
void drawscreen(int player, int32_t fraction);

// Draws the view behind the player into the rear-view panel.
void rearview(int player);

// Sets the view window from `screensize` and draws the border round it.
void setup3dscreen();

// Whether `screensize` leaves no room for a border.
bool is_full_screen_view();

// Put the view window elsewhere, or over the whole screen, until the next setup3dscreen.
void set_view_window(const ScreenRectangle& window);
void set_full_screen_view();

// Lets the zoom keys change `screensize`.
void resize_view_by_keys();

// Takes this frame's copy of the display switches, and sets the window up again when its size has changed.
void redrawbackfx();
