// The part of the level screen that nothing covers yet.
//
// Rooms are drawn front to back, and no pixel twice. What is still open is a row of upright strips, each between a
// straight ceiling edge and a straight floor edge. A surface is given as just one line: everything open above it, or
// below it, is drawn and closed.
#pragma once

#include "engine/polygon/raster/drawpoly.h"
#include "engine/polygon/scene/perspective.h"
#include "engine/world/sectors.h"

namespace polygon {

// Opens a clockwise polygon, and nothing else.
void open_spans(const Convex<Vec2>& window);

// The columns at which that polygon begins and ends.
struct ColumnRange {
    double left, right;
};
ColumnRange span_columns();

// Whether anything is open between two columns.
bool any_span_open(double left, double right);

// Draws and closes what is open above the line for Plane::Ceiling, and below it for Plane::Floor.
void domost(const Paint& paint, Plane side, const ScreenLine& line);

}  // namespace polygon
