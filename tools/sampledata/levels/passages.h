// Places that lead from one room to another: stairs, doors, lifts and ways out.
//
// They take their heights and their look from the rooms at their two ends. A door or a window is one cell, between
// two solid ones.
#pragma once

#include "common/map_tags.h"
#include "tools/sampledata/levels/level.h"

namespace sampledata {

enum class Card { Red, Blue };

// A flight of any length and width that runs along `axis`, kNorth or kEast.
Place stairs(Point2 axis);

// The same, as one sloped floor that meets the floors at its two ends flush. Under a roof the ceiling slopes with it.
Place ramp(Point2 axis);

Place rising_door(int16_t texture = Texture::SteelDoor, int16_t style = 0);  // one of DoorStyle
Place sinking_door(int16_t texture);
Place jaw_door(int16_t texture);  // parts in the middle, up and down
Place sliding_door(int16_t texture, int16_t kind = SectorTag::SlidingDoor);
Place swinging_door();
Place card_door(Card card);

// Bars that sink for good when a switch or a trigger of the channel is worked.
Place barrier(int16_t channel);

Place window();

// One cell that joins a low room and a high one: SectorTag::Elevator, or BoxElevator for one with a roof.
Place lift(int16_t kind = SectorTag::Elevator);

// A dark passage that takes the player to another map.
Place way_out(int map, float floor);

// The sector of a pair of sliding panels, which close across `gap.centre` and slide into the solid on either side.
struct Gap {
    int32_t half_width, half_depth;
};
int add_sliding_panels(Level& level, const Cell& middle, Gap gap, const Place& place, int16_t texture);

}  // namespace sampledata
