// Edits of heights: of ceilings and floors, of their slopes, and of sprites.
#pragma once

#include "editor/view/pick.h"
#include "engine/world/sectors.h"

// Moves the picked ceiling or floor, or a picked wall's ceiling, with the sprites that touch it; also those of the
// sector's group. Control makes the step four times as large.
void move_planes(const Pick& pick, Toward direction);

// Moves the picked sprite, and those highlighted with it.
void move_sprites(const Pick& pick, Toward direction);

void put_on_ceiling(spriterec& moved);
void put_on_floor(spriterec& moved);

// Tilts the picked ceiling or floor about the sector's first wall. The Shift keys make the step finer.
void change_slope(const Pick& pick, Toward direction);

// Tilts a plane until it meets that of the sector beyond the picked wall. A picked ceiling or floor is that plane; for
// a picked wall it is `plane_for_wall`.
void slope_to_neighbour(const Pick& pick, Plane plane_for_wall);
