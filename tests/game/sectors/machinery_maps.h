// One small example of each kind of machinery, added to the yard.
#pragma once

#include "tests/game/arena.h"

// A doorway of 512 by 2048 in the yard's east wall, with a room beyond. Returns the doorway.
int add_doorway(MapBuilder& map, int lotag, sampledata::RoomLook look);

// A sliding door of 128 by 2048 with its centre at `centre`: two panels that meet there and slide apart along y.
int add_sliding_door(MapBuilder& map, int room, Point2 centre, int lotag);
// The same door, filling a hole of 128 by 2048 round `centre` that the caller has cut.
int add_sliding_door_in_hole(MapBuilder& map, Point2 centre, int lotag);

// A gap of 1000 by 1000 at (4000, 4000), with a panel 50 wide to its west and east. Returns the gap.
int add_floor_door(MapBuilder& map);

spriterec& add_marker(MapBuilder& map, Point2 place, int tile, int lotag, int hitag = 0);

// Levels 0, 1 and 2, 19200 apart. Returns the sprite that is its floor; the next is its door.
int add_sprite_elevator(MapBuilder& map);

// A raised car of 1024 by 512 at (-4000, -4000), on a square track of 4000 whose second corner is a stop.
int add_vehicle(MapBuilder& map);

// A track south of the yard with a stop at each x. The train's car is centred on (2000, 10000) and has one door, which
// is the next sector. Returns the car.
int add_subway(MapBuilder& map, const std::vector<int32_t>& stops);

// A second car for that train, 2000 long, with a gap of 1000 behind the first: x -2000 to 0. Returns it.
int add_rear_car(MapBuilder& map);

// All of the above, a pulsing light, a map sound and an animated switch, which is the first sprite added.
void add_one_of_each(MapBuilder& map);
inline constexpr int kSwitch = 0;  // the sprite

// Uses the switch and every sector.
void set_everything_going();
