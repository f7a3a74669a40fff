// The world in which the clipping and sight queries are tried.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/art/tiles.h"
#include "engine/platform/system.h"
#include "engine/world/sprite_lists.h"
#include "tools/sampledata/kit/map_builder.h"

inline void PrintTo(Point2 point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}
inline void PrintTo(Point3 point, std::ostream* out) {
    *out << point.x << ", " << point.y << ", " << point.z;
}

// Two square rooms side by side, with their floors at 0.
class TwoRooms : public testing::Test {
protected:
    static constexpr int kSide = 4096, kCeiling = -32768, kEye = -8192;
    static constexpr int kWest = 0, kEast = 1;
    static constexpr int kNorthWall = 0, kPortal = 1, kFarWall = 5;
    static constexpr int kTile = 1;  // makes a sprite 512 wide and 16384 high or, lying flat, 1024 long

    TwoRooms() {
        sampledata::MapBuilder map;
        for (const int left : {0, kSide})
            map.add_room(sampledata::rectangle(left, 0, left + kSide, kSide), {.ceilingz = kCeiling, .floorz = 0});
        map.install();
        set_tile_size(kTile, 32, 64);
        editstatus = 0;
    }

    // Solid to movers and shots, with a radius of 128.
    static spriterec& add_sprite(Point3 position, int flags, int angle = 0) {
        const int sectnum = position.x < kSide ? kWest : kEast;
        spriterec& thing = sprite[insertsprite(sectnum, 0)];
        thing = {};
        thing.x = position.x;
        thing.y = position.y;
        thing.z = position.z;
        thing.sectnum = sectnum;
        thing.cstat = flags | kSpriteBlocking | kSpriteHitscan;
        thing.picnum = kTile;
        thing.xrepeat = thing.yrepeat = 64;
        thing.clipdist = 32;
        thing.ang = angle;
        return thing;
    }
};
