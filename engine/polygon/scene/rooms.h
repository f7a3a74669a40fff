// The parts of drawing a view's rooms.
#pragma once

#include "engine/polygon/raster/drawpoly.h"
#include "engine/polygon/scene/perspective.h"
#include "engine/world/sectors.h"

// Adds the bunches and sprites of a sector, and of those right behind its portals when the eye is all but in them.
void polyrend_scansector(int sectnum);

// Orders two bunches as `wallfront` orders walls.
int polyrend_bunchfront(int bunch1, int bunch2);

// Draws a bunch's walls with the floor and ceiling in front of them, and scans what shows through its portals.
void polyrend_drawalls(int bunch);

namespace polygon {

// The current frame of a tile number that comes from a map.
int animated_tile(int picnum);

// Draw what is open of a sector's ceiling or floor in front of a wall; `edge` is where the two meet.
void draw_plane(int sectnum, Plane side, const WallInView& seen, const ScreenLine& edge);
void draw_sky(int sectnum, Plane side, const ScreenLine& edge);

// How a tile lies on a wall, or on the masked overlay of one.
struct WallTexture {
    const wallrec& edge;  // gives the repeats and the horizontal flip
    const wallrec& look;  // gives the shade, the palette, the panning and the vertical flip
    int picnum;
    int panning_height;  // the texels that a whole turn of `ypanning` moves
    int32_t anchor_z;    // where the top row lies without panning
};
Paint wall_paint(const WallInView& seen, const WallTexture& texture);

// Answers the editor's question about the pixel (searchx, searchy).
void pick_under_cursor();

}  // namespace polygon
