// The overhead map's lines and sprites.
#pragma once

#include <cstdint>

// Draws the walls and sprites marked as known, in the viewed player's map mode. The map point (x, y) is at the centre
// of the screen and `angle` points up; at a `scale` of 16384 a map unit is one pixel wide.
void drawoverheadmap(int32_t x, int32_t y, int32_t scale, int angle);
