// The keypad's arrows, which stretch and pan the picked object's texture, and the key that undoes them.
#pragma once

#include <cstdint>

#include "editor/view/pick.h"

// A byte one step up (direction 1) or down (-1); with `snap`, at the next multiple of 8, or at 255 for the last one.
// With `clamp` it stops at 0 and 255; otherwise it wraps.
uint8_t changechar(uint8_t value, int direction, bool snap, bool clamp);

// One frame of keypad 4, 6, 8 and 2, which repeat when held.
void handle_size_keys(const Pick& pick);

// Gives a wall or sprite its normal size and panning, and makes a ceiling or floor level. With Shift a sprite only
// gets square texels.
void reset_size(const Pick& pick);
