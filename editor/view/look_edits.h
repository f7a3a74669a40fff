// Edits of an object's tile, palette and light.
#pragma once

#include "editor/view/pick.h"

inline constexpr int kDarker = 1;
inline constexpr int kLighter = -1;

// In a highlighted sector, this changes everything in the whole group. Shades wrap.
void change_shade(const Pick& pick, int direction);

// By 16 steps, or with Shift by one; also of the sector's group.
void change_sector_visibility(const Pick& pick, int direction);

// Doubles or halves the fading with distance, which is not part of the map.
void change_global_visibility(const Pick& pick, int direction);

// A masked wall shows the tile on both sides.
void set_tile(const Pick& pick, int16_t tile);

void choose_tile(const Pick& pick);
void ask_for_palette(const Pick& pick);

// Steps through the three ways of projecting a sky.
void step_sky_projection();
