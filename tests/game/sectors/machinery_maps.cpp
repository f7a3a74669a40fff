// One small example of each kind of machinery.
#include "tests/game/sectors/machinery_maps.h"

#include "common/map_tags.h"
#include "game/sectors/operate.h"

namespace {

// Appends rooms, sprites and tags to a MapBuilder and hands back the sector or sprite number by
// which a test finds the piece later. Parts of one machine are tied by shared tags, while their
// place in the map says what they act on. Order matters: some helpers look for rooms that an
// earlier call added, and numbers follow the order of adding. Everything here runs before the map
// is loaded, except set_everything_going, which works on the loaded one.
constexpr sampledata::RoomLook kRaised{.ceilingz = kRoof, .floorz = kGround - 2048};

}  // namespace

// The doorway shares x 8192 with the yard and x 8704 with the room beyond, so it has a neighbour
// on each side. The far room's ceiling, 16384 above the ground, is the height that a ceiling door
// opens to.
int add_doorway(MapBuilder& map, int lotag, sampledata::RoomLook look) {
    const int doorway = map.add_room(rectangle(8192, -1024, 8704, 1024), look);
    map.add_room(rectangle(8704, -2048, 12800, 2048), {.ceilingz = kGround - 16384, .floorz = kGround});
    map.room(doorway).lotag = lotag;
    return doorway;
}

// Here `room` is the sector that surrounds the door; the hole has to be cut in it before the door
// can fill it.
int add_sliding_door(MapBuilder& map, int room, Point2 centre, int lotag) {
    map.add_hole(room, rectangle(centre.x - 64, centre.y - 1024, centre.x + 64, centre.y + 1024));
    return add_sliding_door_in_hole(map, centre, lotag);
}

// The panels are the two solid blocks that the outline goes round, 64 wide, from y -1024 to -8 and
// from 8 to 1024. The sector is the strip on either side of them and the slit between.
int add_sliding_door_in_hole(MapBuilder& map, Point2 centre, int lotag) {
    // The builder would join the two leading walls if they touched, so the panels are drawn a little open and shut
    // after.
    sampledata::Outline outline = {{-64, -1024}, {-32, -1024}, {-32, -512}, {-32, -8},  {32, -8},  {32, -512},
                                   {32, -1024},  {64, -1024},  {64, 1024},  {32, 1024}, {32, 512}, {32, 8},
                                   {-32, 8},     {-32, 512},   {-32, 1024}, {-64, 1024}};
    for (Point2& point : outline) point = point + centre;
    const int door = map.add_room(outline, kRaised);
    map.room(door).lotag = lotag;
    // Tags the leading edge of each panel, at y -8 and 8 from the centre. This has to come before
    // the edges are moved together, as both would then lie on the same line and could not be told
    // apart by place.
    for (const int side : {-8, 8}) map.wall_near(door, centre + Point2{0, side}).lotag = WallTag::Panel;
    for (wallrec* edge : map.walls(door))
        if (std::abs(edge->y - centre.y) == 8) edge->y = centre.y;
    return door;
}

// The three rooms fill the hole exactly: 50 + 1000 + 50 is 1100. The tags go on the walls between
// the gap and its two panels, which are the walls that move.
int add_floor_door(MapBuilder& map) {
    map.add_hole(0, rectangle(3450, 3500, 4550, 4500));
    const int gap = map.add_room(rectangle(3500, 3500, 4500, 4500), kOpenRoom);
    const int west = map.add_room(rectangle(3450, 3500, 3500, 4500), kOpenRoom);
    const int east = map.add_room(rectangle(4500, 3500, 4550, 4500), kOpenRoom);
    map.room(gap).lotag = SectorTag::FloorDoor;
    map.portal(gap, west).lotag = map.portal(gap, east).lotag = WallTag::Panel;
    return gap;
}

// Returns the sprite itself so that a caller can set one more field, such as z, ang or cstat, in
// the same statement.
spriterec& add_marker(MapBuilder& map, Point2 place, int tile, int lotag, int hitag) {
    spriterec& marker = map.add_sprite(place, tile);
    marker.lotag = lotag;
    marker.hitag = hitag;
    return marker;
}

int add_sprite_elevator(MapBuilder& map) {
    // Read before anything is added, so it is the number that the first sprite below will get.
    const int floor = map.sprite_count();
    // All four share a place and a lotag, and the hitag tells them apart. A level's z is how far
    // the floor travels from its start: from 1000, the level at -19200 puts it at -18200.
    add_marker(map, {-4000, 4000}, 1, SpriteTag::FirstElevator).z = 1000;
    add_marker(map, {-4000, 4000}, 1, SpriteTag::FirstElevator, ElevatorPartTag::LeftDoor).z = 0;
    add_marker(map, {-4000, 4000}, 1, SpriteTag::FirstElevator, ElevatorPartTag::FirstLevel).z = -19200;
    add_marker(map, {-4000, 4000}, 1, SpriteTag::FirstElevator, ElevatorPartTag::FirstLevel + 1).z = -38400;
    return floor;
}

int add_vehicle(MapBuilder& map) {
    const int car = map.add_island(0, rectangle(-4512, -4256, -3488, -3744), kRaised);
    map.room(car).hitag = VehicleTag::First;
    for (wallrec* edge : map.walls(car)) edge->lotag = WallTag::Panel;
    add_marker(map, {-4000, -4000}, 1, VehicleTag::First, VehicleTag::First);
    add_marker(map, {-4000, -4000}, Tile::VehicleSpeed, VehicleTag::First, 64);
    // Hitags 0 to 3 number the corners of the track in driving order, a loop of 4000 by 3000 that
    // begins under the car. Corner 1 has the stop tile.
    add_marker(map, {-4000, -4000}, 1, VehicleTag::First, 0);
    add_marker(map, {0, -4000}, Tile::VehicleStop, VehicleTag::First, 1);
    add_marker(map, {0, -7000}, 1, VehicleTag::First, 2);
    add_marker(map, {-4000, -7000}, 1, VehicleTag::First, 3);
    return car;
}

int add_subway(MapBuilder& map, const std::vector<int32_t>& stops) {
    sampledata::Outline outline = {{-30000, 8500}};
    // Each stop becomes a corner on the track's north edge, so the stops must be given in rising
    // x, between -30000 and 30000.
    for (const int32_t x : stops) outline.push_back({x, 8500});
    outline.insert(outline.end(), {{30000, 8500}, {30000, 11500}, {-30000, 11500}});
    const int track = map.add_room(outline, kOpenRoom);
    map.room(track).lotag = SectorTag::SubwayTrack;
    for (wallrec* edge : map.walls(track))
        if (edge->y == 8500 && std::abs(edge->x) < 30000) edge->lotag = WallTag::SubwayStop;

    const int car = map.add_island(track, rectangle(1000, 8800, 3000, 11200), kRaised);
    map.wall_near(track, {1000, 10000}).lotag = WallTag::SubwayStop;
    add_sliding_door(map, car, {2500, 10000}, SectorTag::SlidingSplitDoor);
    return car;
}

int add_rear_car(MapBuilder& map) {
    // Finds the track by a point on it, so add_subway has to have been called first.
    return map.add_island(map.room_at({-1000, 10000}), rectangle(-2000, 8800, 0, 11200), kRaised);
}

void add_one_of_each(MapBuilder& map) {
    // Must stay the first call, on a map without sprites, for the switch to be sprite 0, which is
    // kSwitch.
    add_marker(map, {3000, 0}, 2000, SpriteTag::AnimatedSwitch).cstat = kSpriteBlocking;
    add_marker(map, {0, 0}, Tile::EffectMarker, EffectTag::PulseLight);
    add_marker(map, {0, 0}, Tile::ProximitySound, 5);
    add_doorway(map, SectorTag::CeilingDoor, {.ceilingz = kGround, .floorz = kGround});
    add_floor_door(map);
    add_vehicle(map);
    add_sprite_elevator(map);
    add_subway(map, {-9000, 4000});
}

void set_everything_going() {
    operatesprite(kSwitch);
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) operatesector(sectnum);
}
