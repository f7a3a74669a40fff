// How the 2D mode looks at the map: its scale and grid, and the conversions between map and screen.
#pragma once

#include <cstdint>

#include "engine/base/maths.h"

inline constexpr int kZoomShift = 14;
extern int32_t zoom;  // pixels for every 1 << kZoomShift map units

inline constexpr int kFinestGrid = 6;
extern int16_t grid;   // 0 for none; otherwise the lines are 2048 >> grid units apart
extern bool gridlock;  // points snap to the grid
extern bool showtags;  // sectors, walls and sprites are labelled

// What is drawn of wall and floor sprites besides their centres.
inline constexpr int16_t kExtentsOff = 0;
inline constexpr int16_t kExtentsFootprint = 1;
inline constexpr int16_t kExtentsAndClipping = 2;  // also how near the camera can come
extern int16_t showspriteextents;

inline int32_t grid_spacing(int level) {
    return 2048 >> level;
}

struct MapView {
    Point2 centre;  // the map point shown at (halfxdim16, midydim16)
    int32_t zoom;

    Point2 to_screen(Point2 place) const;
    Point2 to_map(Point2 pixel) const;
};

// Centred on the camera.
MapView current_view();

// The map point under a pixel. Both it and the camera are kept within the grid's square.
Point2 getpoint(Point2 pixel);

// The nearest grid point while snapping is on; otherwise the point itself.
Point2 snap_to_grid(Point2 place);

// The same, but one of the first `count` walls' vertices wins when it is very near. A negative count means all walls.
Point2 adjustmark(Point2 place, int count);

// The wall nearest to a point, of a portal the side that faces it; -1 when there are no walls.
int16_t getlinehighlight(Point2 place);

// Highlights name a wall's vertex by the wall's number, and a sprite by this plus the sprite's.
inline constexpr int kFirstSpriteHighlight = 16384;

// The vertex or sprite under a point, or -1.
int16_t getpointhighlight(Point2 place);
