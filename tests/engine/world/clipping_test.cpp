// Sliding, pushing, and what is overhead and underfoot.
#include "engine/world/clipping.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/world/sectors.h"
#include "tests/engine/world/two_rooms.h"

using testing::FieldsAre;

namespace {

// A radius of 128, then the heights to keep from floor and ceiling. Heights grow downwards, so a
// raised floor has a smaller z.
constexpr Clearance kPlayer = {128, 1024, 1024};

// Holds one mover. The calls change at and sectnum in place, so each move or push starts where the
// last one ended.
class Clipping : public TwoRooms {
protected:
    void place(Point3 position) {
        at = position;
        updatesector(at.x, at.y, sectnum);
    }

    int32_t move(Point2 step) {
        // Steps are given in map units, while clipmove takes them with kMoveShift more bits of
        // fraction.
        return clipmove(at.x, at.y, at.z, sectnum, step.x << kMoveShift, step.y << kMoveShift, kPlayer, kClipMovement);
    }

    int32_t move_from(Point3 position, Point2 step) {
        place(position);
        return move(step);
    }

    bool crosses_portal(int32_t z) { return move_from({kSide - 300, 2000, z}, {600, 0}) == 0 && sectnum == kEast; }
    int push() { return pushmove(at.x, at.y, at.z, sectnum, kPlayer, kClipWallsOnly); }

    static ZRange range_at(Point3 point) { return getzrange(point.x, point.y, point.z, kWest, 128, kClipMovement); }

    Point3 at;
    int16_t sectnum = -1;
};

TEST_F(Clipping, AMoverStopsJustShortOfAWallAndSlidesAlongIt) {
    // The result is 65536 below the sum of kind and index, as when a 16-bit code is read as
    // signed. hit_kind and hit_index take it apart.
    EXPECT_EQ(move_from({512, 500, kEye}, {0, -400}), kHitWall + kNorthWall - 65536);
    EXPECT_EQ(at.xy(), (Point2{512, 129}));

    move_from({512, 500, kEye}, {700, -700});
    EXPECT_NEAR(at.x, 1212, 1);
    EXPECT_EQ(at.y, 129);
}

TEST_F(Clipping, AMoveIntoACornerEndsAtTheFirstWall) {
    EXPECT_EQ(hit_index(move_from({600, 300, kEye}, {-700, -700})), kNorthWall);
    // The north wall stops y at 129 after 171 units of the diagonal, and x has gone as far: 600 -
    // 171 = 429. The rest of the move is dropped.
    EXPECT_EQ(at.xy(), (Point2{429, 129}));
    EXPECT_EQ(sectnum, kWest);
}

TEST_F(Clipping, QueriesFromOutsideTheMapDoNothing) {
    // A free move returns 0 as well, so the unchanged x is what shows that nothing happened.
    EXPECT_EQ(move_from({-500, 500, kEye}, {900, 0}), 0);
    EXPECT_EQ(at.x, -500);
    EXPECT_EQ(push(), -1);
    EXPECT_THAT(getzrange(0, 0, 0, -1, 128, kClipMovement), FieldsAre(INT32_MIN, -1, INT32_MAX, -1));
}

TEST_F(Clipping, APortalBlocksByStepCeilingAndFlag) {
    sector[kEast].floorz = -256;
    // A step of 256 is climbed even from floor height. From 257 on, the mover must already be 1024
    // above the new floor.
    EXPECT_TRUE(crosses_portal(0));
    sector[kEast].floorz = -257;
    EXPECT_FALSE(crosses_portal(-257 - 1023));
    EXPECT_TRUE(crosses_portal(-257 - 1024));

    sector[kEast].ceilingz = kEye - 1023;
    EXPECT_FALSE(crosses_portal(kEye));
    editstatus = 1;
    EXPECT_TRUE(crosses_portal(kEye));
    // Set back first, so that the next crossing is owed to the open sky and not to the editor's
    // exemption.
    editstatus = 0;
    sector[kEast].ceilingstat |= kPlaneParallax;
    EXPECT_TRUE(crosses_portal(kEye));

    wall[kPortal].cstat = kWallHitscan;
    EXPECT_TRUE(crosses_portal(kEye));
    wall[kPortal].cstat = kWallBlocking;
    EXPECT_FALSE(crosses_portal(kEye));
}

TEST_F(Clipping, EachKindOfSpriteBlocksAtItsOwnOutlineFromEverySide) {
    // Wall and floor sprites grow by the mover's radius along their diagonals, which is 90 at right angles.
    const struct {
        int kind;
        Point2 reach;
    } cases[] = {{kSpriteFace, {256, 256}}, {kSpriteWall, {90, 256 + 90}}, {kSpriteFloor, {512 + 90, 256 + 90}}};
    for (const auto [kind, reach] : cases) {
        // Removes the sprite of the previous kind, which stands at the same place and would block
        // too.
        initspritelists();
        add_sprite({2000, 2000, kEye}, kind | kSpriteCentred);
        for (const Point2 side : {Point2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int32_t hit =
                move_from({2000 + 900 * side.x, 2000 + 900 * side.y, kEye}, {-900 * side.x, -900 * side.y});
            EXPECT_EQ(hit_kind(hit), kHitSprite) << kind;
            EXPECT_NEAR(at.x, 2000 + reach.x * side.x, 3) << kind;
            EXPECT_NEAR(at.y, 2000 + reach.y * side.y, 3) << kind;
        }
        // A sprite is 16384 high, so a centred one reaches 8192 above its z; the mover needs
        // another 1024 to clear it.
        EXPECT_EQ(move_from({1000, 2000, kEye - 8192 - 1024}, {2000, 0}), 0) << "over the top of " << kind;
    }
}

TEST_F(Clipping, AOneSidedSpriteBlocksOnlyFromItsFront) {
    add_sprite({2000, 2000, 0}, kSpriteWall | kSpriteOneSided);
    EXPECT_NE(move_from({2500, 2000, kEye}, {-1000, 0}), 0);
    EXPECT_EQ(move_from({1500, 2000, kEye}, {1000, 0}), 0);
}

TEST_F(Clipping, NoWalkLeavesARoomWithSlantedWallsAndPillars) {
    sampledata::MapBuilder map;
    map.add_room(sampledata::regular_polygon({0, 0}, 4000, 7));
    map.add_hole(0, {{500, 300}, {2500, 700}, {600, 900}});
    map.add_island(0, sampledata::regular_polygon({-1500, -500}, 900, 5));
    map.install();

    place({0, 0, 0});
    std::mt19937 random(7);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        // Each part of the step runs from -800 to 800. The cast comes before the subtraction,
        // because the generator's unsigned numbers would wrap below zero.
        hits += move({static_cast<int>(random() % 1601) - 800, static_cast<int>(random() % 1601) - 800}) != 0;
        ASSERT_EQ(inside(at.x, at.y, sectnum), 1) << i;
        ASSERT_EQ(push(), 0) << i;
    }
    // Without enough collisions the walk would prove nothing about the walls.
    EXPECT_GT(hits, 1000);
}

TEST_F(Clipping, AmongStackedSectorsTheOneNearestInHeightIsChosen) {
    sector[2] = sector[kEast];
    sector[2].ceilingz = 10000;
    sector[2].floorz = 20000;
    numsectors = 3;
    for (const auto& [z, expected] : {std::pair{kEye, 1}, {4000, 1}, {6000, 2}, {15000, 2}}) {
        // Set directly, not through place, because the wrong sector is intended and the move has
        // to find the right one. At z 6000 the lower ceiling is 4000 away and its sector is taken;
        // at 4000 it is 6000 away and the upper one is.
        at = {8000, 2000, z};
        sectnum = kWest;  // too far away for the move to reach the portal
        move({1, 0});
        EXPECT_EQ(sectnum, expected) << z;
    }
}

TEST_F(Clipping, APointIsPushedOutInStepsOfEightUnlessItIsSqueezed) {
    // Pushing goes on while the wall is nearer than 124: 100, 108, 116, 124, but 123 goes to 131.
    // A mover stopped at 129 is left alone.
    for (const auto& [from, to] : {std::pair{100, 124}, {101, 125}, {123, 131}, {124, 124}}) {
        place({512, from, kEye});
        EXPECT_EQ(push(), 0);
        EXPECT_EQ(at.xy(), (Point2{512, to}));
    }

    // Both walls want 124 units, more than either width can give. At 200, a mover pushed to 124 is
    // 76 from the far wall.
    for (const int width : {200, 20}) {  // from the narrower one, the first push leaves the map
        sampledata::MapBuilder slit;
        slit.add_room(sampledata::rectangle(0, 0, 2000, width));
        slit.install();
        place({1000, 10, 0});
        EXPECT_EQ(push(), -1) << width;
    }
}

TEST_F(Clipping, ANeighboursHeightsCountWithinTheRadius) {
    sector[kEast].floorz = -500;
    sector[kEast].ceilingz = -20000;
    // The tighter limits win, here the neighbour's higher floor and lower ceiling. At 200 units
    // the portal is beyond the radius of 128.
    EXPECT_THAT(range_at({kSide - 100, 2000, -2000}), FieldsAre(-20000, kHitSector + kEast, -500, kHitSector + kEast));
    EXPECT_THAT(range_at({kSide - 200, 2000, -2000}), FieldsAre(kCeiling, kHitSector + kWest, 0, kHitSector + kWest));
    EXPECT_EQ(range_at({kSide - 100, 2000, -500 - 768}).florz, 0) << "too low to be let in";
}

TEST_F(Clipping, SpritesAreStoodOnAndStoodUnder) {
    add_sprite({kSide + 50, 1000, -1000}, kSpriteFace);
    add_sprite({1000, 1000, -1000}, kSpriteWall);
    add_sprite({2000, 3000, -9000}, kSpriteFloor, kEighthTurn);
    EXPECT_THAT(range_at({kSide - 200, 1000, -20000}), FieldsAre(kCeiling, kHitSector, -17384, kHitSprite + 0));
    EXPECT_THAT(range_at({1100, 1300, -500}), FieldsAre(-1000, kHitSprite + 1, 0, kHitSector));
    EXPECT_EQ(range_at({1200, 1300, -500}).ceilz, kCeiling);
    // Both points are 566 from the centre. Turned by an eighth, the sprite has its long side, 512
    // + 90, towards the first and its short side, 256 + 90, towards the second, which it does not
    // reach.
    EXPECT_EQ(range_at({2400, 3400, -10000}).florz, -9000);
    EXPECT_EQ(range_at({2400, 2600, -10000}).florz, 0);

    EXPECT_EQ(range_at({2000, 3000, -500}).ceilz, -9000);
    sprite[2].cstat |= kSpriteOneSided;
    EXPECT_EQ(range_at({2000, 3000, -500}).ceilz, kCeiling);
}

TEST(BoxTest, SaysOnWhichSideOfACrossingLineTheCentreIs) {
    const struct {
        Point2 centre;
        int result;
    } cases[] = {
        {{500, 600}, kBoxInFront}, {{600, 500}, kBoxBehind}, {{300, 600}, 0}, {{600, 300}, 0}, {{1200, 1200}, 0}};
    // The box reaches 100 each way. Around (300, 600) it spans 200 to 400 by 500 to 700 and misses
    // the line; around (1200, 1200) it lies past the line's end.
    for (const auto [centre, result] : cases) EXPECT_EQ(clipinsideboxline(centre, {0, 0}, {1000, 1000}, 100), result);
}

}  // namespace
