// Things that stand still: props, pickups, signs, switches, lamps, pillars and blocks.
#pragma once

#include "tools/sampledata/levels/level.h"

namespace sampledata {

// Several things in one cell.
Fitting all_of(std::vector<Fitting> fittings);

Fitting prop(int16_t tile);
Fitting prop_by_wall(int16_t tile);
Fitting barrels();  // explosive

// Pickups, or grenades to carry, side by side.
Fitting items(std::vector<int16_t> tiles);

// Over the doorway beside the cell, or else on its wall.
Fitting sign(int16_t tile);
Fitting neon_sign(int16_t tile);  // larger, and it lights the wall
Fitting poster(int16_t tile);
Fitting graffiti();  // for a wall of red brick

// On the cell's wall. A switch works the sectors whose hitag is its channel.
Fitting wall_switch(int16_t channel);
Fitting lever(int16_t channel);  // set into a wall with nothing behind it, and works once
Fitting drinking_fountain();
Fitting waterfall(int16_t texture);

// A pool of light under a street lamp, a ceiling panel or a hanging lamp, whichever suits the place.
Fitting lamp();

// Makes the light of the cell's whole room pulse, flicker, flash or blink, by its EffectTag.
Fitting unsteady_light(int16_t effect);

Fitting pillar(int16_t texture);
Fitting mast(float height);  // what follows it in the cell stands on top
Fitting crate();
Fitting planter(int16_t plant);

// Plays over and over while the player is near.
Fitting noise(int16_t sound);

// A wall sprite on the side of `cell` that lies ahead, with its middle `height` steps above the floor.
spriterec& hang(Level& level, const Cell& cell, int16_t tile, float height, int repeat);
void add_switch(Level& level, const Cell& cell, int16_t tile, int16_t channel);

}  // namespace sampledata
