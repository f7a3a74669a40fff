// The sector and status lists.
#include "engine/world/sprite_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;
using testing::ElementsAre;

namespace {

std::vector<int> members(SpriteRange range) {
    std::vector<int> numbers;
    for (const int s : range) numbers.push_back(s);
    return numbers;
}

TEST(SpriteLists, AreLastInFirstOutAndLeaveOtherFieldsAlone) {
    initspritelists();
    for (int expected = 0; expected < 3; ++expected) EXPECT_EQ(insertsprite(5, 0), expected);
    sprite[1].picnum = 77;
    // Moving a sprite to the status it already has succeeds without refiling it; otherwise sprite
    // 0 would jump to the head of the list.
    EXPECT_EQ(changespritestat(0, 0), 0);
    EXPECT_THAT(members(sprites_with_status(0)), ElementsAre(2, 1, 0));

    EXPECT_EQ(deletesprite(1), 0);
    EXPECT_THAT(members(sprites_in_sector(5)), ElementsAre(2, 0));
    // The number freed last is handed out first. Its old picnum is still there, so whoever inserts
    // a sprite must fill in the fields that matter.
    EXPECT_EQ(insertsprite(6, 9), 1);
    EXPECT_EQ(sprite[1].picnum, 77);
}

TEST(SpriteLists, RefuseBadListsFreeSpritesAndOverflow) {
    initspritelists();
    EXPECT_EQ(insertsprite(kMaxSectors, 0), -1);
    EXPECT_EQ(insertsprite(0, -1), -1);
    EXPECT_EQ(deletesprite(3), -1);
    EXPECT_EQ(changespritesect(3, 0), -1);
    for (int expected = 0; expected < kMaxSprites; ++expected) ASSERT_EQ(insertsprite(0, 0), expected);
    EXPECT_EQ(insertsprite(0, 0), -1);
    // The free lists can't be entered through a change of status or sector, only through
    // deletesprite, which keeps the two in step.
    EXPECT_EQ(changespritestat(3, kFreeStatus), -1);
    EXPECT_EQ(changespritesect(3, kFreeSector), -1);
}

TEST(SpriteLists, StayWholeWhenAWalkDeletesAndMovesItsSprites) {
    initspritelists();
    // The fixed seed makes every run repeat the same moves.
    std::mt19937 random(1);
    const auto any_list = [&] { return static_cast<int>(random() % 4); };
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 10; ++i) insertsprite(any_list(), any_list());
        // The body may delete the current sprite or file it in another list, so the walk must not
        // depend on that sprite's links afterwards.
        for (const int s : sprites_with_status(any_list())) {
            changespritesect(s, any_list());
            random() % 3 == 0 ? deletesprite(s) : changespritestat(s, any_list());
        }
    }

    const std::vector<int> free_sprites = members(sprites_with_status(kFreeStatus));
    EXPECT_EQ(members(sprites_in_sector(kFreeSector)), free_sprites);
    size_t in_use = 0;
    for (int list = 0; list < 4; ++list) {
        int before = -1;
        for (const int s : sprites_in_sector(list)) {
            EXPECT_EQ(sprite[s].sectnum, list);
            // The exchange yields the sprite visited before this one, or -1 at the head, which is
            // what the back link must hold.
            EXPECT_EQ(prevspritesect[s], std::exchange(before, s));
            ++in_use;
        }
    }
    // The sum would be off if a sprite were lost or filed twice.
    EXPECT_EQ(in_use + free_sprites.size(), kMaxSprites);
}

TEST(SpriteLists, AMovedSpriteIsRefiledOrStaysListedWhereItWas) {
    MapBuilder map;
    map.add_room(rectangle(0, 0, 1024, 1024));
    map.add_room(rectangle(1024, 0, 2048, 1024));
    map.add_sprite({500, 500}, 0);
    map.install();

    EXPECT_EQ(setsprite(0, 1500, 500, 0), 0);
    EXPECT_THAT(members(sprites_in_sector(1)), ElementsAre(0));
    // Outside the map the position is still written; only the sector stays as it was.
    EXPECT_EQ(setsprite(0, 9000, 1, 2), -1);
    EXPECT_EQ(sprite[0].xyz(), (Point3{9000, 1, 2}));
    // One step below the floor is outside sector 0, so the sprite remains listed in sector 1.
    // Exactly on the floor counts as inside.
    EXPECT_EQ(setspritez(0, 500, 500, sector[0].floorz + 1), -1);
    EXPECT_EQ(sprite[0].sectnum, 1);
    EXPECT_EQ(setspritez(0, 500, 500, sector[0].floorz), 0);
    EXPECT_EQ(sprite[0].sectnum, 0);
}

}  // namespace
