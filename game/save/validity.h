// Whether a saved game can be played: its map is there, and every number that is used as an index or a divisor fits.
#pragma once

#include "game/save/saved_game.h"

// Whether the map that the game was saved on can be opened, as a loose file or from a group file.
bool has_map(const SavedGame& saved);

// Covers the world and the plain variables, not the map, which is for has_map. The blocks that other modules read,
// they also check.
bool is_playable(const SavedGame& saved);
