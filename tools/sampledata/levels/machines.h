// Things that move by themselves, or move the player.
#pragma once

#include "tools/sampledata/levels/level.h"

namespace sampledata {

struct Vehicle {
    int16_t deck, body;  // textures
    int16_t speed;
    bool stops;  // where it starts, for long enough to step aboard
};

// Drives clockwise round the cell's region, a rectangular ring two cells wide. The cell is on the ring's northern
// side, in its outer row and away from the corners. A level has at most one.
Fitting vehicle(Vehicle kind);

// Drifts about a rectangular pond.
Fitting raft();

// A cross of paddles that turns for ever, `height` steps above the cell's floor. One within `kHighestClimb` of the
// floor is something to step onto. A taller one is a wall only if its top is more than `kHighestClimb` above every
// floor that its tips pass within a body's width of: a player at the edge of such a floor stands at its height, and
// from there each arm that comes round is a rise that lifts him.
Fitting rotor(int16_t texture, float height);

// A cage of sprites that shuttles between the floor and the ledge beside the cell.
Fitting hoist();

// A slab that moves once, to half a storey above the ground, when it is used: SectorTag::Platform or BoxPlatform.
Fitting jack(int16_t kind);

// A hatch over a pit of acid, which opens when the channel is worked.
Fitting trapdoor(int16_t channel);

// Pads of the same channel lead to one another.
Fitting warp_pad(int16_t channel);

// A pad that leads one way, to the room whose hitag is the channel.
Fitting teleporter(int16_t channel);

// These act on the cell's whole room.
Fitting conveyor();               // carries toward the far end of the belt from the cell
Fitting harmful(int16_t damage);  // twice a second

// A flat emblem that spins in the air.
Fitting spinner(int16_t tile, float height);

}  // namespace sampledata
