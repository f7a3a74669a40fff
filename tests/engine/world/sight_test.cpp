// Shots, lines of sight and reach.
#include "engine/world/sight.h"

#include <gmock/gmock.h>

#include "engine/world/sectors.h"
#include "tests/engine/world/two_rooms.h"

using testing::FieldsAre;

namespace {

// Adds a shooter in the middle of the west room to the two rooms, and wrappers that return results
// by value so that a whole hit can be matched at once. A hit lists sector, wall, sprite, x, y and
// z, with -1 for whatever was not struck.
class Sight : public TwoRooms {
protected:
    static constexpr Point3 kShooter = {2048, 2048, kEye};
    static constexpr Point3 kEastward = {1024, 0, 0};

    static Hit shoot(Point3 direction, Point3 from = kShooter) { return hitscan(from, kWest, direction, kClipShots); }
    static bool sees_east_room() { return cansee(kShooter, kWest, {6000, 3000, kEye}, kEast); }
    // The search starts 500 units short of the portal and looks along angle 0, towards the east
    // room.
    static NearTag reach(int range, int tags) { return neartag({kSide - 500, 2048, kEye}, kWest, 0, range, tags); }
};

TEST_F(Sight, AShotEndsOnTheFirstWallCeilingOrFloor) {
    EXPECT_THAT(shoot(kEastward), FieldsAre(kEast, kFarWall, -1, 2 * kSide, 2048, kEye));
    // The ceiling is 24576 above the eye, which is 1.5 times the climb of 16384, so the shot
    // covers 1.5 * 1024 = 1536 in x. The next one drops 8192 in one length of its direction and
    // lands 4096 further east, beyond the portal.
    EXPECT_THAT(shoot({1024, 0, -16384}), FieldsAre(kWest, -1, -1, 2048 + 1536, 2048, kCeiling));
    EXPECT_THAT(shoot({4096, 0, 8192}), FieldsAre(kEast, -1, -1, 2048 + 4096, 2048, 0));

    // kWallBlocking alone doesn't stop a shot at a portal. Raising the floor behind it to exactly
    // the height of the shot does, and then the portal itself is the wall that is hit.
    wall[kPortal].cstat = kWallBlocking;
    EXPECT_EQ(shoot(kEastward).wall, kFarWall);
    sector[kEast].floorz = kEye;
    EXPECT_THAT(shoot(kEastward), FieldsAre(kWest, kPortal, -1, kSide, 2048, kEye));
}

TEST_F(Sight, AShotLandsOnASlopeWhereItsHeightSays) {
    sector[kWest].floorstat = sector[kWest].ceilingstat = kPlaneSloped;
    sector[kWest].floorheinum = -300;
    sector[kWest].ceilingheinum = 700;
    const Hit low = shoot({300, 900, 16384}), high = shoot({-300, -900, -16384});
    EXPECT_NEAR(low.z, getflorzofslope(kWest, low.x, low.y), 8);
    EXPECT_NEAR(high.z, getceilzofslope(kWest, high.x, high.y), 8);

    // This corner is the end of wall 0, the hinge, which now starts and ends at the same point.
    wall[kPortal].x = 0;
    EXPECT_EQ(shoot({0, 0, 16384}, {100, 3000, kEye}).z, 0) << "a hinge without length leaves the floor flat";
}

TEST_F(Sight, AMissLeavesTheHeightAlone) {
    // Six different values show which fields a call writes. A bad sector clears the three numbers
    // and leaves the position; a shot without direction also stores the goal in x and y, but never
    // touches z.
    Hit hit = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(hitscan(kShooter, -1, kEastward, kClipShots, hit), -1);
    EXPECT_THAT(hit, FieldsAre(-1, -1, -1, 4, 5, 6));
    EXPECT_EQ(hitscan(kShooter, kWest, {}, kClipShots, hit), 0);
    EXPECT_THAT(hit, FieldsAre(-1, -1, -1, hitscangoalx, hitscangoaly, 6));
}

TEST_F(Sight, SpritesAreHitWithinTheirPictures) {
    // The picture is 512 wide, yet a face sprite is already missed at 190 from its middle, while a
    // wall sprite is hit at 250 and missed only beyond 256. An uncentred sprite stands on its z,
    // so moving it up by 1 lifts it over the shot. A centred one reaches 8192 below its z and is
    // still touched.
    const struct {
        int flags, angle;
        Point3 offset;
        bool hit;
    } cases[] = {
        {kSpriteFace, 0, {0, 175, 0}, true},
        {kSpriteFace, 0, {0, 190, 0}, false},
        {kSpriteFace, 0, {0, 0, -1}, false},
        {kSpriteFace | kSpriteCentred, 0, {0, 0, -8192}, true},
        {kSpriteWall, 0, {0, 250, 1}, true},
        {kSpriteWall, 0, {0, 260, 1}, false},
        {kSpriteWall, 0, {0, 0, 0}, false},
        {kSpriteWall | kSpriteOneSided, 0, {0, 0, 1}, false},
        {kSpriteWall | kSpriteOneSided, kHalfTurn, {0, 0, 1}, true},
    };
    for (const auto& [flags, angle, offset, hit] : cases) {
        // Emptying the lists makes the new sprite number 0 in every round, which the expectation
        // relies on.
        initspritelists();
        add_sprite({3072, 2048 + offset.y, kEye + offset.z}, flags, angle);
        EXPECT_EQ(shoot(kEastward).sprite, hit ? 0 : -1) << flags << ": " << offset.y << ", " << offset.z;
    }
}

TEST_F(Sight, AFloorSpriteIsHitFromTheSideThatItFaces) {
    spriterec& plate = add_sprite({3072, 2048, kEye + 1024}, kSpriteFloor | kSpriteOneSided);
    // The plate is 1024 below the eye, so the shot meets its plane after one length of its
    // direction, 200 to the side and within the half width of 256. At 300 it passes the edge.
    EXPECT_THAT(shoot({1024, 200, 1024}), FieldsAre(kWest, -1, 0, 3072, 2248, kEye + 1024));
    EXPECT_EQ(shoot({1024, 300, 1024}).sprite, -1);
    // Flipped, the one-sided plate faces down and a shot from above goes through it.
    plate.cstat |= kSpriteFlipY;
    EXPECT_EQ(shoot({1024, 200, 1024}).sprite, -1);
}

TEST_F(Sight, ASpriteWinsATieWithAWall) {
    spriterec& target = add_sprite({2 * kSide, 2048, 0}, kSpriteFace);
    EXPECT_THAT(shoot(kEastward), FieldsAre(kEast, -1, 0, 2 * kSide, 2048, kEye));

    target.cstat = 0;
    EXPECT_EQ(shoot(kEastward).sprite, -1);
    // This global lets shots hit sprites without the hitscan flag. It is put back at the end,
    // since it would otherwise carry over into later tests.
    hitallsprites = 1;
    EXPECT_EQ(shoot(kEastward).sprite, 0);
    target.picnum = -20000;
    EXPECT_EQ(shoot(kEastward).sprite, -1) << "read as tile 0, which has no picture";
    hitallsprites = 0;
}

TEST_F(Sight, ALineOfSightNeedsAnOpeningAllTheWay) {
    EXPECT_TRUE(sees_east_room());
    EXPECT_FALSE(cansee(kShooter, kWest, {6000, -3000, kEye}, kEast));
    // The same point in two different sectors is not visible, although the distance is zero.
    EXPECT_FALSE(cansee(kShooter, kWest, kShooter, kEast));
    EXPECT_FALSE(cansee(kShooter, -1, {0, 0, 0}, -1));

    // The flag sits on the west room's wall only, so the view back from the east room stays open.
    wall[kPortal].cstat = kWallOneWay;
    EXPECT_FALSE(sees_east_room());
    EXPECT_TRUE(cansee({6000, 3000, kEye}, kEast, kShooter, kWest));
    wall[kPortal].cstat = kWallBlocking | kWallHitscan;
    EXPECT_TRUE(sees_east_room());
    sector[kEast].floorz = kEye;
    EXPECT_FALSE(sees_east_room());
}

TEST_F(Sight, TaggedThingsAreFoundWithinReach) {
    sector[kEast].lotag = 1;
    wall[kPortal].hitag = 1;
    // The distance found may fall one short through rounding, but must not exceed the true one.
    const auto about = [](int distance) { return testing::AllOf(testing::Ge(distance - 1), testing::Le(distance)); };
    EXPECT_THAT(reach(1024, kSearchLotag), FieldsAre(kEast, -1, -1, about(500)));
    EXPECT_THAT(reach(1024, kSearchHitag), FieldsAre(-1, kPortal, -1, about(500)));
    EXPECT_THAT(reach(400, kSearchLotag), FieldsAre(-1, -1, -1, 0));
    EXPECT_THAT(reach(1024, 5), FieldsAre(-1, -1, -1, 0));

    // This sprite is 600 units away and the portal to the tagged sector 500, so the portal wins.
    // The next sprite, number 1, is only 300 away and comes first.
    add_sprite({kSide + 100, 2048, 0}, kSpriteFace).lotag = 1;
    EXPECT_EQ(reach(1024, kSearchLotag).sprite, -1) << "it is behind the tagged portal";
    add_sprite({kSide - 200, 2048, 0}, kSpriteFace).lotag = 1;
    EXPECT_THAT(reach(1024, kSearchLotag), FieldsAre(kEast, -1, 1, about(300)));
}

}  // namespace
