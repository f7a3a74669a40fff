// What runs by itself: elevators, vehicles, trains, rafts and sector effects; and maps that get their tags wrong.
#include <gmock/gmock.h>

#include "common/map_tags.h"
#include "game/app/korargs.h"
#include "game/level/sounds.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"
#include "game/sectors/vehicles.h"
#include "tests/game/sectors/machinery_maps.h"

using testing::ElementsAre;

namespace {

// Lets machinery run by itself for many tics and checks where it rests, whom it carries, pushes or
// crushes, and what it leaves alone. rests_of watches one changing value and turns it into a list
// of Rest entries, which rest_at then matches by value. Tests set the player down with
// Arena::put_player or Arena::enter and read the results from the global arrays and from the
// effect records. References to those records are taken once and show the live state as the tics
// pass.
struct Rest {
    int32_t value;
    int tics;
};

// Where a value rested for 20 tics or more, and for how long. A rest that is still going on is left out.
std::vector<Rest> rests_of(Arena& arena, const std::function<int32_t()>& value, int tics) {
    std::vector<Rest> rests;
    Rest latest{value(), 0};
    for (; tics > 0; --tics) {
        arena.run();
        // The tic on which the value changes is not counted, so a rest's length is the number of
        // tics that left it alone.
        if (value() == latest.value) {
            ++latest.tics;
            continue;
        }
        // While something moves, its value changes nearly every tic; the limit of 20 keeps those
        // moments out of the list.
        if (latest.tics >= 20) rests.push_back(latest);
        latest = {value(), 0};
    }
    return rests;
}

// Both ends of the tolerance are included. The length of the rest is not compared, so a test that
// cares must check tics itself.
auto rest_at(int32_t value, int32_t tolerance = 0) {
    return testing::Field(&Rest::value, testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
}

// A square of 1000 on the yard's floor. Callers keep centres at least 1000 apart so that patches
// do not overlap.
int add_patch(MapBuilder& map, Point2 centre, int lotag = 0, int hitag = 0) {
    const int patch =
        map.add_island(0, rectangle(centre.x - 500, centre.y - 500, centre.x + 500, centre.y + 500), kOpenRoom);
    map.room(patch).lotag = lotag;
    map.room(patch).hitag = hitag;
    return patch;
}

TEST(SpriteElevator, VisitsItsLevelsBackAndForth) {
    MapBuilder map = yard();
    const int floor = add_sprite_elevator(map);
    Arena arena(map);
    arena.run(100);
    EXPECT_EQ(sprite[floor + 1].z, -15360) << "the door is open";
    // Ends on the very tic the floor first moves, so the rest at the bottom is already over and
    // does not appear in the list below.
    arena.run_until([&] { return sprite[floor].z != 1000; });
    EXPECT_EQ(sprite[floor].z, 1000 - 192);
    // Heights are taken relative to the start at 1000. The final 0 is listed only because the
    // floor has left the bottom again before the 1700 tics are up.
    EXPECT_THAT(rests_of(
                    arena, [&] { return sprite[floor].z - 1000; }, 1700),
                ElementsAre(rest_at(-19200), rest_at(-38400), rest_at(-19200), rest_at(0)));
}

TEST(Vehicle, HaltsAtItsStopAndTurnsWithItsRider) {
    MapBuilder map = yard();
    const int car = add_vehicle(map);
    // Gives the car something to operate: its visibility becomes 212 when it reaches the stop,
    // which shows that a halt works the car's own sector.
    map.room(car).lotag = SectorTag::VisibilityToggle;
    Arena arena(map);
    boardfilename = "CITY1.MAP";
    // 200 east of the car's centre, which is straight ahead while it drives east.
    Arena::put_player({-3800, -4000});
    const vehiclerecord& vehicle = sectorvehicle[0];

    arena.run_until([&] { return vehicle.stop_timer > 0; });
    EXPECT_EQ(sector[car].visibility, 212) << "operated";
    EXPECT_NEAR(vehicle.pivot_x, 0, 2);
    // The capture keeps pivot_y as it was at the halt. The next corner lies north, so the first
    // change in y marks the departure.
    EXPECT_EQ(arena.run_until([&, y = vehicle.pivot_y] { return vehicle.pivot_y != y; }), 321);

    arena.run(20);
    EXPECT_EQ(cursectnum[0], car);
    // North is 1536 on a circle of 2048, the way the car now faces. The rider was 200 ahead of the
    // pivot along x, so he must now be 200 ahead of it along -y.
    EXPECT_EQ(ang[0], 1536);
    EXPECT_NEAR(posy[0], vehicle.pivot_y - 200, 4);
    // The car was drawn 1024 long in x and 512 in y; its long side now lies along y.
    EXPECT_EQ(bounding_box(car).high.y - bounding_box(car).low.y, 1024);
    EXPECT_GT(arena.run_until([&] { return vehicle.last_track_point == 0; }), 0) << "it comes round";
    EXPECT_EQ(arena.times_played(Sound::TruckHorn), 5);
    EXPECT_EQ(health[0], 1000);
}

TEST(Vehicle, RunsOverAPlayerWithinItsCrushWalls) {
    MapBuilder map = yard();
    const int car = add_vehicle(map);
    const int bumper = map.add_island(0, rectangle(-3000, -3000, -2900, -2900), kOpenRoom);
    // The shared hitag makes this separate island travel with the car.
    map.room(bumper).hitag = VehicleTag::First;
    // One tag moves from the car to the bumper, so four walls are still tagged, but the area they
    // span now reaches from the car to y -3000.
    map.walls(car)[3]->lotag = 0;
    map.walls(bumper)[0]->lotag = WallTag::Panel;
    Arena arena(map);
    // The car itself passes between y -4256 and -3744 and would miss him at -3400; the wider area
    // up to the bumper does not.
    Arena::put_player({-2000, -3400});
    // The car has gone 900 by then, so the bumper's west side has come from x -3000 to about
    // -2100, still short of the player at -2000.
    arena.run_until([] { return sectorvehicle[0].pivot_x > -3100; });
    EXPECT_EQ(health[0], 1000);
    arena.run(6);
    EXPECT_LT(health[0], 0);
}

// A vehicle keeps 30 sectors. The car and 29 crates make them up; a trailer, the 31st, whose walls would make the
// crush box, stays where it is as part of the ground, and so does whoever stands on it.
TEST(Vehicle, LeavesBehindWholeASectorBeyondItsThirtieth) {
    MapBuilder map = yard();
    const int car = add_vehicle(map);
    // Leaves the trailer's four walls as the only tagged ones, so that any crushing would have to
    // come from the trailer.
    for (wallrec* edge : map.walls(car)) edge->lotag = 0;
    for (int crate = 0; crate < kMaxVehicleSectors - 1; ++crate) {
        const int32_t x = -4500 + 100 * crate;
        map.room(map.add_island(0, rectangle(x, -5064, x + 64, -5000), kOpenRoom)).hitag = VehicleTag::First;
    }
    const int trailer = map.add_island(0, rectangle(-5200, -4100, -4700, -3900), kOpenRoom);
    map.room(trailer).hitag = VehicleTag::First;
    for (wallrec* edge : map.walls(trailer)) edge->lotag = WallTag::Panel;
    // The yard is sector 0, the car 1 and the crates 2 to 30, which makes the trailer 31. The test
    // means nothing if the numbers fall otherwise.
    ASSERT_EQ(trailer, kMaxVehicleSectors + 1);

    Arena arena(map);
    const Point2 standing{-4950, -4000};
    Arena::put_player(standing);
    const auto outline = [&] {
        std::vector<Point2> points;
        for (const int wallnum : walls_of(trailer)) points.push_back(wall[wallnum].xy());
        return points;
    };
    const std::vector<Point2> parked = outline();
    // Also ends if the player dies, so that a crushed player fails the check below at once.
    arena.run_until([] { return sectorvehicle[0].pivot_x > -3000 || health[0] <= 0; });
    // The car's west side began at -4512, and the pivot has moved 1000.
    EXPECT_GT(bounding_box(car).low.x, -3512) << "the car goes on";
    EXPECT_EQ(outline(), parked);
    EXPECT_EQ(std::tuple(posx[0], posy[0], cursectnum[0], health[0]),
              std::tuple(standing.x, standing.y, trailer, kFullHealth));
}

TEST(Train, ShuttlesPausesWorksItsDoorsAndCarriesItsRider) {
    MapBuilder map = yard();
    const int car = add_subway(map, {-9000, 4000, 16000});
    Arena arena(map);
    // Inside the car, 500 from its west end at x 1000. The same 500 is checked after the whole
    // journey.
    Arena::put_player({1500, 10000});
    const SubwayTrack& track = classic_effects.subwaytracklist[0];
    // The offset from a corner of the car to a leading corner of one door panel. It stays the same
    // only if the door has shut fully and has travelled exactly as far as the car.
    const auto shape = [&] { return wall[sector[car + 1].wallptr + 3].xy() - wall[sector[car].wallptr].xy(); };
    const Point2 shut = shape();

    // Long enough for the fourth rest to end, since a rest still going on is not listed.
    const std::vector<Rest> rests = rests_of(
        arena, [&] { return track.subwayx; }, 1780);
    ASSERT_THAT(rests, ElementsAre(rest_at(4000, 48), rest_at(16000, 48), rest_at(4000, 48), rest_at(-9000, 48)));
    EXPECT_NEAR(rests[1].tics, 240, 4);  // and the few that it takes to pick up speed
    // Four halts, with the doors heard twice at each.
    EXPECT_EQ(arena.times_played(Sound::TrainDoors), 8);
    EXPECT_EQ(posx[0] - wall[sector[car].wallptr].x, 500);
    EXPECT_EQ(shape(), shut);
}

// The train pushes only whoever is ahead of it, either way: someone at its back as it leaves stays on the track where
// he was.
TEST(Train, LeavesBehindWhoeverStandsAtItsBackAndPushesWhoeverIsAhead) {
    MapBuilder map = yard();
    const int car = add_subway(map, {-9000, 4000, 16000});  // its stops in order; it starts off for 4000
    Arena arena(map);
    const SubwayTrack& track = classic_effects.subwaytracklist[0];
    const int rails = track.subwaytracksector[0];
    const auto place = [] { return Point2{posx[0], posy[0]}; };
    const auto halted_at = [&](int stop) {
        // `stop` is captured by value because the inner lambda is called after halted_at has
        // returned. What it holds by reference outlives both.
        return [&, stop] { return track.subwaygoalstop == stop && track.subwaypausetime < 600; };
    };

    // One unit west of the car, at its back as it sets off east. The check on his sector below
    // makes sure he starts on the track and not in the car.
    const Point2 back_as_it_starts{bounding_box(car).low.x - 1, 10000};
    Arena::put_player(back_as_it_starts);
    ASSERT_EQ(cursectnum[0], rails);
    ASSERT_GT(arena.run_until([&] { return track.subwayx > 2000; }), 0);
    EXPECT_EQ(place(), back_as_it_starts);

    // Stop 2 is x 16000, the end of the line, so the train leaves it going west and its back is
    // now the east side.
    ASSERT_GT(arena.run_until(halted_at(2)), 0);
    const Point2 back_as_it_returns{bounding_box(car).high.x + 1, 10000};
    Arena::put_player(back_as_it_returns);
    ASSERT_GT(arena.run_until([&] { return track.subwayx < 14000; }), 0);
    EXPECT_EQ(place(), back_as_it_returns);

    Arena::put_player({1000, 10000});  // where it passes on its way from 4000 to -9000
    ASSERT_GT(arena.run_until(halted_at(0)), 0);
    // He must have been pushed along in front, clear of the car's west side by at least his own
    // radius.
    EXPECT_LE(posx[0], bounding_box(car).low.x - kBodyRadius);
    EXPECT_EQ(cursectnum[0], rails);
}

// Each car pushes for itself: whoever is left on the track between two cars is pushed by the car behind him, in the
// way the train moves, and never by the one ahead, which moves away from him.
TEST(Train, PushesWhoeverIsBetweenTwoCarsWithTheCarBehindHim) {
    // An ASSERT inside leaves this lambda and not the test, so a failure from one start still lets
    // the others run. It also means that the lambda must return nothing.
    const auto out_and_back = [](int32_t start) {
        MapBuilder map = yard();
        const int front = add_subway(map, {-9000, 4000});  // out to 4000, then back to -9000
        const int rear = add_rear_car(map);
        Arena arena(map);
        const SubwayTrack& track = classic_effects.subwaytracklist[0];
        Arena::put_player({start, 10000});
        ASSERT_EQ(cursectnum[0], track.subwaytracksector[0]);

        // It makes for -9000 only once it has paused at 4000.
        int tics = 0;
        // Goal 0 together with a pause below 600 marks the halt at -9000. The cap of 2000 keeps a
        // stuck train from looping for ever, and the ASSERT after the loop reports it.
        for (; tics < 2000 && !(track.subwaygoalstop == 0 && track.subwaypausetime < 600); ++tics) {
            const int32_t was = posx[0];
            const int32_t was_at = bounding_box(front).low.x;
            arena.run();
            // The way the front car went this tic stands for the whole train: positive is east, 0
            // is at rest.
            const int32_t step = bounding_box(front).low.x - was_at;

            const Point2 place{posx[0], posy[0]};
            ASSERT_FALSE(bounding_box(rear).strictly_contains(place)) << "under the rear car at tic " << tics;
            ASSERT_FALSE(bounding_box(front).strictly_contains(place)) << "under the front car at tic " << tics;
            // Only the car behind him, and only when its leading end comes near, moves him.
            const bool reached = step > 0 ? was < bounding_box(rear).high.x + kBodyRadius
                                          : step < 0 && was > bounding_box(front).low.x - kBodyRadius;
            if (!reached) {
                ASSERT_EQ(posx[0], was) << "moved at tic " << tics << " by a step of " << step;
            }
        }
        ASSERT_LT(tics, 2000);
        EXPECT_LE(posx[0], bounding_box(front).low.x - kBodyRadius);
        EXPECT_GE(posx[0], bounding_box(rear).high.x + kBodyRadius);
        EXPECT_EQ(cursectnum[0], track.subwaytracksector[0]);
    };
    for (const int32_t start : {200, 400, 600, 800}) {  // in the gap, from 0 to 1000
        // Names the starting place in the message of any check that fails inside the call.
        SCOPED_TRACE(start);
        out_and_back(start);
    }
}

TEST(Raft, DriftsWithinItsPoolAndRevolvingDoorKeepsItsShape) {
    MapBuilder map = yard();
    const int raft = add_patch(map, {0, 0}, SectorTag::Drag);
    // The wall with this tag belongs to the raft itself. The player starts at the map's centre and
    // so rides on the raft.
    map.walls(raft)[0]->lotag = WallTag::DragHandle;
    const int wheel = add_patch(map, {5000, -5000}, SectorTag::RevolvingDoor);
    Arena arena(map);
    const Point2 corner = wall[sector[wheel].wallptr].xy();

    Box covered;
    for (int tic = 0; tic < 2048; ++tic) {
        arena.run();
        covered.include(bounding_box(raft).low);
        covered.include(bounding_box(raft).high);
    }
    // The box gathers every place the raft reached, so its edges show how near it came to the
    // pool's sides: within about 8 of 8192.
    EXPECT_NEAR(covered.low.x, -8184, 8);
    EXPECT_NEAR(covered.high.y, 8184, 8);
    EXPECT_EQ(cursectnum[0], raft);
    EXPECT_EQ(wall[sector[wheel].wallptr].xy(), corner) << "twelve whole turns";
    // Twelve turns in 2048 tics is 12 units of angle a tic, so 128 more tics give 1536, three
    // quarters of a turn.
    arena.run(128);
    EXPECT_EQ(wall[sector[wheel].wallptr].xy(), (Point2{5500, -5500}));
}

TEST(Lights, RunThroughTheirShades) {
    // An interval of 6 holds a shade for 2 tics and one of 12 holds it for 4. The shades run
    // between the ceiling's 8 and the floor's 10, with the pulse reading 11 on its first tic, and
    // a hitag of 1 leaves the light steady.
    const struct {
        int lotag, hitag, interval;
        std::vector<int> shades;
    } cases[] = {
        {EffectTag::PulseLight, 0, 0, {11, 10, 9, 8, 9, 10, 9, 8}},
        {EffectTag::BlinkLight, 0, 6, {10, 8, 8, 10, 10, 8, 8, 10}},
        {EffectTag::FlashLight, 0, 12, {10, 10, 10, 8, 8, 8, 8, 10}},
        {EffectTag::PulseLight, 1, 0, {10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& light : cases) {
        // A new map and Arena for each case, so that every light starts from its first step.
        MapBuilder map = yard();
        map.room(0).ceilingshade = 8;
        map.room(0).floorshade = 10;
        add_marker(map, {0, 0}, Tile::EffectMarker, light.lotag, light.hitag);
        add_marker(map, {0, 0}, Tile::EffectMarker, EffectTag::Interval, light.interval);
        Arena arena(map);
        std::vector<int> shades;
        for (size_t tic = 0; tic < light.shades.size(); ++tic) {
            arena.run();
            shades.push_back(wall[2].shade);
        }
        EXPECT_EQ(shades, light.shades) << light.lotag;
    }
}

TEST(Conveyor, CarriesThePlayerAndPansItsFloor) {
    MapBuilder map = yard();
    add_marker(map, {0, 0}, Tile::EffectMarker, EffectTag::Conveyor).ang = 1536;
    Arena arena(map);
    arena.run(10);
    // Angle 1536 points along -y, so ten tics carry him 48 each that way.
    EXPECT_EQ(eye_of(0).xy(), (Point2{0, -480}));
    // The panning goes down by 12 a tic and wraps below 0 at 256, so ten tics from 0 end at 136.
    EXPECT_EQ(sector[0].floorypanning, 256 - 120);
}

TEST(EnteringASector, TeleportsWarpsAndTriggers) {
    MapBuilder map = yard();
    add_patch(map, {2000, 0});
    // Teleport, trigger and lamp share the hitag 5: entering this patch puts the player on the
    // trigger, and arriving there operates the lamp.
    add_marker(map, {2000, 0}, Tile::EffectMarker, EffectTag::Teleport, 5);
    const int trigger = add_patch(map, {-5000, 5000}, SectorTag::Trigger, 5);
    const int lamp = add_patch(map, {5000, 5000}, SectorTag::VisibilityToggle, 5);
    add_patch(map, {-5000, 3000}, SectorTag::Warp, 1);
    add_patch(map, {0, -5000}, SectorTag::Warp, 2);
    // Warps pair by hitag, so the patch at (-5000, 3000) leads here and not to the one numbered 2.
    const int far_warp = add_patch(map, {5000, -5000}, SectorTag::Warp, 1);
    Arena arena(map);

    Arena::enter({1600, 0});
    EXPECT_EQ(eye_of(0), (Point3{-5000, 5000, kGround - 10752}));
    EXPECT_EQ(cursectnum[0], trigger);
    EXPECT_EQ(sector[lamp].visibility, 212);

    // Facing -y from (-5000, 5000), he walks into the warp patch, whose near edge is at y 3500.
    ang[0] = 1536;
    arena.input.vel = 100;
    arena.run_until([&] { return cursectnum[0] == far_warp; });
    EXPECT_EQ(eye_of(0).xy(), (Point2{5000, -5000}));
}

TEST(HostileMap, RunsWithItsBrokenMoversStandingStill) {
    MapBuilder map = yard();
    add_marker(map, {0, 0}, 1, SpriteTag::LastElevator, ElevatorPartTag::LeftDoor);
    // Thirty copies of one door part, and no floor sprite to go with them.
    for (int part = 0; part < 30; ++part)
        add_marker(map, {0, 0}, 1, SpriteTag::FirstElevator, ElevatorPartTag::LeftDoor);
    add_marker(map, {0, 0}, 1, VehicleTag::Last, 30000);
    add_marker(map, {0, 0}, 1, VehicleTag::First, -1);
    for (const int effect : {1011, 1015, 1032, 32767}) add_marker(map, {0, 0}, Tile::EffectMarker, effect, 1);
    add_marker(map, {0, 0}, Tile::EffectMarker, EffectTag::Conveyor).ang = 1800;
    add_marker(map, {0, 0}, Tile::ProximitySound, -7);
    // One more than the 16 that the count at the end allows.
    for (int spinner = 0; spinner < 17; ++spinner) add_marker(map, {0, 0}, 1, SpriteTag::Rotating);

    int32_t x = -7000;
    // x grows before each use, so the centres run from -5500 to 2000 with 500 of floor between the
    // patches.
    for (const int lotag : {9, 12, 13, 16, 1004, 1006}) add_patch(map, {x += 1500, 6000}, lotag);
    add_patch(map, {0, -6000}, 0, VehicleTag::First);
    map.room(map.add_island(0, sampledata::regular_polygon({-5000, -5000}, 500, 17))).lotag = SectorTag::RevolvingDoor;
    // Counted before the subway is added. Its track is a room apart from the yard, so its walls
    // come after these and may move without upsetting the comparison.
    const int steady_walls = static_cast<int>(map.build().walls.size());
    add_subway(map, {5000});

    Arena arena(map);
    // These sprites carry tile numbers, a tag and an owner far out of the usual range, and the run
    // must get through 400 tics with them.
    const int corpse = Arena::add_actor({-3000, 0}, Status::Dying);
    record_of(corpse).deathpic = 65000;
    sprite[corpse].picnum = -2;
    sprite[Arena::add({-3000, 0}, 30000, Status::Floating)].lotag = 9999;
    sprite[Arena::add({-3000, 0}, 1, Status::ActorVirus)].owner = 20000;

    // A full copy of the walls, taken before any sector is operated.
    const auto before = wall;
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) operatesector(sectnum);
    arena.run(400);
    EXPECT_TRUE(std::equal(wall.begin(), wall.begin() + steady_walls, before.begin()));
    // The one sound machine on the map must still reach its stop while the broken ones stand
    // still.
    EXPECT_NEAR(classic_effects.subwaytracklist[0].subwayx, 5000, 48);
    EXPECT_EQ(classic_effects.rotatespritecnt, 16);
}

}  // namespace
