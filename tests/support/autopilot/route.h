// Finds a way on foot through the running game's world.
//
// A route could be walked back again: it takes no jumps and no drops. It uses doors and lifts, but not locked doors,
// and keeps out of water, harm, teleporters, the train's track and any exit but one that it ends in.
#pragma once

#include <vector>

#include "engine/base/maths.h"

using Route = std::vector<Point2>;

inline constexpr int32_t kRouteSpacing = 256;

// Points of a grid of that spacing, from near the player to within `reach` of the goal. Empty when there is no way.
Route find_route(Point2 goal, int32_t reach);

double distance_between(Point2 a, Point2 b);
