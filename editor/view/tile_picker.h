// The tile picker: a screen of tiles, those that the picked kind of object already uses coming first.
#pragma once

#include <array>
#include <cstdint>

#include "engine/art/tiles.h"

using TileCounts = std::array<int32_t, kMaxTiles>;

// How many objects of a kind (a kPick value) show each tile. Ceilings and floors count together.
TileCounts count_tile_uses(int kind);

// Lets the user choose a tile for the kind of object in `searchstat`. Gives `start_tile` when cancelled, or when the
// choice has no picture.
int16_t gettile(int16_t start_tile);
