/*
 * Builds a hall with a porch against its east side and a dais inside it, then checks that each
 * wall shared by two rooms becomes a pair of portals naming each other.
 */
#include "tools/sampledata/kit/map_builder.h"

#include <gtest/gtest.h>

using namespace sampledata;

TEST(MapBuilder, SharedStretchesBecomePortalPairs) {
    MapBuilder builder;
    const int hall = builder.add_room(rectangle(0, 0, 4096, 2048));
    const int porch = builder.add_room({{4096, 512}, {4096, 1536}, {5120, 1536}, {5120, 512}});  // counterclockwise
    const int dais = builder.add_island(hall, rectangle(1024, 512, 2048, 1536));
    const MapRecords map = builder.build();

    // The porch touches x = 4096 from y = 512 to 1536, which cuts one side of the hall into three:
    // 6 outer walls, and 4 around the dais.
    EXPECT_EQ(map.sectors[hall].wallnum, 6 + 4);
    int portals = 0;
    for (const wallrec& side : map.walls) {
        if (side.nextsector < 0) continue;
        ++portals;
        EXPECT_TRUE(walls_of(map.sectors[side.nextsector]).contains(side.nextwall));
        // Two partners run in opposite directions, so one starts where the other ends.
        EXPECT_EQ(map.walls[side.nextwall].xy(), map.walls[side.point2].xy());
    }
    EXPECT_EQ(portals, 2 * (1 + 4));
    EXPECT_EQ(map.walls[map.sectors[porch].wallptr].nextsector, hall);
    EXPECT_EQ(builder.room_at({1500, 1000}), dais);
    EXPECT_EQ(builder.room_at({3000, 1000}), hall);
    EXPECT_EQ(builder.room_at({4500, 100}), -1);
}
