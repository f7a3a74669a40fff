// The names of tiles, read from the game's names header: lines of "#define NAME number".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/art/tiles.h"

inline constexpr size_t kLongestTileName = 24;
extern std::array<std::string, kMaxTiles> names;

// Empty for a tile without a name, and for a number that is no tile.
const std::string& tile_name(int tile);

// Reads the loose file "NAMES.H" or "names.h". 0, or -1 when there is neither.
int loadnames();

// Replaces all names with those of a header's text. Bad lines are logged and passed over.
void read_tile_names(std::string_view text);
