// Ceilings and floors. Each of these draws what shows of one over a bunch's columns: the rows between the open
// interval and the bunch's ceiling line `uplc` or floor line `dplc`.
#pragma once

#include "engine/classic/columns.h"

namespace classic {

// A level plane, by rows: along a row its distance, and so its shade and texture step, stay the same.
void flatscan(Columns columns, int sectnum, Plane plane);

// A sloped plane, by columns, with a reciprocal at every pixel.
void grouscan(Columns columns, int sectnum, Plane plane);

// A sky: a wall at no particular distance, which turns with the view but does not move with it.
void parascan(Plane plane, int bunch);

}  // namespace classic
