// The player in the running game: walking, jumping, falling, dying and using things.
#include <gtest/gtest.h>

#include "common/map_tags.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/level/kormission.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"
#include "tests/game/small_game.h"

namespace {

using sampledata::MapBuilder;
using sampledata::rectangle;

// z grows downwards, so the eye is above the floor by subtraction.
constexpr int32_t kStandingZ = kHallFloor - kEyeHeight;

// How far one tic of this input moves a player who faces along +x.
Point3 step(const SyncRecord& input) {
    // Bypasses the input queue and the clock: the input goes straight into syncs and a single call
    // of processinput acts on it. The result is the change of place, so steps can be compared
    // wherever the player stands.
    const Point3 from = eye_of(0);
    syncs[0] = input;
    processinput(0);
    return {posx[0] - from.x, posy[0] - from.y, posz[0] - from.z};
}

// The hall, with a platform or pit of that floor height from x = 1024 on.
MapBuilder hall_with_floor_ahead(int32_t floor_z) {
    MapBuilder map = hall();
    // The island becomes sector 1, with the hall around it as sector 0; the tests below change its
    // floor and ceiling while the game runs.
    map.add_island(0, rectangle(1024, -4096, 8000, 4096), {.ceilingz = -65536, .floorz = floor_z});
    return map;
}

// The hall, with the player at arm's length from a wall that has this tag and masked picture.
MapBuilder hall_with_wall_ahead(int16_t lotag, int16_t picture) {
    MapBuilder map = hall();
    // From here the wall at x = 8192 is 692 units away, and the player faces it.
    map.start().x = 7500;
    wallrec& ahead = map.wall_near(0, {8192, 0});
    ahead.lotag = lotag;
    ahead.overpicnum = picture;
    return map;
}

TEST(Walking, PaceDependsOnRunningAndCrouching) {
    SmallGame game;
    game.play();
    const struct {
        uint16_t bits;
        int factor;
    } cases[] = {{0, 6}, {kInputRun, 12}, {kInputCrouch, 2}, {kInputCrouch | kInputRun, 1}};
    // With vel 80 and svel 40, walking gives (60, -30) and running twice that. Crouching cuts the
    // pace to a third, and running while crouched halves it again.
    for (const auto& [bits, factor] : cases)
        EXPECT_EQ(step({80, 40, 0, 0, bits}).xy(), (Point2{10 * factor, -5 * factor})) << bits;

    step({0, 0, -17, 0, 0});
    // A full turn is 2048, so turning back by four from angle 0 wraps round to 2044.
    EXPECT_EQ(ang[0], 2044);  // rounded down
}

TEST(Walking, SlidesAlongAWall) {
    MapBuilder map = hall();
    // Angle 256 is an eighth of a turn, so the player meets the wall at x = 8192 slantwise. x
    // stops 128 short of it while y goes on growing.
    map.start() = {7800, 0, kStandingZ, 256, 0};
    SmallGame game;
    game.play(map);
    game.hold_for({kKeyUp}, 40);
    EXPECT_NEAR(posx[0], 8192 - 128, 4);
    EXPECT_GT(posy[0], 2000);
    // The body has to follow the eye, or others would see and hit the player in the wrong place.
    EXPECT_EQ(sprite[playersprite[0]].xy(), eye_of(0).xy());
}

// A rise of 8192 stops the player at the edge, and one of 4096 lets them up. The floor is lowered
// in the running game, so the player starts the second try right at the edge.
TEST(Walking, ClimbsAStepButNotALedge) {
    SmallGame game;
    game.play(hall_with_floor_ahead(kHallFloor - 8192));
    game.hold_for({kKeyUp}, 30);
    EXPECT_LT(posx[0], 1024);

    sector[1].floorz = kHallFloor - 4096;
    game.hold_for({kKeyUp}, 20);
    // The eye rises to its new height over several tics, hence the wait before z is compared.
    game.run_frames(60);
    EXPECT_EQ(cursectnum[0], 1);
    EXPECT_NEAR(posz[0], kStandingZ - 4096, 100);
}

TEST(Legs, JumpCrouchAndRideAnElevator) {
    SmallGame game;
    game.play();
    EXPECT_EQ(step({0, 0, 0, 0, kInputJump}).z, -960);  // 3/32 of the jump's height
    // Gravity takes 97 off the upward speed, so the second tic rises by 863.
    EXPECT_EQ(step({0, 0, 0, 0, kInputJump}).z, -960 + 97);
    game.run_frames(80);
    EXPECT_NEAR(posz[0], kStandingZ, 100);
    game.hold_for({kKeyC}, 60);
    EXPECT_NEAR(posz[0], kStandingZ + 6144, 100);
    EXPECT_EQ(health[0], kFullHealth);

    sector[0].lotag = SectorTag::Elevator;
    // A smaller z is higher: the floor rises by 500, and on an elevator the player goes up with it
    // in the same tic, without falling or climbing.
    sector[0].floorz -= 500;
    step({});
    EXPECT_EQ(posz[0], kStandingZ - 500);
}

// In the Matrix nothing pulls the player down, so a step without input keeps its height; jump and
// crouch move up and down instead.
TEST(Legs, FlyInTheMatrixAndWadeInWater) {
    SmallGame game;
    game.play();
    mission = kMatrixMission;
    EXPECT_EQ(step({0, 0, 0, 0, kInputJump | kInputRun}).z, -448);
    EXPECT_EQ(step({}).z, 0);
    EXPECT_EQ(step({0, 0, 0, 0, kInputCrouch}).z, 320);

    mission = 0;
    sector[0].lotag = SectorTag::Water;
    game.run_frames(80);
    // In water the eye settles 2048 above the floor, and the player drifts even without input.
    EXPECT_NEAR(posz[0], kHallFloor - 2048, 100);
    EXPECT_EQ(step({}).xy(), (Point2{-3, -3}));
}

TEST(Looking, IsClampedAndCentresItself) {
    SmallGame game;
    game.play();
    // Level is 100, so two steps of 100 would lead to 300 if nothing held them. The centring that
    // follows goes on by itself after the key is let go, stops at exactly 100 and then clears
    // autocenter.
    step({0, 0, 0, 100, 0});
    step({0, 0, 0, 100, 0});
    step({0, 0, 0, -93, 0});
    step({0, 0, 0, 0, kInputCentre});
    EXPECT_EQ(horiz[0], 103);
    step({});
    EXPECT_EQ(std::tuple(horiz[0], autocenter[0]), std::tuple(100, false));
}

TEST(Falling, IntoAPitHurts) {
    SmallGame game;
    game.play(hall_with_floor_ahead(kHallFloor + 110'000));
    game.hold_for({kKeyUp}, 20);
    game.run_frames(80);
    EXPECT_EQ(std::tuple(health[0], stun[0]), std::tuple(970, 800));
}

// The cellar lies far below the hall. If the change of height counted as a fall, the player would
// arrive with the eye well away from its standing height.
TEST(Falling, IsNotBegunByATeleportToAnotherHeight) {
    constexpr int32_t kCellarFloor = 400'000;
    // The platform has the height of the hall's floor. It serves to give the marker a sector of
    // its own, which the player enters by walking.
    MapBuilder map = hall_with_floor_ahead(kHallFloor);
    const int cellar = map.add_room(rectangle(20000, 0, 24000, 4000), {.ceilingz = 360'000, .floorz = kCellarFloor});
    spriterec& marker = map.add_sprite({2000, 0}, Tile::EffectMarker);
    marker.lotag = EffectTag::Teleport;
    // The shared number 5 ties the marker to the room it leads to.
    marker.hitag = map.room(cellar).hitag = 5;
    SmallGame game;
    game.play(map);
    game.hold(kKeyUp);
    ASSERT_TRUE(game.run_until([cellar] { return cursectnum[0] == cellar; }));
    EXPECT_NEAR(posz[0], kCellarFloor - kEyeHeight, 4096);
}

TEST(Death, InANetworkGameMovesThePlayerToAStartSpotAndLeavesTheLevelRunning) {
    MapBuilder map = hall();
    map.add_sprite({3000, -2000}, Tile::StartSpot);
    SmallGame game;
    game.play(map);
    option[kOptionNetwork] = 1;
    EXPECT_TRUE(changehealth(0, -kFullHealth));  // whatever the difficulty
    ASSERT_TRUE(game.run_until([] { return deaths[0] == 1; }));
    EXPECT_EQ(std::tuple(posx[0], posy[0], health[0]), std::tuple(3000, -2000, kFullHealth));
    EXPECT_EQ(weapons[0], gun_bit(Gun::Pistol) | gun_bit(Gun::Shrike));
    // A restart would have put the clock back to 0.
    EXPECT_GT(lockclock, 0);
}

TEST(Death, RestartsTheLevelWithOnlyTheScore) {
    SmallGame game;
    game.play(hall_with_floor_ahead(kHallFloor));
    game.hold_for({kKeyUp}, 20);
    ammo2[0] = 3;
    invredcards[0] = 1;
    // The ceiling comes down to 2000 above the floor and crushes the player, who has walked into
    // sector 1 by then.
    sector[1].ceilingz = kHallFloor - 2000;
    ASSERT_TRUE(game.run_until([] { return health[0] < 0; }));

    score[0] = 5000;
    const int32_t died_at = lockclock;
    // The level runs on for 26 tics after the death, and the next one restarts it. The score is
    // read just before that tic, since it is the one thing carried over.
    game.run_frames(26);
    EXPECT_EQ(lockclock, died_at + 26 * kTicksPerTic);
    const int32_t score_at_death = score[0];
    game.run_frames(1);
    EXPECT_EQ(lockclock, 0);
    EXPECT_EQ(eye_of(0), (Point3{0, 0, kStandingZ}));
    // The crushing ceiling is back at the height it has in the map, so the level was loaded anew
    // and not just the player.
    EXPECT_EQ(sector[1].ceilingz, -65536);
    EXPECT_EQ(std::tuple(health[0], ammo2[0], invredcards[0], score[0]), std::tuple(1000, 50, 0, score_at_death));
}

TEST(Using, AFountainHealsWhileTheKeyIsHeld) {
    SmallGame game;
    game.play(hall_with_wall_ahead(WallTag::Fountain, Tile::FountainOff));
    health[0] = 500;
    game.hold(kKeySpace);
    game.run_frames(82);
    const wallrec& fountain = wall[neartagwall];
    EXPECT_EQ(std::tuple(health[0], fountain.overpicnum), std::tuple(506, Tile::FountainOn));

    // The key is still down, so turning away is what stops the fountain: health stays at 506 and
    // the picture goes back to off.
    ang[0] = kHalfTurn;
    game.run_frames(60);
    EXPECT_EQ(std::tuple(health[0], fountain.overpicnum), std::tuple(506, Tile::FountainOff));
}

// Holding the key for four tics flips the switch once. The one-way switch loses its tag at the
// first press, so the second finds nothing to use.
TEST(Using, ASwitchFlipsOncePerPressAndAOneWaySwitchOnlyOnce) {
    SmallGame game;
    game.play(hall_with_wall_ahead(WallTag::Switch, Tile::SwitchOff));
    game.hold_for({kKeySpace}, 4);
    wallrec& lever = wall[neartagwall];
    EXPECT_EQ(lever.overpicnum, Tile::SwitchOn);

    lever.overpicnum = Tile::OneWaySwitchOff;
    game.press(kKeySpace);
    game.press(kKeySpace);
    EXPECT_EQ(std::tuple(lever.overpicnum, lever.lotag), std::tuple(Tile::OneWaySwitchOn, 0));
}

}  // namespace
