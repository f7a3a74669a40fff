// Adjusts the sprites about to be drawn, between drawrooms and drawmasks.
#pragma once

#include <cstdint>

enum class ViewKind : uint8_t { Front, Rear };

// Picks the picture of each figure for a viewer at (viewx, viewy), and places moving effects between their last two
// tics. Actors in the front view learn that they were seen.
void analyzesprites(int32_t viewx, int32_t viewy, ViewKind view);
