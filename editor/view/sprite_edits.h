// Putting sprites into the 3D view, and taking them out.
#pragma once

#include <cstdint>

#include "editor/view/pick.h"

// How far above the bottom of its picture a sprite's z lies: half its height when it is centred, else 0.
int32_t centre_lift(const spriterec& measured);

// Puts a new sprite where the pointer points: flat on a wall, or else standing between floor and ceiling.
void insert_sprite_at_pointer(const Pick& pick);

void delete_picked_sprite(const Pick& pick);

void ask_for_clipdist(spriterec& target);
