// Doors that shut on a player, and trains that leave with him in the doorway: he ends up where there is room for him.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/map_tags.h"
#include "engine/world/sectors.h"
#include "game/level/sounds.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"
#include "tests/game/sectors/machinery_maps.h"

namespace {

// A car's doorway, as the trains have it: 896 wide across the car's skin of 96, closed by two panels 48 thick that
// meet in its middle and slide into pockets in the skin. The car's side faces -y.
constexpr int32_t kHalfDoor = 448, kHalfSkin = 48;

int add_car_door(MapBuilder& map, Point2 middle) {
    // As for the sliding door in a room, the panels are drawn a little open and shut after.
    constexpr int32_t kHalfPanel = 24, kHalfSlot = 32, kAjar = 8;
    const Point2 half[] = {{kHalfDoor, kHalfSkin},   {kHalfDoor, kHalfSlot},      {2 * kHalfDoor, kHalfSlot},
                           {kHalfDoor, kHalfPanel},  {kAjar, kHalfPanel},         {kAjar, -kHalfPanel},
                           {kHalfDoor, -kHalfPanel}, {2 * kHalfDoor, -kHalfSlot}, {kHalfDoor, -kHalfSlot},
                           {kHalfDoor, -kHalfSkin}};
    sampledata::Outline outline;
    for (const int way : {1, -1})
        for (const Point2 corner : half) outline.push_back(middle + Point2{way * corner.x, -way * corner.y});
    const int door = map.add_room(outline, kOpenRoom);
    map.room(door).lotag = SectorTag::SlidingSplitDoor;
    for (const int way : {1, -1}) map.wall_near(door, middle + Point2{way * kAjar, 0}).lotag = WallTag::Panel;
    for (wallrec* edge : map.walls(door))
        if (std::abs(edge->x - middle.x) == kAjar) edge->x = middle.x;
    return door;
}

// The yard is the platform, and a track runs along its southern edge, 4096 lower. The car, 4000 long, stands 32 off
// the platform's edge with a doorway in the middle of its side; it halts with the doorway near x = 1000, waits there
// and leaves for the east.
struct Subway {
    static constexpr int32_t kEdge = 8192;  // of the platform
    int track, cabin, door;
};

Subway add_train_by_platform(MapBuilder& map) {
    constexpr int32_t kFar = 11192;
    sampledata::Outline outline = {{-30000, Subway::kEdge}, {30000, Subway::kEdge}, {30000, kFar}};
    for (const int32_t stop : {20000, -1000, -20000}) outline.push_back({stop, kFar});  // of the car's western end
    outline.push_back({-30000, kFar});
    Subway subway;
    subway.track = map.add_room(outline, {.ceilingz = kRoof, .floorz = kGround + 4096});
    map.room(subway.track).lotag = SectorTag::SubwayTrack;
    for (wallrec* edge : map.walls(subway.track))
        if (edge->y == kFar && std::abs(edge->x) < 30000) edge->lotag = WallTag::SubwayStop;

    constexpr int32_t kTop = Subway::kEdge + 32, kSkin = 2 * kHalfSkin;
    map.add_hole(subway.track, rectangle(-2000, kTop, 2000, kTop + 1968));
    map.wall_near(subway.track, {-2000, kTop + 1000}).lotag = WallTag::SubwayStop;
    subway.cabin = map.add_room(rectangle(-2000 + kSkin, kTop + kSkin, 2000 - kSkin, kTop + 1968 - kSkin), kOpenRoom);
    subway.door = add_car_door(map, {0, kTop + kHalfSkin});
    return subway;
}

bool is_in_world() {
    return is_valid_sector(cursectnum[0]) && inside(posx[0], posy[0], cursectnum[0]) == 1;
}

// Runs the tics, and fails at the first that leaves the player outside his sector.
void run_keeping_watch(Arena& arena, int tics) {
    for (int tic = 1; tic <= tics; ++tic) {
        arena.run();
        ASSERT_TRUE(is_in_world()) << "tic " << tic << " at " << posx[0] << "," << posy[0] << " in " << cursectnum[0];
    }
}

TEST(ClosingDoor, PutsWhoeverStandsInItOnTheSideHeWasNearer) {
    const struct {
        Point2 offset;  // from the door's centre
        int side;       // -1 west, +1 east, 0 either
    } cases[] = {{{0, 0}, 0},   {{-20, 300}, -1}, {{20, -200}, 1}, {{-60, -480}, -1},
                 {{-3, 0}, -1}, {{3, 0}, 1},      {{-1, 500}, -1}, {{2, -300}, 1}};
    for (const auto& [offset, side] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        MapBuilder map = yard();
        const Point2 centre{4000, 0};
        const int door = add_sliding_door(map, 0, centre, SectorTag::SlidingSplitDoor);
        Arena arena(map);
        const auto shut = wall;
        operatesector(door);
        arena.run(100);

        Arena::put_player(centre + offset);
        arena.input.bits = kInputUse;
        arena.run();
        arena.input.bits = 0;
        run_keeping_watch(arena, 100);
        EXPECT_TRUE(wall == shut) << "the door shuts";
        EXPECT_EQ(cursectnum[0], 0);
        EXPECT_GE(std::abs(posx[0] - centre.x), 32 + kBodyRadius - 4);
        if (side != 0) {
            EXPECT_EQ(posx[0] < centre.x ? -1 : 1, side);
        }
        EXPECT_EQ(health[0], kFullHealth);
    }
}

// A sliding door in the yard, with whatever `furnish` adds beside it, shut by a use while he stands in it, facing
// `angle` and from then on giving `walking`.
struct ShutDoor {
    static constexpr Point2 kCentre{4000, 0};
    Arena arena;

    ShutDoor(Point2 offset, const std::function<void(MapBuilder&)>& furnish, SyncRecord walking = {}, int angle = 0)
        : ShutDoor(offset, build(furnish), walking, angle) {}

private:
    struct Built {
        MapBuilder map;
        int door;
    };

    static Built build(const std::function<void(MapBuilder&)>& furnish) {
        Built built{yard(), -1};
        built.door = add_sliding_door(built.map, 0, kCentre, SectorTag::SlidingSplitDoor);
        furnish(built.map);
        return built;
    }

    ShutDoor(Point2 offset, const Built& built, SyncRecord walking, int angle) : arena(built.map) {
        operatesector(built.door);
        arena.run(100);
        Arena::put_player(kCentre + offset, angle);
        arena.input = walking;
        arena.input.bits |= kInputUse;
        arena.run();
        arena.input.bits &= ~kInputUse;
    }
};

// He walks on while the door shuts on him, into it and along it, and is never hurt; a step that takes him out of the
// map is undone, and whom pushmove then frees beside a panel cannot run through the door once it has shut.
TEST(ClosingDoor, HurtsNobodyWhoWalksOnAsItShuts) {
    const struct {
        Point2 offset;
        int angle;
    } cases[] = {{{-45, -900}, 256}, {{-60, 0}, 512}};
    for (const auto [offset, angle] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y << " facing " << angle);
        ShutDoor door(
            offset, [](MapBuilder&) {}, {.vel = 60}, angle);
        [&] {
            for (int tic = 1; tic <= 60; ++tic) {
                door.arena.run();
                ASSERT_TRUE(is_in_world()) << "tic " << tic;
                ASSERT_EQ(health[0], kFullHealth) << "tic " << tic << " at " << posx[0] << "," << posy[0];
            }
        }();
    }
}

// The step that he takes as he shuts the door leaves the map and is undone, and pushmove frees him beside a panel,
// nearer than clipmove would stop him: he is put where it does, and cannot run through the door.
TEST(ClosingDoor, LetsNobodyWhomItPushedOffAPanelRunThroughIt) {
    for (const int angle : {0, 16, 2032}) {
        SCOPED_TRACE(testing::Message() << "facing " << angle);
        ShutDoor door(
            {-45, -900}, [](MapBuilder&) {}, {.vel = 60}, 256);
        ang[0] = angle;
        door.arena.input = {.vel = 127, .bits = kInputRun};
        [&] {
            for (int tic = 1; tic <= 10; ++tic) {
                door.arena.run();
                ASSERT_LT(posx[0], ShutDoor::kCentre.x - 32) << "tic " << tic << ": through the door";
            }
        }();
    }
}

// Beside the shut door, he runs at it, straight and slantwise, into its frame, and is never hurt for it nor gets
// through it. pushmove frees a body 124 from a wall, short of the line a body's radius out where clipmove would stop
// it, so whom it pushed out of a panel is then put beyond that line, as is whom the search puts there.
TEST(ClosingDoor, PutsHimWhereTheWallsStopHim) {
    constexpr int32_t kPanelFace = ShutDoor::kCentre.x - 32;  // west of the panels, shut
    constexpr int kStraightAtTheDoor = 32;                    // slantwise he may go round its frame
    const struct {
        Point2 offset;
        bool searched;  // for room; else pushmove freed him
    } cases[] = {{{-60, -480}, false}, {{-20, 300}, true}, {{-3, 0}, true}};
    for (const auto [offset, searched] : cases) {
        for (const int angle : {0, 16, 32, 64, 160, 256, 1792, 1920}) {
            SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y << " facing " << angle);
            ShutDoor door(offset, [](MapBuilder&) {});
            run_keeping_watch(door.arena, 100);
            if (searched) {
                EXPECT_LT(posx[0], kPanelFace - kBodyRadius) << "where clipmove stops him at the panel";
            }
            ang[0] = angle;
            door.arena.input = {.vel = 127, .bits = kInputRun};
            [&] {
                for (int tic = 1; tic <= 30; ++tic) {
                    door.arena.run();
                    ASSERT_TRUE(is_in_world()) << "tic " << tic;
                    ASSERT_EQ(health[0], kFullHealth) << "tic " << tic << " at " << posx[0] << "," << posy[0];
                    if (angle <= kStraightAtTheDoor) {
                        ASSERT_LT(posx[0], kPanelFace) << "tic " << tic << ": through it";
                    }
                }
            }();
        }
    }
}

// West of the door, where he stands nearer, a crate 12000 high that he could never climb, or a pillar that blocks,
// 200 from the door's frame, which leaves no room beside the frame: he is put west of the door all the same, clear of
// them, and never through the crate, which he could not have walked through.
TEST(ClosingDoor, PutsHimOnlyWhereHeCouldHaveStood) {
    const Point2 offset{-20, 300};
    int crate = -1;
    ShutDoor crated(offset, [&](MapBuilder& map) {
        crate = map.add_island(0, rectangle(3400, -600, 3780, 600), {.ceilingz = kRoof, .floorz = kGround - 12000});
    });
    run_keeping_watch(crated.arena, 100);
    EXPECT_NE(cursectnum[0], crate);
    EXPECT_GT(posz[0], kGround - 12000) << "not up on the crate";
    EXPECT_LT(posx[0], ShutDoor::kCentre.x);

    constexpr int32_t kPillarReach = kBodyRadius + 4 * 64;
    constexpr Point2 kPillar = ShutDoor::kCentre + Point2{-64 - 200, 300};
    ShutDoor pillared(offset, [](MapBuilder& map) {
        spriterec& pillar = map.add_sprite(kPillar, 1);
        pillar.cstat = kSpriteBlocking;
        pillar.clipdist = 64;
        pillar.yrepeat = 255;
    });
    run_keeping_watch(pillared.arena, 100);
    EXPECT_LT(posx[0], ShutDoor::kCentre.x);
    EXPECT_TRUE(std::abs(posx[0] - kPillar.x) > kPillarReach || std::abs(posy[0] - kPillar.y) > kPillarReach)
        << posx[0] << "," << posy[0];
    EXPECT_EQ(health[0], kFullHealth);
}

// The sector where he is put is entered as if he had walked in: a pool west of the door splashes.
TEST(ClosingDoor, EntersTheSectorWhereItPutsHim) {
    int pool = -1;
    ShutDoor door({-20, 300}, [&](MapBuilder& map) {
        pool = map.add_island(0, rectangle(3000, -1024, 3930, 1024), kOpenRoom);
        map.room(pool).lotag = SectorTag::Water;
    });
    door.arena.sounds.clear();
    run_keeping_watch(door.arena, 100);
    EXPECT_EQ(cursectnum[0], pool);
    EXPECT_EQ(door.arena.times_played(Sound::Splash), 1);
}

// Puts a global back however the test leaves.
template <class T>
struct Restored {
    T& global;
    T saved;
    ~Restored() { global = saved; }
};

// Runs until the player dies, and returns what each tic cost him. All the while he stays inside the sector.
std::vector<int> losses_until_dead(Arena& arena, int sectnum) {
    std::vector<int> losses;
    for (int tic = 1; tic <= 100 && health[0] > 0; ++tic) {
        const int before = health[0];
        arena.run();
        EXPECT_EQ(cursectnum[0], sectnum) << "tic " << tic;
        EXPECT_EQ(inside(posx[0], posy[0], sectnum), 1) << "tic " << tic;
        if (health[0] != before) losses.push_back(before - health[0]);
    }
    return losses;
}

// At medium difficulty pushmove's 1000 costs a quarter, once a tic. The last loss takes him to -1, and being dead takes
// 6 more in the same tic.
const std::vector<int> kSqueezedToDeath = {250, 250, 250, 257};

// A door that fills its corridor: open, it leaves room only in its middle, and shut, none at all. Holding forward he
// would walk through the walls that he overlaps into the void; dead, he still walks.
TEST(ClosingDoor, SqueezesWhomItLeavesNoRoomAsPushmoveWould) {
    const struct {
        int16_t forward;
        int angle;
    } cases[] = {{0, 0}, {100, 0}, {100, 512}, {100, 1024}, {100, 1536}, {-100, 256}};
    for (const auto [forward, angle] : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << forward << " facing " << angle);
        MapBuilder map = yard();
        map.add_hole(0, rectangle(3700, -1400, 4300, 1400));
        const int corridor = map.add_room(rectangle(3870, -1100, 4130, 1100), kOpenRoom);
        const Point2 centre{4000, 0};
        const int door = add_sliding_door(map, corridor, centre, SectorTag::SlidingSplitDoor);
        Arena arena(map);
        operatesector(door);
        arena.run(100);
        Arena::put_player(centre + Point2{0, 200}, angle);
        arena.run(5);
        ASSERT_EQ(health[0], kFullHealth) << "he fits while it is open";
        const Restored<int32_t> score_before{score[0], std::exchange(score[0], 1000)};

        operatesector(door);
        arena.input.vel = forward;
        EXPECT_EQ(losses_until_dead(arena, door), kSqueezedToDeath) << "in the last sector where he stood";
        EXPECT_EQ(score[0], 976) << "5 points a squeeze, the score kept even: 995 is 994, then 988, 982 and 976";
        for (int tic = 0; tic < 10; ++tic) {
            arena.run();
            ASSERT_TRUE(is_in_world()) << "dead, tic " << tic;
        }
    }
}

// Pushed clear of one wall of a closet narrower than himself, he would pass through the other.
TEST(NarrowPlace, SqueezesWhoeverIsWiderThanItAndKeepsHimInIt) {
    MapBuilder map = yard();
    map.add_hole(0, rectangle(-3000, -3000, -2000, -2000));
    const int closet = map.add_room(rectangle(-2600, -2900, -2500, -2100), kOpenRoom);
    Arena arena(map);
    Arena::put_player({-2560, -2500});
    ASSERT_EQ(cursectnum[0], closet);
    EXPECT_EQ(losses_until_dead(arena, closet), kSqueezedToDeath);
}

// The first case is the timetable: nobody stands in the doorway.
TEST(Train, LeavesOnTimeWithWhoeverStoodInItsDoorwayOnTheNearerSide) {
    enum Side { kPlatform, kCar, kEither };
    const struct {
        Point2 offset;  // from the doorway's centre at the stop, -y toward the platform
        Side side;
    } cases[] = {{{0, -1500}, kPlatform}, {{0, 0}, kEither},        {{0, -10}, kPlatform},   {{0, 10}, kCar},
                 {{300, 15}, kCar},       {{-300, -20}, kPlatform}, {{-350, -3}, kPlatform}, {{350, 3}, kCar}};
    int timetable = 0;
    for (const auto& [offset, side] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        MapBuilder map = yard();
        const Subway subway = add_train_by_platform(map);
        Arena arena(map);
        const SubwayTrack& track = classic_effects.subwaytracklist[0];
        const auto doors = [&] {
            std::vector<Point2> points;
            for (const int wallnum : walls_of(subway.door))
                points.push_back(wall[wallnum].xy() - Point2{track.subwayx, 0});
            return points;
        };
        const std::vector<Point2> shut = doors();
        ASSERT_GT(arena.run_until([&] { return track.subwaypausetime < 600; }), 0);
        ASSERT_NE(doors(), shut);
        const int32_t halt = track.subwayx;

        Arena::put_player(centroid_of(subway.door) + offset);
        int tics = 0;
        while (track.subwayx == halt && tics < 400) {
            ++tics;
            arena.run();
            ASSERT_TRUE(is_in_world()) << "tic " << tics << " at " << posx[0] << "," << posy[0];
        }
        if (timetable == 0) timetable = tics;
        EXPECT_EQ(tics, timetable) << "it leaves on time";
        EXPECT_EQ(doors(), shut);
        run_keeping_watch(arena, 100);
        EXPECT_GT(track.subwayx, halt + 1000);
        if (side != kEither) {
            EXPECT_EQ(cursectnum[0], side == kCar ? subway.cabin : 0);
        } else {
            EXPECT_TRUE(cursectnum[0] == subway.cabin || cursectnum[0] == 0) << cursectnum[0];
        }
        EXPECT_EQ(health[0], kFullHealth);
    }
}

// Raised movers that sweep under a standing player or carry him into a corner: at every tic he is inside the sector
// that the game says he is in.
TEST(Movers, KeepWhomTheyBrushInTheSectorWhereHeIs) {
    constexpr sampledata::RoomLook kStep{.ceilingz = kRoof, .floorz = kGround - 512};
    // A raft that sets off toward -x and -y, from its handle at its first corner.
    const auto add_raft = [&](MapBuilder& map) {
        const int raft = map.add_island(0, rectangle(-500, -500, 500, 500), kStep);
        map.room(raft).lotag = SectorTag::Drag;
        map.walls(raft)[0]->lotag = WallTag::DragHandle;
    };
    const struct {
        const char* mover;
        std::function<void(MapBuilder&)> build;
        Point2 standing;
        int tics;
    } cases[] = {
        {"revolving door",
         [&](MapBuilder& map) {
             map.room(map.add_island(0, rectangle(4500, -5500, 5500, -4500), kStep)).lotag = SectorTag::RevolvingDoor;
         },
         {5600, -5000},
         400},
        {"raft drifting under him", add_raft, {-700, -700}, 400},
        // Riders, whom the movers carry inside their own outline, were never left outside it: these guard the movers.
        {"raft carrying him into a corner", add_raft, {-400, 400}, 2048},
        {"vehicle carrying him", [&](MapBuilder& map) { add_vehicle(map); }, {-3530, -3800}, 1200},
    };
    for (const auto& [mover, build, standing, tics] : cases) {
        SCOPED_TRACE(mover);
        MapBuilder map = yard();
        build(map);
        Arena arena(map);
        Arena::put_player(standing);
        run_keeping_watch(arena, tics);
    }
}

// Left by the movers in the yard's books but standing inside a crate 12000 high, as a mover that outruns pushmove
// could leave him, he is put beside the crate on the yard's floor and not up on its top.
TEST(Movers, NeverLiftWhomTheyLeaveInsideWhatHeCouldNotClimb) {
    MapBuilder map = yard();
    const int crate =
        map.add_island(0, rectangle(3000, -500, 4000, 500), {.ceilingz = kRoof, .floorz = kGround - 12000});
    Arena arena(map);
    Arena::put_player({2000, 0});
    const int32_t standing = posz[0];
    posx[0] = 3500;
    for (int tic = 1; tic <= 30; ++tic) {
        arena.run();
        ASSERT_TRUE(is_in_world()) << "tic " << tic << " at " << posx[0] << "," << posy[0] << " in " << cursectnum[0];
        ASSERT_NE(cursectnum[0], crate) << "tic " << tic;
        ASSERT_GE(posz[0], standing - 256) << "tic " << tic;
    }
}

// A vehicle like the sample's tram: a deck 2000 long, raised 2048, round a cab whose walls are its crush walls, with
// the deck reaching 800 ahead of the cab. It sets off east from (-4000, -4000).
void add_tram(MapBuilder& map) {
    constexpr sampledata::RoomLook kDeck{.ceilingz = kRoof, .floorz = kGround - 2048};
    constexpr sampledata::RoomLook kCab{.ceilingz = kRoof, .floorz = kGround - 12000};
    const int deck = map.add_island(0, rectangle(-5000, -4300, -3000, -3700), kDeck);
    map.add_hole(deck, rectangle(-4600, -4200, -3800, -3800));
    const int cab = map.add_room(rectangle(-4600, -4200, -3800, -3800), kCab);
    for (const int room : {deck, cab}) map.room(room).hitag = VehicleTag::First;
    for (wallrec* edge : map.walls(cab)) edge->lotag = WallTag::Panel;
    add_marker(map, {-4000, -4000}, 1, VehicleTag::First, VehicleTag::First);
    add_marker(map, {-4000, -4000}, Tile::VehicleSpeed, VehicleTag::First, 64);
    add_marker(map, {-4000, -4000}, 1, VehicleTag::First, 0);
    add_marker(map, {4000, -4000}, 1, VehicleTag::First, 1);
    add_marker(map, {4000, -7000}, 1, VehicleTag::First, 2);
    add_marker(map, {-4000, -7000}, 1, VehicleTag::First, 3);
}

// A hole in the yard for a sliding door at (4000, 0) and, west of it, for whatever fills `west` to x = 3936.
void cut_door_and_west(MapBuilder& map, int32_t west) {
    map.add_hole(0, {{west, -1200},
                     {3936, -1200},
                     {3936, -1024},
                     {4064, -1024},
                     {4064, 1024},
                     {3936, 1024},
                     {3936, 1200},
                     {west, 1200}});
}

// A sliding door at (4000, 0) whose west side is a closet 200 deep, narrower than he is, and beyond it a block
// `thickness` deep, solid or a sector far too high to climb; the yard lies east of the door and west of the block.
void add_door_to_closet(MapBuilder& map, int32_t thickness, bool block_is_a_sector) {
    cut_door_and_west(map, 3736 - thickness);
    map.add_room(rectangle(3736, -1024, 3936, 1024), kOpenRoom);
    if (block_is_a_sector)
        map.add_room(rectangle(3736 - thickness, -1200, 3736, 1200), {.ceilingz = kRoof, .floorz = kGround - 12000});
    add_sliding_door_in_hole(map, ShutDoor::kCentre, SectorTag::SlidingSplitDoor);
}

// West of the door at (4000, 0) a threshold 64 deep and a strip 200 deep, each a sector of its own, then a room
// with nothing else round it, where a crate stands whose reach covers both.
constexpr Point2 kCrate{3560, 300};
constexpr int32_t kCrateReach = kBodyRadius + 4 * 64;
void add_door_lit_in_strips(MapBuilder& map) {
    cut_door_and_west(map, 2656);
    map.add_room(rectangle(3872, -1024, 3936, 1024), kOpenRoom);
    map.add_room(rectangle(3672, -1024, 3872, 1024), kOpenRoom);
    map.add_room(rectangle(2672, -1024, 3672, 1024), kOpenRoom);
    add_sliding_door_in_hole(map, ShutDoor::kCentre, SectorTag::SlidingSplitDoor);
    spriterec& crate = map.add_sprite(kCrate, 1);
    crate.cstat = kSpriteBlocking;
    crate.clipdist = 64;
    crate.yrepeat = 255;
}

bool is_in_crate() {
    return std::abs(posx[0] - kCrate.x) <= kCrateReach && std::abs(posy[0] - kCrate.y) <= kCrateReach;
}

// The movers put a player only where he could have walked to, and move one whom they merely brush only as pushmove
// does. Each case runs tic by tic from where he stands; `watch` is asked at every tic, `check` at the end.
TEST(MoversMeetingAPlayer, PutHimOnlyWhereHeCouldHaveWalked) {
    const auto shut_door_on_him = [](Arena& arena, Point2 offset) {
        int door = 0;
        while (sector[door].lotag != SectorTag::SlidingSplitDoor) ++door;
        operatesector(door);
        arena.run(100);
        Arena::put_player(ShutDoor::kCentre + offset);
        operatesector(door);
    };
    const auto unhurt = [] { EXPECT_EQ(health[0], kFullHealth); };
    struct Case {
        std::string what;
        std::function<void(MapBuilder&)> build;
        std::function<void(Arena&)> start;
        int tics;
        std::function<void(int tic, Point2 was)> watch;
        std::function<void()> check;
    };
    // The doorway's floor and ceiling, and what he lost at each tic where he lost any.
    int doorway = -1, cell = -1, last_health = kFullHealth;
    int32_t last_gap = 0;
    std::vector<std::pair<int32_t, int>> losses;
    constexpr int32_t kCrushingGap = 2048;
    constexpr int kCrushLoss = 200 / 4;  // at medium difficulty
    constexpr int32_t kLowRaft = kGround - 512;
    // A ceiling door comes down on him where he stands in it, on the corridor's level or a sill below it; the gap is
    // what is left above the floor that holds him up, the corridor's.
    const auto ceiling_door = [&](std::string what, int32_t floor, int32_t standing) {
        return Case{std::move(what),
                    [&, floor](MapBuilder& map) {
                        doorway = add_doorway(map, SectorTag::CeilingDoor, {.ceilingz = kGround, .floorz = floor});
                    },
                    [&, standing](Arena& arena) {
                        operatesector(doorway);
                        arena.run(100);
                        Arena::put_player({standing, 0});
                        last_health = health[0];
                        last_gap = 0;
                        operatesector(doorway);
                    },
                    300,
                    [&](int tic, Point2 was) {
                        EXPECT_EQ(posx[0], was.x) << "tic " << tic;
                        EXPECT_EQ(posy[0], was.y) << "tic " << tic;
                        EXPECT_EQ(cursectnum[0], doorway) << "tic " << tic;
                        // He measures the ceiling in his walk, before the door moves on in the same tic.
                        const int32_t gap = kGround - sector[doorway].ceilingz;
                        if (last_gap < 4096 + kEyeHeight && last_gap > kCrushingGap) {
                            EXPECT_GT(posz[0], kGround - kEyeHeight) << "tic " << tic << ": squatting";
                        }
                        last_gap = gap;
                        if (health[0] != last_health) losses.emplace_back(gap, last_health - health[0]);
                        last_health = health[0];
                    },
                    [&] {
                        ASSERT_FALSE(losses.empty());
                        EXPECT_LE(health[0], 0);
                        for (const auto& [gap, lost] : losses) EXPECT_LT(gap, kCrushingGap) << "lost " << lost;
                        for (size_t index = 0; index + 1 < losses.size(); ++index)
                            EXPECT_EQ(losses[index].second, kCrushLoss);
                    }};
    };
    std::vector<Case> cases = {
        {"a raft that drifts into him, with a crate beside him: pushed along the raft's way only",
         [](MapBuilder& map) {
             const int raft =
                 map.add_island(0, rectangle(-500, -500, 500, 500), {.ceilingz = kRoof, .floorz = kGround - 12000});
             map.room(raft).lotag = SectorTag::Drag;
             map.walls(raft)[0]->lotag = WallTag::DragHandle;
             spriterec& crate = map.add_sprite({-700, 200}, 1);
             crate.cstat = kSpriteBlocking;
             crate.clipdist = 32;
             crate.yrepeat = 255;
         },
         [](Arena&) {
             Arena::put_player({-700, 0});
         },
         40,
         [](int tic, Point2 was) {
             EXPECT_EQ(posy[0], 0) << "tic " << tic;
             EXPECT_LE(std::abs(posx[0] - was.x), 40) << "tic " << tic;  // pushmove goes in steps of 8
         },
         [&] {
             EXPECT_LT(posx[0], -700 - 16 * 30);
             unhurt();
         }},
        {"a tram's deck that slides under him: its cab crushes him, as the vehicles' rules have it",
         [](MapBuilder& map) { add_tram(map); },
         [](Arena&) {
             Arena::put_player({-1500, -4000});
         },
         100,
         [](int tic, Point2) {
             if (health[0] > 0) {
                 EXPECT_EQ(sector[cursectnum[0]].hitag, 0) << "tic " << tic << ": on the deck";
             }
         },
         [] { EXPECT_LE(health[0], 0); }},
        ceiling_door("a ceiling door that comes down on him: he squats under it where he stands, and it crushes him",
                     kGround, 8448),
        // getzrange finds the corridor's floor holding him up, as it would a lift's rim, but his own is only a sill
        // below it.
        ceiling_door("a ceiling door whose floor is 128 below the corridor's, he 64 from the sill: he squats under it "
                     "there, and it crushes him",
                     kGround + 128, 8704 - 64),
        {"a low raft that drifts under him: never filed aboard it, so never carried by it",
         [](MapBuilder& map) {
             const int raft =
                 map.add_island(0, rectangle(-500, -500, 500, 500), {.ceilingz = kRoof, .floorz = kLowRaft});
             map.room(raft).lotag = SectorTag::Drag;
             map.walls(raft)[0]->lotag = WallTag::DragHandle;
         },
         [](Arena&) {
             Arena::put_player({-700, -700});
         },
         400,
         [](int tic, Point2 was) {
             EXPECT_EQ(sector[cursectnum[0]].lotag, 0) << "tic " << tic << ": aboard";
             EXPECT_LE(std::abs(posx[0] - was.x) + std::abs(posy[0] - was.y), 64) << "tic " << tic;
         },
         unhurt},
        {"a cell narrower than he is, walled by a block too high to climb: kept in it, not let out along the "
         "diagonal through the block's corners",
         [&](MapBuilder& map) {
             map.add_hole(0, rectangle(-3400, -3400, -2600, -2600));
             const int block =
                 map.add_room(rectangle(-3400, -3400, -2600, -2600), {.ceilingz = kRoof, .floorz = kGround - 12000});
             map.add_hole(block, rectangle(-3100, -3100, -2900, -2900));
             cell = map.add_room(rectangle(-3100, -3100, -2900, -2900), kOpenRoom);
         },
         [](Arena&) {
             Arena::put_player({-3000, -3000});
         },
         100,
         [&](int tic, Point2) {
             EXPECT_EQ(cursectnum[0], cell) << "tic " << tic;
             EXPECT_EQ(inside(posx[0], posy[0], cell), 1) << "tic " << tic;
         },
         [] { EXPECT_LE(health[0], 0) << "squeezed"; }},
        {"a door beside narrow sectors, a crate beyond them: clear of the crate",
         [](MapBuilder& map) { add_door_lit_in_strips(map); },
         [&](Arena& arena) {
             shut_door_on_him(arena, {-20, 300});
         },
         100, [](int tic, Point2) { EXPECT_FALSE(is_in_crate()) << "tic " << tic; }, unhurt},
        {"a door in the yard: at the nearest place, his own sprite not in his way",
         [](MapBuilder& map) { add_sliding_door(map, 0, ShutDoor::kCentre, SectorTag::SlidingSplitDoor); },
         [&](Arena& arena) {
             shut_door_on_him(arena, {-20, 300});
         },
         100, [](int, Point2) {},
         [&] {
             unhurt();
             // Straight west of the panels, 3968, where clipmove holds him: 129 out, and strictly in front. His own
             // sprite, were it counted, would keep him 257 from where he stood.
             EXPECT_NEAR(posx[0], 3968 - 129 - 1, 1);
         }},
        {"inside a crate he could not climb, off its middle: straight out of its nearest side",
         [](MapBuilder& map) {
             map.add_island(0, rectangle(3000, -500, 4000, 500), {.ceilingz = kRoof, .floorz = kGround - 12000});
         },
         [](Arena&) {
             Arena::put_player({2000, 100});
             posx[0] = 3550;
         },
         30, [](int, Point2) {},
         [&] {
             unhurt();
             EXPECT_EQ(posx[0], 3550) << "the nearest place, not the first of its ring";
             EXPECT_NEAR(posy[0], 500 + 129, 1);
         }},
    };
    // A door into a closet, with the yard behind the closet beyond a block that he cannot pass.
    for (const int32_t thickness : {16, 400}) {
        for (const bool block_is_a_sector : {false, true}) {
            cases.push_back({"a door into a closet shallower than he is, " + std::to_string(thickness) +
                                 (block_is_a_sector ? " of a sector too high to climb" : " of solid") +
                                 " from the yard: through the door, not the block",
                             [=](MapBuilder& map) { add_door_to_closet(map, thickness, block_is_a_sector); },
                             [&](Arena& arena) {
                                 shut_door_on_him(arena, {-20, 0});
                             },
                             100, [](int, Point2) {},
                             [&] {
                                 EXPECT_GT(posx[0], ShutDoor::kCentre.x);
                                 unhurt();
                             }});
        }
    }
    for (const auto& [what, build, start, tics, watch, check] : cases) {
        SCOPED_TRACE(what);
        losses.clear();
        MapBuilder map = yard();
        build(map);
        Arena arena(map);
        start(arena);
        for (int tic = 1; tic <= tics && health[0] > 0; ++tic) {  // the dead would start the map again
            const Point2 was{posx[0], posy[0]};
            arena.run();
            watch(tic, was);
        }
        check();
    }
}

}  // namespace
