// Cutting an outline of any shape into pieces that OpenGL can fill.
#pragma once

#include <span>
#include <vector>

#include "engine/polygon/raster/convex.h"

namespace polygon {

using Loop = std::vector<Vec2>;

// The part of an outline between two rows and two of its edges. Either row may shrink to a point.
struct Trapezoid {
    double top, top_left, top_right;
    double bottom, bottom_left, bottom_right;
};

// Covers what lies inside an odd number of the loops, whose edges must not cross.
std::vector<Trapezoid> tessectrap(std::span<const Loop> loops);

}  // namespace polygon
