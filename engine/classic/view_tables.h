// Reciprocals and angles that depend only on the window's shape, kept so that drawing need not divide for them.
#pragma once

#include <cstdint>
#include <span>

#include "engine/classic/columns.h"

namespace classic {

// Brings the tables up to date with the window; cheap when nothing has changed.
void update_view_tables();

// How far away a level plane is on a window row, per unit of its height from the eye.
int32_t horizlookup(int row);   // negative above the horizon
int32_t horizlookup2(int row);  // its magnitude, corrected for the pixels' aspect

extern PerColumn<int16_t> radarang2;  // each column's angle from the view direction

// (xdimen << 20) / n for n below 65536. Only voxels need it, so it is filled on demand.
std::span<const int32_t> distrecip();

}  // namespace classic
