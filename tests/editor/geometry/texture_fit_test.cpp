/*
 * Checks the repeat that fixrepeats gives a wall for its length and the panning that
 * AutoAlignWalls hands on from wall to wall, with sizes set for tile 0 because the offsets wrap at
 * the tile's width.
 */
#include "editor/geometry/texture_fit.h"

#include <gtest/gtest.h>

#include "engine/art/tiles.h"
#include "tests/editor/small_editor.h"

using namespace sampledata;

namespace {

TEST(TextureFit, TheRepeatFollowsTheLengthWithinAByte) {
    const struct {
        int32_t length;
        uint8_t yrepeat, xrepeat;
    } cases[] = {{1024, 8, 8}, {16, 8, 1}, {3072, 16, 48}, {65536, 8, 255}, {131072, 1, 128}};
    // The repeat is length * yrepeat / 1024, held within 1 to 255: 3072 * 16 / 1024 = 48, while 16
    // units would give 0 and 65536 would give 512.
    for (const auto& [length, yrepeat, xrepeat] : cases) {
        wall[0] = {.point2 = 1, .yrepeat = yrepeat};
        wall[1] = {};
        wall[1].x = length;
        fixrepeats(0);
        EXPECT_EQ(wall[0].xrepeat, xrepeat) << length;
    }
}

TEST(TextureFit, AlignmentRunsThroughAnOpenPortalAndStopsAtAnotherTile) {
    set_tile_size(0, 100, 40);
    MapBuilder map;
    map.add_room(rectangle(0, 0, 1024, 1024));
    map.add_room(rectangle(1024, 0, 3072, 1024), {.ceilingz = -20480});
    map.wall_near(1, {2048, 1024}).picnum = 1;
    map.install();
    const int next = wall_from({1024, 0}, {3072, 0}), corner = wall_from({3072, 0}, {3072, 1024});
    wall[0].xpanning = 50;
    wall[0].ypanning = 100;
    wall[next].cstat = kWallFlipX | kWallBlocking;

    AutoAlignWalls(0);
    // A repeat of 8 covers 64 texels, so 50 + 64 = 114 wraps to 14 on a tile 100 wide.
    EXPECT_EQ(wall[next].xpanning, (50 + 64) % 100);
    EXPECT_EQ(wall[next].ypanning, 100 - 64);  // 16 texels higher, of the 64 that the tile is rounded up to
    EXPECT_EQ(wall[next].cstat, kWallBlocking);
    EXPECT_EQ(wall[corner].xpanning, (50 + 64 + 128) % 100);
    // The wall with tile 1 lies between, so the run does not get here.
    EXPECT_EQ(wall[wall_from({1024, 1024}, {0, 1024})].xpanning, 0);
}

TEST(TextureFit, AStepIsAnchoredAtItsEdgeAndATileWithoutWidthKeepsItsPanning) {
    room_and_alcove().install();
    const int step = wall_from({4096, 1024}, {4096, 3072});
    EXPECT_EQ(GetWallZPeg(step), 4096);
    EXPECT_EQ(GetWallZPeg(wall[step].nextwall), 0);

    // Without a width there is nothing to wrap the panning by.
    set_tile_size(0, 0, 0);
    wall[step].xpanning = 7;
    AutoAlignWalls(0);
    EXPECT_EQ(wall[step].xpanning, 7);
}

}  // namespace
