// Points in sectors, slopes and wall loops.
#include "engine/world/sectors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;

namespace {

// Sector 0 has two inner loops: a solid pillar (walls 4 to 6) and the island that is sector 1 (walls 7 to 10).
void install_hall() {
    // Walls are numbered in the order the loops are added: 0 to 3 for the outer square, then the
    // two inner loops. The island's own walls follow from 11, so the map has 15 walls in all.
    MapBuilder map;
    map.add_room(rectangle(0, 0, 4096, 4096));
    map.add_hole(0, {{500, 500}, {1500, 500}, {500, 1500}});
    map.add_island(0, rectangle(2000, 2000, 3000, 3000));
    map.install();
}

// The inner loop runs over y, so around {0, 0} sector 0 lies at negative x and y, sector 1 differs
// from it in y and sector 2 in x. Both share an edge with sector 0, while sector 3 meets it only
// at the middle point.
void install_four_rooms_around(Point2 middle) {
    MapBuilder map;
    for (const int x : {middle.x - 1024, middle.x})
        for (const int y : {middle.y - 1024, middle.y}) map.add_room(rectangle(x, y, x + 1024, y + 1024));
    map.install();
}

int walls_starting_at(Point2 point) {
    return static_cast<int>(
        std::count_if(&wall[0], &wall[numwalls], [=](const wallrec& w) { return w.xy() == point; }));
}

TEST(Sectors, APointIsFoundFromAnyHintAndHolesHoldNothing) {
    install_hall();
    // The slanted side of the pillar runs along x + y = 2000, so {990, 990} (sum 1980) is in the
    // solid and {1010, 1010} (sum 2020) is back in the room.
    const struct {
        Point2 point;
        int sectnum;
    } cases[] = {{{100, 100}, 0}, {{990, 990}, -1}, {{1010, 1010}, 0}, {{2500, 2500}, 1}, {{-1, 100}, -1}};
    for (const auto [point, expected] : cases) {
        // The variable is both the hint and the result, so it is a copy that starts afresh for
        // every hint. -1 and kMaxSectors are no sectors at all and must still lead to the right
        // answer.
        for (int16_t found : {-1, 0, 1, kMaxSectors}) {
            updatesector(point.x, point.y, found);
            EXPECT_EQ(found, expected) << point.x;
        }
    }
    EXPECT_EQ(inside(100, 100, numsectors), -1);
}

TEST(Sectors, SlopesHingeOnTheFirstWall) {
    install_hall();
    sector[0].floorz = 0;
    wall[1].x = 1024;
    sector[0].floorheinum = 4096;
    EXPECT_EQ(getflorzofslope(0, 0, 100), 0) << "a heinum means nothing without the flag";

    sector[0].floorstat |= kPlaneSloped;
    // A heinum of 4096 is a slope of one, and z counts 16 steps to a unit of x or y, so 100 units
    // from the hinge give 100 * 16 = 1600.
    EXPECT_EQ(getflorzofslope(0, 0, 100), 1600);
    EXPECT_EQ(getflorzofslope(0, 0, -100), -1600);
    EXPECT_EQ(getflorzofslope(0, 500, 0), 0);

    wall[1].x = 0;
    EXPECT_EQ(getflorzofslope(0, 0, 100), 0) << "a hinge without length";
}

TEST(Sectors, AnAlignedPlanePassesThroughThePoint) {
    install_hall();
    // The hinge becomes the side at x = 4096, which puts the point at x = 96 exactly 4000 units
    // away from it.
    setfirstwall(0, 1);
    alignceilslope(0, 96, 700, -30000);
    alignflorslope(0, 96, 700, 20000);
    // The height is read at another y because it can't change parallel to the hinge. One step of
    // heinum moves the plane by 4000 * 16 / 4096, about 16, at this distance, hence the tolerance
    // of 20.
    EXPECT_NEAR(getzsofslope(0, 96, 3000).ceiling, -30000, 20);
    EXPECT_NEAR(getzsofslope(0, 96, 3000).floor, 20000, 20);

    const sectorrec sloped = sector[0];
    alignflorslope(0, 4096, 700, 0);
    EXPECT_EQ(sector[0], sloped) << "the point is on the hinge";
    alignflorslope(0, 96, 700, sector[0].floorz);
    EXPECT_FALSE(sector[0].floorstat & kPlaneSloped);
}

TEST(Sectors, WallsKnowTheirLoopAndOwner) {
    install_hall();
    EXPECT_EQ(lastwall(4), 6);
    EXPECT_EQ(lastwall(5), 4);
    EXPECT_EQ(loopnumofsector(0, 4), 1);
    EXPECT_EQ(loopnumofsector(0, 10), 2);
    EXPECT_EQ(loopnumofsector(0, 11), -1);

    MapBuilder row;
    for (int i = 0; i < 13; ++i) row.add_room(rectangle(i * 1024, 0, i * 1024 + 1024, 1024));
    row.install();
    for (int w = 0; w < numwalls; ++w) EXPECT_EQ(sectorofwall(w), w / 4);
    EXPECT_EQ(sectorofwall(numwalls), -1);
    // With only three sectors left, walls from 12 on still exist but lie in no sector's range, so
    // the search must end without an owner.
    numsectors = 3;
    EXPECT_EQ(sectorofwall(numwalls - 2), -1) << "no sector owns it";
}

TEST(Sectors, AnyWallCanBecomeTheFirstEvenInAFullMap) {
    for (int chosen = 0; chosen < 11; ++chosen) {
        install_hall();
        // Claiming that the wall array is full leaves no spare entries behind the map for
        // reordering. The true count is kept for the last loop, which must not run into unused
        // walls.
        const int wall_count = std::exchange(numwalls, kMaxWalls);
        std::vector<Point2> ends;
        for (const int w : walls_of(0)) {
            // The old number travels with the wall in extra, so after the renumbering a wall can
            // be compared with the end point it had before.
            wall[w].extra = w;
            ends.push_back(wall_end(wall[w]));
        }

        setfirstwall(0, chosen);
        EXPECT_EQ(wall[0].extra, chosen);
        EXPECT_EQ(loopnumofsector(0, 10), 2);
        for (const int w : walls_of(0)) EXPECT_EQ(wall_end(wall[w]), ends[wall[w].extra]);
        for (int w = 0; w < wall_count; ++w) EXPECT_TRUE(wall[w].nextwall < 0 || wall[wall[w].nextwall].nextwall == w);
    }
}

TEST(Sectors, ALoopThatDoesNotCloseIsNotRenumbered) {
    install_hall();
    // The chain now runs 0, 1, 2, 3, 2 and so on without coming back to wall 0. Wall 12, tried
    // below, belongs to sector 1 and must be refused as well.
    wall[3].point2 = 2;
    const std::vector<wallrec> before(&wall[0], &wall[numwalls]);
    setfirstwall(0, 1);
    setfirstwall(0, 12);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), wall.begin()));
}

TEST(Sectors, DraggingAVertexMovesEveryWallThatMeetsThere) {
    const struct {
        Point2 vertex;
        int walls;
    } cases[] = {{{0, 0}, 4}, {{0, 1024}, 2}, {{1024, 1024}, 1}};
    for (const auto [vertex, count] : cases) {
        for (int w = 0; w < 16; ++w) {
            // The map is rebuilt for every wall because a drag changes it. Each wall that starts
            // at the vertex gets its turn as the handle, and the count must not depend on which
            // one is used.
            install_four_rooms_around({0, 0});
            if (wall[w].xy() != vertex) continue;
            dragpoint(w, 7, 9);
            EXPECT_EQ(walls_starting_at({7, 9}), count) << w;
        }
    }
}

TEST(Sectors, TheNearestNeighbourInHeightIsStrictlyBeyond) {
    install_four_rooms_around({0, 0});
    // z grows downwards, so Toward::Down looks for larger values. From 0 the floor at 100 is
    // nearer than the one at 300; from 100 the equal floor no longer counts and 300 is next.
    sector[1].floorz = 100;
    sector[2].floorz = 300;
    sector[2].ceilingz = -900;
    EXPECT_EQ(nextsectorneighborz(0, 0, Plane::Floor, Toward::Down), 1);
    EXPECT_EQ(nextsectorneighborz(0, 100, Plane::Floor, Toward::Down), 2);
    EXPECT_EQ(nextsectorneighborz(0, 100, Plane::Floor, Toward::Up), -1);
    EXPECT_EQ(nextsectorneighborz(0, 0, Plane::Ceiling, Toward::Up), 2);
}

}  // namespace
