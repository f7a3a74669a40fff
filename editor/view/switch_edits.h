// Edits of the flag bits: switches that are toggled, and short cycles of states.
#pragma once

#include "editor/view/pick.h"

// A bit of the picked sprite's cstat or, when anything else is picked, of the wall's.
void toggle_bit(const Pick& pick, int16_t bit);
void toggle_plane_bit(const Pick& pick, int16_t bit);

// Of the picked ceiling or floor; a wall stands for its ceiling.
void toggle_sky(const Pick& pick);

// A one-sided floor sprite is turned so that it shows the camera its face.
void toggle_one_sided(spriterec& target);

// Puts a see-through texture across a portal, or takes it away. Without Shift the other side follows.
void toggle_masking(wallrec& target);

// Opaque, translucent, and translucent the other way round.
void step_wall_translucency(wallrec& target);
void step_sprite_translucency(spriterec& target);

// Facing the viewer, upright, and level.
void step_sprite_kind(spriterec& target);

// Steps through the ways in which the object's texture can be mirrored and turned.
void step_flips(const Pick& pick);

// Makes the picked wall the first of its sector, and so the hinge of its slopes.
void make_first_wall(const Pick& pick);
