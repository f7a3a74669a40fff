// Lays out maps as rooms. Wherever two rooms' outlines run along each other, the shared stretch becomes a portal.
//
//     MapBuilder map;
//     const int hall = map.add_room(rectangle(0, 0, 4096, 2048));
//     const int porch = map.add_room(rectangle(4096, 512, 5120, 1536), {.floorz = 4096});
//     map.wall_near(porch, {5120, 1024}).lotag = 1;
//     map.add_sprite({1024, 1024}, kBarrel).ang = 512;
//     map.set_start({512, 512}, 0);
//     put_file("hall.map", map.file(6));  // or map.install(), which makes it the engine's world
//
// Rooms and sprites keep the numbers that they were added with. Misuse throws std::logic_error.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/world/map_file.h"
#include "engine/world/records.h"

namespace sampledata {

// The corners of a loop, in either direction. The first two are the first wall, on which a room's slopes hinge.
using Outline = std::vector<Point2>;

// Begins with the top side, from left to right.
Outline rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
Outline regular_polygon(Point2 centre, int32_t radius, int sides);

struct RoomLook {
    int32_t ceilingz = -16384, floorz = 8192;
    int16_t wall_tile = 0, floor_tile = 0, ceiling_tile = 0;
    int8_t shade = 0;
    bool sky = false;  // the ceiling is parallaxed
};

// A map as the engine holds it.
struct MapRecords {
    MapStart start;
    std::vector<sectorrec> sectors;
    std::vector<wallrec> walls;
    std::vector<spriterec> sprites;
};

// A map file of version 6, 7 or 8, written without the engine's help.
Bytes map_file(const MapRecords& map, int version);

class MapBuilder {
public:
    // Returns the sector's number.
    int add_room(const Outline& outline, const RoomLook& look = {});

    // Cuts a solid pillar out of a room. Rooms added later may fill the hole, wholly or in part.
    void add_hole(int room, const Outline& outline);

    // A hole and the room that fills it.
    int add_island(int room, const Outline& outline, const RoomLook& look = {});

    // A face sprite with repeats of 64 and status 0, standing on the floor of the room that holds the point.
    spriterec& add_sprite(Point2 position, int tile);

    // At eye height above the floor.
    void set_start(Point2 position, int angle);
    MapStart& start() { return start_; }

    // Everything but the numbers of walls may be changed, until the map is built.
    sectorrec& room(int number) { return rooms_.at(number).record; }
    void slope_floor(int room, int heinum);
    void slope_ceiling(int room, int heinum);

    // A room's walls, valid until the next room or hole is added, which may split them; both halves keep what was set.
    // Their `nextsector` is known already. A wall whose `xrepeat` is left 0 gets texels 16 units wide.
    wallrec& wall_near(int room, Point2 point);
    wallrec& portal(int room, int neighbour);  // the first, when there are several
    std::vector<wallrec*> walls(int room);

    // Exchanges the numbers of two rooms.
    void swap_rooms(int a, int b);

    int room_count() const { return static_cast<int>(rooms_.size()); }
    int sprite_count() const { return static_cast<int>(sprites_.size()); }

    // The last room added that holds the point; -1 when none does.
    int room_at(Point2 point) const;
    int32_t floor_at(int room, Point2 point) const;

    MapRecords build() const;

    Bytes file(int version) const { return map_file(build(), version); }

    // Replaces the engine's world by this map.
    MapStart install() const;

private:
    using Loop = std::vector<wallrec>;

    struct Room {
        sectorrec record;
        int16_t wall_tile;
        std::vector<Loop> loops;
    };

    void add_loop(int room, Outline outline, bool is_hole);

    MapStart start_;
    std::deque<Room> rooms_;  // deques, so that references to records survive additions
    std::deque<spriterec> sprites_;
};

}  // namespace sampledata
