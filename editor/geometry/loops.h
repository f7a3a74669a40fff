// Questions about walls and their loops. Nothing here changes the world.
//
// Directions are as seen on the 2D map, where y grows downward. Products are 64 bits wide: those of the editor's
// largest sectors do not fit in 32.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/world/records.h"

// Positive when b is clockwise of a.
inline int64_t wide_cross(Point2 a, Point2 b) {
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}
inline int64_t wide_dot(Point2 a, Point2 b) {
    return int64_t{a.x} * b.x + int64_t{a.y} * b.y;
}

// Bounds included, in either order.
inline bool is_between(int32_t value, int32_t a, int32_t b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

inline Point2 midpoint(Point2 a, Point2 b) {
    return {(a.x + b.x) >> 1, (a.y + b.y) >> 1};
}

inline IndexRange all_walls() {
    return {0, numwalls};
}
inline IndexRange all_sectors() {
    return {0, numsectors};
}

// The first `count` walls; for a negative count, those in use.
inline IndexRange first_walls(int count) {
    return {0, count < 0 ? numwalls : count};
}

// The sector whose range holds a wall, or -1. Unlike sectorofwall it does not rely on portals being sound.
int owner_of_wall(int wallnum);

// The walls met by following point2 from this one until it comes round again. At most numwalls, since the loop of a
// damaged map may never come back to its start.
std::vector<int> loop_from(int wallnum);

int numloopsofsector(int sectnum);

// Over all the walls of some sectors.
Point2 average_vertex(std::span<const int> sectors);

enum class Winding { Clockwise, Counterclockwise };

// The next two take the first wall of a loop, in the world or in another list of walls.

Winding clockdir(int start, std::span<const wallrec> walls = wall);

// Whether a point is on the side of a loop where its sector lies: within a clockwise loop, outside a counterclockwise
// one.
bool loopinside(Point2 place, int start, std::span<const wallrec> walls = wall);

// Reverses the direction of the one loop that the walls form. Only their vertices change places.
void flipwalls(std::span<wallrec> loop);

// Whether a point lies on one of first_walls(count), between its ends.
bool checkautoinsert(Point2 place, int count);

// The point of a wall that is nearest to `place`; (0, 0) for wall -1.
Point2 getclosestpointonwall(Point2 place, int wallnum);
