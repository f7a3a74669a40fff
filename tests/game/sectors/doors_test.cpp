// Doors of every kind, floor elevators and switches.
#include "game/sectors/doors.h"

#include <gmock/gmock.h>

#include "common/map_tags.h"
#include "engine/world/automap.h"
#include "engine/world/sectors.h"
#include "game/level/kormission.h"
#include "game/level/sounds.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"
#include "tests/game/sectors/machinery_maps.h"

using testing::ElementsAre;

namespace {

// Sets one door, lift or switch going in a small map and checks heights, wall positions, tiles and
// sounds after a counted number of tics. Each test finishes its MapBuilder map, makes an Arena
// from it, and from then on reads the global sector, wall and sprite arrays. Heights grow
// downward, so subtracting from kGround goes up. Several tests lean on timings measured in others,
// such as how long a ceiling door stays open.
constexpr int32_t kLintel = kGround - 16384;  // the lower of the two ceilings beside a doorway
constexpr sampledata::RoomLook kShut{.ceilingz = kGround, .floorz = kGround};

// The first and the last tic of each stretch in which the value changes.
std::vector<int> moving_tics(Arena& arena, const int32_t& value, int tics) {
    // The edges alternate between the start and the end of a stretch. A stretch still moving at
    // the last tic leaves an odd number of entries, because its end is never seen.
    std::vector<int> edges;
    bool was_moving = false;
    for (int tic = 1; tic <= tics; ++tic) {
        const int32_t before = value;
        arena.run();
        const bool moving = value != before;
        // A start is recorded on the tic that first changed the value, but an end is noticed one
        // tic late, hence tic - 1. Motion on tics 2 to 44 is recorded at tics 2 and 45, giving 2,
        // 44.
        if (moving != was_moving) edges.push_back(moving ? tic : tic - 1);
        was_moving = moving;
    }
    return edges;
}

// Measures along y alone, so it suits doors from add_sliding_door, whose panels slide that way. It
// is 0 when the panels meet and 1024 when each has moved 512.
int32_t gap_between_panels(int door) {
    const std::array<int, 2> panels = find_panels(door).value();
    return std::abs(wall[panels[0]].y - wall[panels[1]].y);
}

TEST(CeilingDoor, OpensWaitsAndClosesOnTime) {
    MapBuilder map = yard();
    const int door = add_doorway(map, SectorTag::CeilingDoor, kShut);
    Arena arena(map);
    Arena::put_player({7800, 0});
    arena.input.bits |= kInputUse;
    // Opening takes tics 2 to 44, which is 43 tics for a climb of 16384. The door then rests for
    // 162 tics and needs 43 more to come down.
    EXPECT_THAT(moving_tics(arena, sector[door].ceilingz, 300), ElementsAre(2, 44, 207, 249));
    EXPECT_THAT(arena.sounds, ElementsAre(67, 69, 68, 69));
    EXPECT_EQ(sector[door].ceilingz, kGround);
}

TEST(CeilingDoor, StaysOpenOverAPlayerAndFollowsItsMarkers) {
    MapBuilder map = yard();
    const int door = add_doorway(map, SectorTag::CeilingDoor, kShut);
    // Both markers stand inside the doorway, whose x runs from 8192 to 8704, so they belong to the
    // door's own sector.
    add_marker(map, {8400, 0}, Tile::EffectMarker, EffectTag::DoorSpeed, 1024);
    add_marker(map, {8400, 0}, Tile::EffectMarker, EffectTag::DoorSound, DoorStyle::Air);
    Arena arena(map);
    operatesector(door);
    // Seven tics with the speed marker, against 43 tics of motion for the plain door above.
    EXPECT_EQ(arena.run_until([&] { return sector[door].ceilingz == kLintel; }), 7);
    Arena::put_player({8400, 0});
    // A plain door rests 162 tics before closing, so 500 tics are enough to show that the player
    // under it holds it open.
    arena.run(500);
    EXPECT_EQ(sector[door].ceilingz, kLintel);
    EXPECT_THAT(arena.sounds, ElementsAre(71, 70, 72));
}

TEST(Doors, ReachTheirGoalsAndComeBackOrNot) {
    const struct {
        // Pairs give the ceiling first, then the floor. A floor lift door starts with its floor up
        // at the lintel and drops it to the ground, a split door parts both ways from 0, and a box
        // platform raises floor and ceiling together by 4096.
        int lotag;
        Heights start, open;
        bool returns;
    } cases[] = {
        {SectorTag::FloorLiftDoor, {kLintel, kLintel}, {kLintel, kGround}, true},
        {SectorTag::SplitDoor, {0, 0}, {kLintel, kGround}, true},
        {SectorTag::Platform, {kLintel, 4096}, {kLintel, 0}, false},
        {SectorTag::BoxPlatform, {kLintel, 4096}, {kLintel - 4096, 0}, false},
        {SectorTag::BoxElevator, {kLintel, 0}, {0, kGround}, false},
        {SectorTag::DropPlatform, {kLintel, 0}, {kLintel, kGround}, false},
        {SectorTag::CeilingDoor, {-60000, -50000}, {-60000, -50000}, false},  // no neighbour's ceiling is above
    };
    for (const auto& kind : cases) {
        MapBuilder map = yard();
        const int door = add_doorway(map, kind.lotag, {.ceilingz = kind.start.ceiling, .floorz = kind.start.floor});
        Arena arena(map);
        const auto expect_at = [&](Heights heights) {
            EXPECT_EQ(sector[door].ceilingz, heights.ceiling) << kind.lotag;
            EXPECT_EQ(sector[door].floorz, heights.floor) << kind.lotag;
        };
        operatesector(door);
        arena.run(100);
        expect_at(kind.open);
        // The ceiling door that cannot rise is looked at once, after 100 tics; the wait below is
        // for the other kinds.
        if (kind.lotag == SectorTag::CeilingDoor) continue;
        arena.run(300);
        // By now 400 tics have passed since the use. The kinds that return are back at their
        // start, and the rest must still be where they went.
        expect_at(kind.returns ? kind.start : kind.open);
    }
}

TEST(Elevator, TravelsOnceForEachUseAndRingsOnce) {
    MapBuilder map = yard();
    const int lift = add_doorway(map, SectorTag::Elevator, {.ceilingz = kRoof, .floorz = kGround - 7680});
    Arena arena(map);
    show2dwall.set_all();
    operatesector(lift);
    // Just one stretch in 400 tics: ten tics for 7680, and no return by itself. The way back takes
    // the second use below.
    EXPECT_THAT(moving_tics(arena, sector[lift].floorz, 400), ElementsAre(2, 11));
    EXPECT_THAT(arena.sounds, ElementsAre(100, 102, 101));
    EXPECT_FALSE(show2dwall.test(sector[lift].wallptr + 1)) << "level with the floor outside";

    operatesector(lift);
    arena.run(400);
    EXPECT_EQ(sector[lift].floorz, kGround - 7680);
    // The count runs over the whole test, so 2 means one ring for each of the two trips.
    EXPECT_EQ(arena.times_played(Sound::ElevatorStop), 2);
}

TEST(SlidingDoor, OpensAgainRatherThanCloseOnSomething) {
    MapBuilder map = yard();
    const int door = add_sliding_door(map, 0, {4000, 0}, SectorTag::SlidingDoor);
    Arena arena(map);
    operatesector(door);
    arena.run(100);
    EXPECT_EQ(gap_between_panels(door), 1024);

    // The obstacle stands on the line where the panels meet. After 400 tics the door must be fully
    // open, and once the obstacle is gone 250 tics are enough for it to shut.
    const int obstacle = Arena::add({4000, 0}, 1);
    arena.run(400);
    EXPECT_EQ(gap_between_panels(door), 1024);
    rqdeletesprite(obstacle);
    arena.run(250);
    EXPECT_EQ(gap_between_panels(door), 0);
}

TEST(SlidingSplitDoor, OpensAndShutsAtEachUse) {
    MapBuilder map = yard();
    // With odd coordinates for the centre, any rounding on the way out and back would show in the
    // comparison of all walls at the end.
    const int door = add_sliding_door(map, 0, {-4001, -3001}, SectorTag::SlidingSplitDoor);
    Arena arena(map);
    const auto shut = wall;
    operatesector(door);
    // Still open after 400 tics: unlike the door in the test above, this one waits for a second
    // use before it shuts.
    arena.run(400);
    EXPECT_EQ(gap_between_panels(door), 1024);
    operatesector(door);
    arena.run(50);
    EXPECT_TRUE(wall == shut);
}

TEST(FloorDoor, StartsShutAndUncoversItsDamage) {
    MapBuilder map = yard();
    const int gap = add_floor_door(map);
    add_marker(map, {4000, 4000}, Tile::EffectMarker, EffectTag::Damage, 40);
    Arena arena(map);
    // The map is drawn with the gap open, 1000 wide, and starting the Arena shuts it to a strip 1
    // wide.
    EXPECT_EQ(bounding_box(gap).high.x - bounding_box(gap).low.x, 1);

    Arena::put_player({4000, 4000});
    // The sector is set by hand, since the shut gap is too thin to rely on a position to pick it.
    // Standing there for 5 tics must not hurt while the door is shut.
    cursectnum[0] = gap;
    arena.run(5);
    EXPECT_EQ(health[0], 1000);
    operatesector(gap);
    arena.run(45);
    EXPECT_LT(health[0], 1000);
    EXPECT_NEAR(bounding_box(gap).low.x, 3500, 1);
    EXPECT_NEAR(bounding_box(gap).high.x, 4500, 1);
    EXPECT_THAT(arena.sounds, ElementsAre(Sound::FloorDoor));
}

TEST(SwingingDoor, TurnsAQuarterUnlessAPlayerIsInTheWay) {
    MapBuilder map = yard();
    // The door is the solid hole itself, 1000 long, so its tag goes on the surrounding room 0 and
    // the hinge tag on its short west side.
    map.add_hole(0, rectangle(2000, 0, 3000, 64));
    map.room(0).lotag = SectorTag::SwingingDoor;
    map.wall_near(0, {2000, 32}).lotag = WallTag::SwingHinge;
    Arena arena(map);
    const SwingingDoor& door = classic_effects.swinglist[0];

    // He is about 707 from the corner (2000, 0), inside the 1000 that the door sweeps. It must end
    // where it began and must not shove him.
    Arena::put_player({2500, -500});
    operatesector(0);
    arena.run(100);
    EXPECT_EQ(door.swingang, 0);
    EXPECT_EQ(eye_of(0).xy(), (Point2{2500, -500}));

    Arena::put_player({0, 0});
    // Drops whatever the blocked attempt played, so that the list below holds the second attempt
    // alone.
    arena.sounds.clear();
    operatesector(0);
    arena.run(100);
    // A quarter turn about (2000, 0) carries the corner (3000, 0) to (2000, -1000).
    EXPECT_EQ(wall[door.swingwall[3]].xy(), (Point2{2000, -1000}));
    EXPECT_THAT(arena.sounds, ElementsAre(Sound::SwingDoorStop));
}

TEST(KeySwitch, RefusesUntilTheCardIsHeldAndLocksAgainAsItsDoorCloses) {
    MapBuilder map = yard();
    const int door = add_doorway(map, SectorTag::CeilingDoor, kShut);
    // The same number, 9, as the hitag of the door and of the switch is what ties them together.
    // The switch is the map's first sprite, hence sprite 0 below.
    map.room(door).hitag = 9;
    add_marker(map, {3000, 0}, Tile::RedSwitchLocked, SpriteTag::Switch, 9);
    Arena arena(map);
    korswitchtrigger(0, 0);
    arena.run(5);
    EXPECT_EQ(arena.message, "PASSAGE REQUIRES RED KEYCARD");
    EXPECT_EQ(sector[door].ceilingz, kGround);

    // Lies close to where the player starts, so one tic is enough for him to pick it up.
    Arena::add({100, 0}, Tile::RedKeyCard);
    arena.run();
    korswitchtrigger(0, 0);
    arena.run(50);
    EXPECT_EQ(sprite[0].picnum, Tile::RedSwitchOpen);
    EXPECT_EQ(sector[door].ceilingz, kLintel);
    // Long enough for the door to wait and come down again, which is when the switch goes back to
    // its locked tile.
    arena.run(200);
    EXPECT_EQ(sprite[0].picnum, Tile::RedSwitchLocked);
}

TEST(AnimatedSwitch, FlipsBackOnceAfterItsDelay) {
    MapBuilder map = yard();
    // The flags must not be zero here: the test reads cstat going to 0 and back as the sign that
    // the switch is out of use and then ready.
    add_marker(map, {3000, 0}, 2000, SpriteTag::AnimatedSwitch).cstat = kSpriteBlocking | kSpriteHitscan;
    Arena arena(map);
    operatesprite(0);
    EXPECT_EQ(arena.run_until([] { return sprite[0].picnum == 2003; }), 9);
    // run_until counts from its own start, so the 9 tics already spent are taken off the 160
    // between use and recovery.
    EXPECT_EQ(arena.run_until([] { return sprite[0].cstat != 0; }), 160 - 9);
    // The -1 means that the condition did not come true within 400 tics, so the switch does not
    // set itself off again.
    EXPECT_EQ(arena.run_until([] { return sprite[0].cstat == 0; }, 400), -1);
    EXPECT_EQ(sprite[0].picnum, 2000);
}

TEST(DoorThatStaysOpen, DoesSoOnlyInTheMatrix) {
    for (const int played : {0, kMatrixMission}) {
        MapBuilder map = yard();
        const int door = add_doorway(map, SectorTag::CeilingDoor, kShut);
        add_marker(map, {8400, 0}, Tile::EffectMarker, EffectTag::DoorStaysOpen);
        Arena arena(map);
        mission = played;
        operatesector(door);
        // In mission 0 the door is already shut after 95 tics, where a door without this marker
        // needs about 249. In the matrix mission it is still open after 400.
        arena.run(played == 0 ? 95 : 400);
        EXPECT_EQ(sector[door].ceilingz, played == 0 ? kGround : kLintel);
    }
}

}  // namespace
