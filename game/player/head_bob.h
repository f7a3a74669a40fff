// The rise and fall of the view while the player walks.
#pragma once

#include <cstdint>

extern int32_t headbob;    // the present offset of the eye, about -512..512
extern int32_t headbobon;  // the setting: 0 keeps the view steady

// Advances the bob by one tic of walking.
void korheadbob();
