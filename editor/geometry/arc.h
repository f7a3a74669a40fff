// Bending a wall into an arc of a circle.
#pragma once

#include <optional>
#include <vector>

#include "editor/geometry/wall_edits.h"

struct Arc {
    Point2 centre;
    std::vector<Point2> points;  // evenly spaced between the wall's ends, beginning near its second vertex
};

// `count` points on the arc from one end of a wall, through a point, to its other end. None when the three are in line.
std::optional<Arc> arc_through(int wallnum, Point2 place, int count);

EditResult insert_arc(int wallnum, const Arc& arc);
