// The generated maps, as the game loads them, against what the game takes for granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "common/map_tags.h"
#include "engine/art/tiles.h"
#include "engine/world/clipping.h"
#include "engine/world/map_file.h"
#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/movement.h"
#include "game/app/korclock.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/doors.h"
#include "game/sectors/floor_doors.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"
#include "game/sectors/sprite_elevators.h"
#include "game/sectors/vehicles.h"
#include "tests/game/level/sample_game.h"
#include "tests/support/autopilot/autopilot.h"
#include "tools/sampledata/art/cast.h"
#include "tools/sampledata/art/scenery.h"

namespace {

constexpr int kUnnumbered = -1;

constexpr struct {
    const char* file;
    int number;
} kMaps[] = {
    {"subway0.map", 0},        {"subway1.map", 1},
    {"subway2.map", 2},        {"subway3.map", 3},
    {"level1.map", 4},         {"level2.map", 5},
    {"city1.map", 8},          {"beach1.map", 11},
    {"park1.map", 12},         {"mid1.map", 15},
    {"mid2.map", 16},          {"mid3.map", 17},
    {"sewer1.map", 18},        {"sewer2.map", 19},
    {"inds1.map", 20},         {"free1.map", 22},
    {"free2.map", 23},         {"ware1.map", 25},
    {"ware2.map", 26},         {"ware3.map", 27},
    {"final1.map", 30},        {"matrix.map", kUnnumbered},
    {"load.map", kUnnumbered},
};

class SampleMaps : public testing::Test {
protected:
    void SetUp() override {
        start_sample_game(game_);
        for (int presses = 0; presses < 100 && !ready2send; ++presses) game_.press(kKeyEnter);
        ASSERT_TRUE(ready2send);
        game_.run_ticks(120);
    }

    // Calls the check with each map's number, when that map has just been prepared.
    static void for_each_map(const std::function<void(int)>& check) {
        for (const auto& map : kMaps) {
            SCOPED_TRACE(map.file);
            newgame(map.file);
            check(map.number);
        }
    }

    ScriptedProgram game_{kSampleGameOptions};
};

int side_of(const wallrec& line, Point2 point) {
    const Point2 along = wall_vector(line), across = point - line.xy();
    const int64_t product = int64_t{along.x} * across.y - int64_t{along.y} * across.x;
    return (product > 0) - (product < 0);
}

bool straddles(const wallrec& line, const wallrec& other) {
    return side_of(line, other.xy()) * side_of(line, wall_end(other)) < 0;
}

void expect_sound_sector(int sectnum) {
    const sectorrec& room = sector[sectnum];
    EXPECT_LE(room.ceilingz, room.floorz) << "sector " << sectnum;
    EXPECT_TRUE(tile_has_picture(room.floorpicnum) && tile_has_picture(room.ceilingpicnum)) << "sector " << sectnum;
    for (const int w : walls_of(room)) {
        const wallrec& side = wall[w];
        EXPECT_TRUE(side.picnum != 0 && tile_has_picture(side.picnum)) << "wall " << w;
        if (side.nextwall >= 0) {
            EXPECT_TRUE(wall[side.nextwall].nextwall == w && wall[side.nextwall].xy() == wall_end(side))
                << "wall " << w;
        }
        for (int other = room.wallptr; other < w; ++other) {
            if (straddles(side, wall[other]) && straddles(wall[other], side))
                ADD_FAILURE() << "walls cross near " << side.x << ", " << side.y;
        }
    }
}

TEST_F(SampleMaps, AreWellFormed) {
    for_each_map([](int) {
        EXPECT_EQ(mapversion, 6);
        EXPECT_EQ(inside(posx[0], posy[0], cursectnum[0]), 1);
        for (int sectnum = 0; sectnum < numsectors; ++sectnum) expect_sound_sector(sectnum);
        for (const spriterec& body : sprite) {
            if (!body.in_use()) continue;
            EXPECT_EQ(inside(body.x, body.y, body.sectnum), 1) << body.x << ", " << body.y;
            EXPECT_TRUE(tile_has_picture(body.picnum)) << body.picnum;
        }
    });
}

// A door without a neighbour at its goal height, or with its tags on the wrong walls, stands still or tears the map.
TEST_F(SampleMaps, EveryDoorMovesAndLeavesTheMapWellFormed) {
    const auto shape_of = [](int sectnum) {
        std::vector<int32_t> shape{sector[sectnum].floorz, sector[sectnum].ceilingz};
        for (const int w : walls_of(sectnum)) shape.insert(shape.end(), {wall[w].x, wall[w].y});
        return shape;
    };
    for_each_map([&](int) {
        std::map<int, std::vector<int32_t>> at_rest;
        for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
            const int tag = sector[sectnum].lotag;
            if (!is_door_tag(tag) && tag != SectorTag::SwingingDoor && tag != SectorTag::SlidingSplitDoor &&
                tag != SectorTag::FloorDoor)
                continue;
            at_rest[sectnum] = shape_of(sectnum);
            operatesector(sectnum);
        }
        game_.run_ticks(180);
        for (const auto& [sectnum, shape] : at_rest) EXPECT_NE(shape_of(sectnum), shape) << "sector " << sectnum;
        for (int sectnum = 0; sectnum < numsectors; ++sectnum) expect_sound_sector(sectnum);
    });
}

// The game ends on a return point outside its sector, and on a way into the wrong subway.
TEST_F(SampleMaps, EachDistrictAndItsSubwayLeadToOneAnother) {
    for_each_map([](int number) {
        std::set<int> exits;
        for (int sectnum = 0; sectnum < numsectors; ++sectnum)
            if (sector[sectnum].lotag == SectorTag::Exit) exits.insert(sector[sectnum].hitag);

        const std::optional<ReturnPoint> own = mapreturn(number);
        for (int subway = 0; subway < kSubways; ++subway)
            EXPECT_EQ(exits.contains(subway), own && own->subway == subway);
        for (int district = 0; district < kMapNumbers; ++district) {
            const std::optional<ReturnPoint> back = mapreturn(district);
            if (!back || back->subway != number) continue;
            EXPECT_TRUE(exits.contains(district)) << district;
            EXPECT_EQ(inside(back->place.x, back->place.y, back->sectnum), 1) << district;
            EXPECT_FALSE(find_route(back->place, kRouteSpacing).empty()) << district;
        }
    });
}

// The train's outline: the walls of its track that lie inside the track at the start.
std::vector<int> outline_of_train(const SubwayTrack& track) {
    const Box box{{track.subwaytrackx1, track.subwaytracky1}, {track.subwaytrackx2, track.subwaytracky2}};
    std::vector<int> outline;
    for (const int w : walls_of(track.subwaytracksector[0]))
        if (box.strictly_contains(wall[w].xy())) outline.push_back(w);
    return outline;
}

Box box_around(const std::vector<int>& walls) {
    Box box;
    for (const int w : walls) box.include(wall[w].xy());
    return box;
}

// How far the middle of the train's doors lies from the track's reference point: the middle of its car.
int32_t doors_of_train(const SubwayTrack& track) {
    const Box car = box_around(outline_of_train(track));
    return (car.low.x + car.high.x) / 2 - track.subwayx;
}

// A box painted on a platform's floor where a train's doors open.
bool is_door_mark(const spriterec& mark) {
    return mark.in_use() && mark.picnum == sampledata::Texture::DoorMark && (mark.cstat & kSpriteFloor);
}

// Starts each lord's mission on its subway, whose stops are the mission's own, and shows it the line's train and how
// far its doors lie from the train's reference point.
void for_each_mission_line(const std::function<void(int mission, const SubwayTrack&, int32_t doors)>& check) {
    for (int number = 0; number < kSymbolCount; ++number) {
        SCOPED_TRACE(number);
        mission = number;
        newgame(mission_start_map());
        const SubwayTrack& track = classic_effects.subwaytracklist[0];
        check(number, track, doors_of_train(track));
    }
}

// Wherever a train halts, its doors open onto a painted box on the edge of a platform, with its top to the track.
TEST_F(SampleMaps, EveryStopOfATrainHasItsDoorsMarkedOnThePlatform) {
    for_each_mission_line([](int, const SubwayTrack& track, int32_t doors) {
        for (const int32_t stop : in_use(track.subwaystop, track.subwaystopcnt)) {
            const bool marked = std::ranges::any_of(sprite, [&](const spriterec& mark) {
                if (!is_door_mark(mark)) return false;
                const world::Quad corners = world::floor_sprite_corners(mark);
                const Point2 top_left = corners[0], top_right = corners[1];
                const bool top_on_edge = top_left.y == top_right.y &&
                                         (top_left.y == track.subwaytracky1 || top_left.y == track.subwaytracky2);
                return top_on_edge && (top_left.x + top_right.x) / 2 == stop + doors;
            });
            EXPECT_TRUE(marked) << "the stop at " << stop;
        }
    });
}

// A player who waits at a painted box is picked up there, or is told there that the train halts there only in another
// lord's mission: one subway serves two missions, and each drops the stops of the other's districts.
TEST_F(SampleMaps, AtEveryPaintedBoxTheTrainHaltsOrANoticeSaysForWhomItDoes) {
    constexpr int32_t kWithinReach = 1024;
    const auto named_lord = [](const spriterec& notice) -> std::optional<int> {
        const int symbol = notice.picnum - sampledata::Sign::FirstStopOnlyFor;
        if (!notice.in_use() || !(notice.cstat & kSpriteFloor) || symbol < 0 || symbol >= kSymbolCount) return {};
        return symbol;
    };
    int boxes = 0, notices = 0;
    for_each_mission_line([&](int number, const SubwayTrack& track, int32_t doors) {
        const std::span<const int32_t> stops = in_use(track.subwaystop, track.subwaystopcnt);
        for (const spriterec& mark : sprite) {
            if (!is_door_mark(mark)) continue;
            ++boxes;
            const world::Quad corners = world::floor_sprite_corners(mark);
            const int32_t middle = (corners[0].x + corners[1].x) / 2;
            const bool halts = std::ranges::any_of(stops, [&](int32_t stop) { return stop + doors == middle; });
            std::optional<int> only_for;
            for (const spriterec& notice : sprite) {
                if (named_lord(notice) && distance_between(notice.xy(), mark.xy()) <= kWithinReach)
                    only_for = named_lord(notice);
            }
            notices += only_for.has_value();
            if (halts) {
                EXPECT_EQ(only_for.value_or(number), number) << "the box at " << mark.x << ", " << mark.y;
            } else {
                EXPECT_TRUE(only_for && *only_for != number) << "the box at " << mark.x << ", " << mark.y;
            }
        }
    });
    EXPECT_GT(notices, 0);
    EXPECT_GT(boxes, notices);  // the terminus's boxes serve every mission of the line
}

// From its start to the last of its stops, the train keeps its doors shut on the move, and keeps within its track.
TEST_F(SampleMaps, ATrainShutsItsDoorsBeforeItMovesAndStaysOnItsTrack) {
    mission = 3;  // the most stops
    newgame("subway1.map");
    const SubwayTrack& track = classic_effects.subwaytracklist[0];
    std::vector<int> panels;
    for (const int sectnum : in_use(track.subwaytracksector, track.subwaynumsectors)) {
        for (const int w : walls_of(sectnum))
            if (sector[sectnum].lotag == SectorTag::TrainDoor && wall[w].lotag == WallTag::Panel) panels.push_back(w);
    }
    const auto shape = [&] {
        std::vector<int32_t> offsets;
        for (const int w : panels) offsets.push_back(wall[w].x - track.subwayx);
        return offsets;
    };
    const std::vector<int> outline = outline_of_train(track);
    const std::vector<int32_t> shut = shape();
    const int32_t whole_pause = track.subwaypausetime;
    ASSERT_EQ(panels.size(), 4u);
    ASSERT_EQ(track.subwaystopcnt, 4);
    const size_t stops = track.subwaystopcnt;

    constexpr int kEnoughTics = 12000;
    std::set<int> halts;
    for (int tic = 0; tic < kEnoughTics && halts.size() < stops; ++tic) {
        const int32_t before = track.subwayx, paused = track.subwaypausetime;
        game_.run_frames(1);
        if (paused == whole_pause && track.subwaypausetime < whole_pause) halts.insert(track.subwaygoalstop);
        if (track.subwayx != before) {
            ASSERT_EQ(shape(), shut) << "at " << track.subwayx;
        }
        const Box extent = box_around(outline);
        ASSERT_TRUE(extent.low.x > track.subwaytrackx1 && extent.high.x < track.subwaytrackx2)
            << "at " << track.subwayx;
    }
    EXPECT_EQ(halts.size(), stops);
}

// Whoever stands on the track when the train comes is pushed along in front of it, never nearer to it than a body's
// radius, and never left inside its walls.
TEST_F(SampleMaps, ATrainPushesAheadWhoeverStandsOnItsTrack) {
    mission = 1;  // the terminus and one station
    newgame(mission_start_map());
    const SubwayTrack& track = classic_effects.subwaytracklist[0];
    const int rails = track.subwaytracksector[0];
    const std::vector<int> outline = outline_of_train(track);
    constexpr int32_t kDoorsOpen = 600;  // pause time: the doors have been opening for a while
    const auto halted_at = [&](int stop) { return track.subwaygoalstop == stop && track.subwaypausetime < kDoorsOpen; };

    constexpr int32_t kHeadStart = 2000, kStepsApart = 37;  // each pass meets the car's end at another point of a step
    constexpr int kEnoughTics = 2000;
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(game_.run_until([&] { return halted_at(0); }));
        const int32_t in_front = box_around(outline).high.x + kHeadStart + pass * kStepsApart;
        posz[0] += sector[rails].floorz - sector[cursectnum[0]].floorz;
        posx[0] = in_front;
        posy[0] = (track.subwaytracky1 + track.subwaytracky2) / 2;
        cursectnum[0] = static_cast<int16_t>(rails);
        for (int tic = 0; tic < kEnoughTics && !halted_at(1); ++tic) {
            game_.run_frames(1);
            ASSERT_EQ(game_.exit_status(), std::nullopt) << game_.output();
            ASSERT_GE(posx[0] - box_around(outline).high.x, kBodyRadius) << posx[0];
        }
        EXPECT_TRUE(halted_at(1));
        EXPECT_EQ(cursectnum[0], rails);
        EXPECT_GT(posx[0], in_front);
    }
}

TEST_F(SampleMaps, ANewcomerIsSafeWhileHeLooksRound) {
    for_each_map([&](int) {
        game_.run_ticks(3 * 120);
        EXPECT_EQ(health[0], kFullHealth);
    });
}

// The point at a distance in front of a wall's middle, in its own sector; behind it when the distance is negative.
Point2 in_front_of(const wallrec& side, int32_t distance, double along_the_wall = 0.5) {
    const Point2 along = wall_vector(side);
    const double inward = distance / distance_between({}, along);
    return side.xy() + Point2{static_cast<int32_t>(along.x * along_the_wall) - static_cast<int32_t>(along.y * inward),
                              static_cast<int32_t>(along.y * along_the_wall) + static_cast<int32_t>(along.x * inward)};
}

// Those who walk from sector to sector once awake. A guard turns back at his sector's edge; chasers, stalkers and
// civilians (who flee) turn back at a sector closed to actors; a rat goes wherever its steps take it.
bool walks_about(int16_t habit) {
    return habit == Status::Chase || habit == Status::Stalk || habit == Status::Stroll || habit == Status::Rodent;
}

// The sectors that an actor ends up in when it walks straight through a portal at a few points along it, moved as
// the game moves it: it wades wherever it stands in water, and a wall, too high a step or too little room keeps it in
// the sector it started from. It sets out as far in front of the portal as its own sector lets it, up to a little more
// than its radius, so that a narrow step or strip is walked out of too. The caller clears upright things (lamps,
// crates, other actors) out of its way: one that stood at a bank would hide what lies beyond it.
std::set<int16_t> walk_through(int index, int wallnum) {
    constexpr int32_t kStride = 32;  // a slow actor's step in a tic
    constexpr double kPoints[] = {0.2, 0.5, 0.8};
    spriterec& body = sprite[index];
    const int16_t from = sectorofwall(wallnum);
    if (wall[wallnum].xy() == wall_end(wall[wallnum])) return {from};  // the corners of a shut floor door
    // Nobody walks through a blocking wall, though one that set out nearer to it than its radius would slip through.
    if (world::wall_is_solid(wall[wallnum], kClipMovement)) return {from};
    const int32_t clearance = body.clipdist * 4 + 64;
    const auto is_inside = [](Point2 point, int sectnum) { return inside(point.x, point.y, sectnum) == 1; };
    std::set<int16_t> reached;
    for (const double point : kPoints) {
        int32_t back = clearance;
        while (back > kStride && !is_inside(in_front_of(wall[wallnum], back, point), from)) back /= 2;
        const Point2 start = in_front_of(wall[wallnum], back, point);
        const Point2 goal = in_front_of(wall[wallnum], -clearance, point);
        if (!is_inside(start, from)) continue;
        setsprite(index, start.x, start.y, getflorzofslope(from, start.x, start.y));
        if (body.sectnum != from) continue;
        movesprite(index, {}, kClipMovement);  // to take the height that it would have there
        const Point2 way = goal - start;
        const double length = distance_between({}, way);
        const Point3 stride{static_cast<int32_t>(way.x / length * kStride * 16384),
                            static_cast<int32_t>(way.y / length * kStride * 16384), 0};
        for (int step = 0; step * kStride < back + clearance + 8 * kStride && body.sectnum == from; ++step)
            if (movesprite(index, stride, kClipMovement) != 0 && body.sectnum == from) break;
        reached.insert(body.sectnum);
    }
    if (reached.empty()) reached.insert(from);
    return reached;
}

// Water, in which an actor wades, or a basin below all of its neighbours: a pit that a shut floor door does not cover.
bool is_pool(int sectnum) {
    if (sector[sectnum].lotag == SectorTag::Water) return true;
    if (covered_by_floor_door(sectnum)) return false;
    for (const int w : walls_of(sectnum)) {
        if (wall[w].nextsector >= 0 && sector[wall[w].nextsector].floorz >= sector[sectnum].floorz) return false;
    }
    return true;
}

// A kind of walker: the sectors that it gets to from where such walkers are placed, through the portals that it can
// walk through, which are worked out once each.
struct Walkers {
    int mover;              // the sprite that tries the portals
    bool kept_out;          // of sectors closed to actors
    std::vector<int> from;  // the sectors of all of its kind
    std::map<int, std::set<int16_t>> beyond;

    const std::set<int16_t>& through(int wallnum) {
        const auto known = beyond.find(wallnum);
        if (known != beyond.end()) return known->second;
        return beyond[wallnum] = walk_through(mover, wallnum);
    }

    std::set<int> reach(std::vector<int> waiting) {
        std::set<int> reached(waiting.begin(), waiting.end());
        while (!waiting.empty()) {
            const int sectnum = waiting.back();
            waiting.pop_back();
            for (const int w : walls_of(sectnum)) {
                if (wall[w].nextsector < 0) continue;
                for (const int16_t next : through(w)) {
                    if (kept_out && sector[next].lotag == SectorTag::NoActors) continue;
                    if (reached.insert(next).second) waiting.push_back(next);
                }
            }
        }
        return reached;
    }
};

// Clears the blocking bit of every upright sprite while it lives, and puts them back after.
class UprightThingsStepAside {
public:
    UprightThingsStepAside() {
        for (int index = 0; index < kMaxSprites; ++index) {
            spriterec& thing = sprite[index];
            if (!thing.in_use() || thing.kind() != kSpriteFace || !(thing.cstat & kSpriteBlocking)) continue;
            thing.cstat &= ~kSpriteBlocking;
            cleared_.push_back(index);
        }
    }
    ~UprightThingsStepAside() {
        for (const int index : cleared_) sprite[index].cstat |= kSpriteBlocking;
    }
    UprightThingsStepAside(const UprightThingsStepAside&) = delete;
    UprightThingsStepAside& operator=(const UprightThingsStepAside&) = delete;

private:
    std::vector<int> cleared_;
};

// An actor that wades into a pool, or steps down into a pit, and cannot climb its bank stays there, and shoots from
// it with only its head and shoulders above the bank. From every pool that walkers get into they must get back to a
// dry sector where one of their kind starts: a shelf or a step beyond the water is no way out when it leads nowhere
// else.
TEST_F(SampleMaps, NoActorIsLeftInAPoolThatItCannotLeave) {
    int seeds = 0, reached = 0;  // sectors
    for_each_map([&](int) {
        std::map<std::tuple<int16_t, uint8_t, uint8_t, bool>, Walkers> kinds;
        for (int index = 0; index < kMaxSprites; ++index) {
            const spriterec& body = sprite[index];
            if (!body.in_use() || !validext(body.extra) || !walks_about(spriteXT[body.extra].basestat)) continue;
            const int16_t habit = spriteXT[body.extra].basestat;
            newstatus(index, habit);  // awake, with the picture that it walks with
            const bool kept_out = habit != Status::Rodent;
            Walkers& kind =
                kinds
                    .try_emplace({body.picnum, body.yrepeat, body.clipdist, kept_out}, Walkers{index, kept_out, {}, {}})
                    .first->second;
            kind.from.push_back(body.sectnum);
        }
        const UprightThingsStepAside aside;
        for (auto& [key, kind] : kinds) {
            const std::set<int> starts(kind.from.begin(), kind.from.end());
            const std::set<int> ways = kind.reach(kind.from);
            seeds += static_cast<int>(starts.size());
            reached += static_cast<int>(ways.size());
            for (const int pool : ways) {
                if (!is_pool(pool)) continue;
                const std::set<int> onward = kind.reach({pool});
                // A start in the pool itself, or in another, is no way out: an actor may be placed in a trap.
                const auto way_out = [&](int sectnum) { return !is_pool(sectnum) && starts.contains(sectnum); };
                EXPECT_TRUE(std::ranges::any_of(onward, way_out))
                    << "tile " << std::get<0>(key) << " from sector " << kind.from.front() << " gets into sector "
                    << pool << " and cannot get back";
            }
        }
    });
    EXPECT_GT(reached, 4 * seeds);  // they do walk about
}

// Stands the player in a room, just inside the first of its walls where that is clear of all the others: a deck may
// be a ring round a cabin, whose first wall faces the cabin across a strip narrower than he is.
void board(int sectnum) {
    for (const int wallnum : walls_of(sectnum)) {
        const Point2 place = in_front_of(wall[wallnum], 300);
        bool clear = inside(place.x, place.y, sectnum) == 1;
        for (const int other : walls_of(sectnum))
            clear = clear && clipinsidebox(place.x, place.y, other, kBodyRadius) == 0;
        if (!clear) continue;
        posx[0] = place.x;
        posy[0] = place.y;
        posz[0] += sector[sectnum].floorz - sector[cursectnum[0]].floorz;
        cursectnum[0] = sectnum;
        return;
    }
    FAIL() << "no room to stand in sector " << sectnum;
}

TEST_F(SampleMaps, VehiclesRaftsAndBeltsCarryThePlayer) {
    const auto is_deck = [](const sectorrec& room) { return room.hitag == VehicleTag::First; };
    const auto is_raft = [](const sectorrec& room) { return room.lotag == SectorTag::Drag; };
    const auto is_belt = [](const sectorrec& room) { return room.floorpicnum == sampledata::Texture::Conveyor; };
    const struct {
        const char* file;
        bool (*carries)(const sectorrec&);
    } rides[] = {{"level1.map", is_deck},
                 {"beach1.map", is_deck},
                 {"ware1.map", is_deck},
                 {"park1.map", is_raft},
                 {"inds1.map", is_belt}};
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.file);
        newgame(ride.file);
        int sectnum = 0;
        while (sectnum < numsectors && !ride.carries(sector[sectnum])) ++sectnum;
        ASSERT_LT(sectnum, numsectors);
        ASSERT_NO_FATAL_FAILURE(board(sectnum));
        const Point2 start{posx[0], posy[0]};
        game_.run_ticks(5 * 120);  // round the tram's first bend, but not yet off the belt's end
        EXPECT_GT(distance_between(start, {posx[0], posy[0]}), 1024);
        EXPECT_EQ(cursectnum[0], sectnum);
        EXPECT_EQ(inside(posx[0], posy[0], sectnum), 1);
    }
}

// Stands the player on the floor at a point, facing another.
void stand(Point2 place, Point2 toward) {
    updatesector(place.x, place.y, cursectnum[0]);
    posx[0] = place.x;
    posy[0] = place.y;
    posz[0] = getflorzofslope(cursectnum[0], place.x, place.y) - kEyeHeight;
    ang[0] = getangle(toward.x - place.x, toward.y - place.y);
}

// The sloped sectors that adjoin one another, each group the box round it.
std::vector<std::pair<Point2, Point2>> ramps() {
    std::vector<std::pair<Point2, Point2>> boxes;
    std::set<int> seen;
    for (int first = 0; first < numsectors; ++first) {
        if (!(sector[first].floorstat & kPlaneSloped) || !seen.insert(first).second) continue;
        Point2 low = wall[sector[first].wallptr].xy(), high = low;
        for (std::vector<int> waiting{first}; !waiting.empty();) {
            const int sectnum = waiting.back();
            waiting.pop_back();
            for (const int w : walls_of(sectnum)) {
                low = {std::min(low.x, wall[w].x), std::min(low.y, wall[w].y)};
                high = {std::max(high.x, wall[w].x), std::max(high.y, wall[w].y)};
                const int next = wall[w].nextsector;
                if (next >= 0 && (sector[next].floorstat & kPlaneSloped) && seen.insert(next).second)
                    waiting.push_back(next);
            }
        }
        boxes.emplace_back(low, high);
    }
    return boxes;
}

// A ramp that missed a landing would leave a ledge there, and one built as treads would lift the walker in jumps.
TEST_F(SampleMaps, RampsRiseFromLandingToLandingWithoutAStep) {
    constexpr int32_t kBeyond = 512, kSmallestStep = 1024;
    int climbed = 0;
    for_each_map([&](int) {
        for (const auto& [low, high] : ramps()) {
            const Point2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
            const auto floor_at = [](Point2 point) {
                int16_t sectnum = cursectnum[0];
                updatesector(point.x, point.y, sectnum);
                return getflorzofslope(sectnum, point.x, point.y);
            };
            const auto rise_across = [&](Point2 from, Point2 to) { return std::abs(floor_at(from) - floor_at(to)); };
            const bool along_y = rise_across({middle.x, low.y + kBeyond / 4}, {middle.x, high.y - kBeyond / 4}) >
                                 rise_across({low.x + kBeyond / 4, middle.y}, {high.x - kBeyond / 4, middle.y});
            Point2 foot = along_y ? Point2{middle.x, low.y - kBeyond} : Point2{low.x - kBeyond, middle.y};
            Point2 head = along_y ? Point2{middle.x, high.y + kBeyond} : Point2{high.x + kBeyond, middle.y};
            if (floor_at(foot) < floor_at(head)) std::swap(foot, head);
            const int32_t rise = floor_at(foot) - floor_at(head);
            EXPECT_GE(rise, 8 * kSmallestStep);

            // At a walk the slope lifts the floor by much less than a step in a tic.
            stand(foot, head);
            int32_t floor = floor_at(foot), biggest_jump = 0;
            game_.hold(kKeyUp);
            for (int tic = 0; tic < 240 && distance_between({posx[0], posy[0]}, head) > kBeyond / 2; ++tic) {
                game_.run_ticks(1);
                const int32_t now = getflorzofslope(cursectnum[0], posx[0], posy[0]);
                biggest_jump = std::max(biggest_jump, std::abs(now - floor));
                floor = now;
            }
            game_.release(kKeyUp);
            game_.run_ticks(2 * 120);  // for the eye to ease up to its height
            EXPECT_EQ(floor, floor_at(head));
            EXPECT_NEAR(posz[0], floor_at({posx[0], posy[0]}) - kEyeHeight, 256);
            EXPECT_LT(biggest_jump, kSmallestStep);
            ++climbed;
        }
    });
    EXPECT_GE(climbed, 4);
}

// The lever is the lock of three districts, so it must be found by the use key and drop its bars for good.
TEST_F(SampleMaps, ALeverInAWallDropsItsBarsOnce) {
    constexpr int32_t kInFront = 400;
    const auto is_open = [](int sectnum) { return sector[sectnum].floorz - sector[sectnum].ceilingz >= kEyeHeight; };
    int thrown = 0;
    for_each_map([&](int) {
        for (int w = 0; w < numwalls; ++w) {
            if (wall[w].lotag != WallTag::Switch) continue;
            const int channel = wall[w].hitag;
            std::vector<int> bars;
            for (int sectnum = 0; sectnum < numsectors; ++sectnum)
                if (sector[sectnum].hitag == channel && is_door_tag(sector[sectnum].lotag)) bars.push_back(sectnum);
            ASSERT_FALSE(bars.empty());
            for (const int sectnum : bars) EXPECT_FALSE(is_open(sectnum)) << "sector " << sectnum;

            stand(in_front_of(wall[w], kInFront), in_front_of(wall[w], 0));
            game_.press(kKeySpace);
            game_.run_ticks(4 * 120);
            for (const int sectnum : bars) EXPECT_TRUE(is_open(sectnum)) << "sector " << sectnum;
            EXPECT_EQ(wall[w].overpicnum, Tile::OneWaySwitchOn);
            EXPECT_EQ(wall[w].lotag, 0);
            ++thrown;
        }
    });
    EXPECT_EQ(thrown, 3);
}

// A second-kind trigger works the sectors of its hitag as the player steps onto it.
TEST_F(SampleMaps, ThePlateUnderACardOpensTheStrongroom) {
    constexpr int32_t kHalfCell = 512;
    int stepped_on = 0;
    for_each_map([&](int) {
        for (int plate = 0; plate < numsectors; ++plate) {
            if (sector[plate].lotag != SectorTag::SecondTrigger) continue;
            std::vector<int> doors;
            for (int sectnum = 0; sectnum < numsectors; ++sectnum)
                if (sector[sectnum].hitag == sector[plate].hitag && is_door_tag(sector[sectnum].lotag))
                    doors.push_back(sectnum);
            ASSERT_FALSE(doors.empty());
            const auto floors = [&] {
                std::vector<int32_t> all;
                for (const int sectnum : doors) all.push_back(sector[sectnum].floorz);
                return all;
            };
            bool holds_card = false;
            for (const int s : sprites_in_sector(plate))
                holds_card |= sprite[s].picnum == Tile::RedKeyCard || sprite[s].picnum == Tile::BlueKeyCard;
            EXPECT_TRUE(holds_card);

            const std::vector<int32_t> closed = floors();
            int way_in = sector[plate].wallptr;
            while (wall[way_in].nextsector < 0) ++way_in;
            stand(in_front_of(wall[way_in], -kHalfCell), centroid_of(plate));
            game_.run_ticks(4 * 120);
            EXPECT_EQ(floors(), closed);

            Autopilot pilot(game_);
            ASSERT_TRUE(pilot.step_to(centroid_of(plate)));
            game_.run_ticks(4 * 120);
            const std::vector<int32_t> opened = floors();
            for (size_t door = 0; door < doors.size(); ++door) EXPECT_GT(opened[door], closed[door]);
            ++stepped_on;
        }
    });
    EXPECT_GE(stepped_on, 2);
}

// A player who stands still beside a revolving cross is pushed along the floor by each arm that comes round, or onto
// a floor within a step of his own, and never lifted higher: an arm taller than a step is a wall to him wherever he
// can stand near it, even at the edge of a higher floor, where he stands at that floor's height.
TEST_F(SampleMaps, ARevolvingCrossPushesWhoeverStandsBesideItAlongTheFloor) {
    constexpr int32_t kHighestClimb = kEyeHeight - kEyeClearance;  // the highest rise that pushes him up, not back
    // In a tic. A walk covers at most 89 and the arms move him far less (47 at most, measured); a body's width
    // allows for both at once, and anything farther is a throw.
    constexpr int32_t kFarthestPush = kBodyRadius;
    constexpr int32_t kBeside = 560;  // from the pivot: within an arm's reach of his body
    constexpr int kSpots = 8, kArmsPassing = 4;
    int stood = 0;
    for_each_map([&](int map) {
        int stood_here = 0;
        // Nobody else is about: one who walked up would lift him too, onto his head.
        for (int spritenum = 0; spritenum < kMaxSprites; ++spritenum)
            if (sprite[spritenum].in_use() && validext(sprite[spritenum].extra)) rqdeletesprite(spritenum);
        for (const RevolvingDoor& door : in_use(classic_effects.revolvelist, classic_effects.revolvecnt)) {
            const Point2 pivot{door.revolvepivotx, door.revolvepivoty};
            const int floor = wall[sector[door.revolvesector].wallptr].nextsector;  // what the cross stands in
            for (int spot = 0; spot < kSpots; ++spot) {
                const int angle = spot * kFullTurn / kSpots;
                const Point2 place =
                    pivot + Point2{kBeside * cosine(angle) >> kSineShift, kBeside * sine(angle) >> kSineShift};
                if (inside(place.x, place.y, floor) != 1) continue;
                SCOPED_TRACE(testing::Message() << "at " << place.x << "," << place.y);
                // He walked there, so he stands clear of the arms when the watch begins.
                const auto clear_of_the_arms = [&] {
                    for (const int w : walls_of(door.revolvesector))
                        if (clipinsidebox(place.x, place.y, w, kBodyRadius) != 0) return false;
                    return true;
                };
                ASSERT_TRUE(game_.run_until(clear_of_the_arms));
                posx[0] = place.x;
                posy[0] = place.y;
                cursectnum[0] = static_cast<int16_t>(floor);
                const int32_t standing = posz[0] = sector[floor].floorz - kEyeHeight;
                hvel[0] = 0;
                health[0] = kFullHealth;  // the vat's acid burns whoever stands in it
                for (int tic = 1, turned = 0; turned < kArmsPassing * kQuarterTurn; ++tic) {
                    const Point2 was{posx[0], posy[0]};
                    const int16_t angle_before = door.revolveang;
                    game_.run_frames(1);
                    turned += (angle_before - door.revolveang) & kAngleMask;
                    ASSERT_EQ(game_.exit_status(), std::nullopt) << game_.output();
                    ASSERT_GE(posz[0], standing - kHighestClimb)
                        << "tic " << tic << " at " << posx[0] << "," << posy[0];
                    ASSERT_LE(distance_between(was, {posx[0], posy[0]}), kFarthestPush) << "tic " << tic;
                }
                ++stood_here;
            }
        }
        if (classic_effects.revolvecnt > 0) {
            EXPECT_GT(stood_here, 0) << "map " << map;  // every cross is watched
        }
        stood += stood_here;
    });
    EXPECT_GE(stood, 40);  // round the four crosses of the sewers, the four of the works and the wheel of the park
}

TEST_F(SampleMaps, HoldEveryKindOfActorGunAndMover) {
    std::set<int> walks, tiles, sector_tags;
    int vehicles = 0, hoists = 0;
    for_each_map([&](int) {
        for (const spriterec& body : sprite) {
            if (!body.in_use()) continue;
            tiles.insert(body.picnum);
            if (validext(body.extra)) walks.insert(spriteXT[body.extra].walkpic);
        }
        for (int sectnum = 0; sectnum < numsectors; ++sectnum) sector_tags.insert(sector[sectnum].lotag);
        vehicles += numvehicles;
        hoists += sprelevcnt;
    });

    using sampledata::Actor;
    for (int who = 0; who <= static_cast<int>(Actor::Warden); ++who)
        EXPECT_TRUE(walks.contains(actor_pictures(static_cast<Actor>(who)).walk)) << "actor " << who;
    for (const int tile : {Tile::OrlowItem, Tile::EmpGunItem, Tile::FlamerItem, Tile::BazookaItem, Tile::GloveCharge})
        EXPECT_TRUE(tiles.contains(tile)) << "tile " << tile;
    for (const int tag :
         {SectorTag::CeilingDoor, SectorTag::FloorLiftDoor, SectorTag::SplitDoor, SectorTag::SlidingDoor,
          SectorTag::Warp, SectorTag::Drag, SectorTag::SwingingDoor, SectorTag::RevolvingDoor, SectorTag::SubwayTrack,
          SectorTag::SlidingSplitDoor, SectorTag::Platform, SectorTag::BoxPlatform, SectorTag::Elevator,
          SectorTag::BoxElevator, SectorTag::FloorDoor, SectorTag::DropPlatform})
        EXPECT_TRUE(sector_tags.contains(tag)) << "tag " << tag;
    EXPECT_GT(vehicles, 0);
    EXPECT_GT(hoists, 0);
}

// On level2 the lift stands at its upper stop beside a balcony. Sent down by a player who stands on it 64 in from the
// balcony's rim, where his body overhangs the rim, its roof comes down on him: he is eased onto the rim, never
// thrown across the lift nor left in the air above the shaft, and the walls never hurt him.
TEST_F(SampleMaps, ALiftThatGoesDownFromUnderHimLeavesHimOnTheNearerRim) {
    constexpr int32_t kInFromTheRim = 64;
    constexpr int32_t kBodyWidth =
        2 * kBodyRadius;  // the farthest that getting clear of an edge he overhangs takes him
    newgame("level2.map");
    int lift = 0;
    while (lift < numsectors && sector[lift].lotag != SectorTag::BoxElevator) ++lift;
    ASSERT_LT(lift, numsectors);
    const wallrec* rim = nullptr;
    for (const int wallnum : walls_of(lift)) {
        const int beyond = wall[wallnum].nextsector;
        if (beyond >= 0 && sector[beyond].floorz == sector[lift].floorz) rim = &wall[wallnum];
    }
    ASSERT_NE(rim, nullptr) << "the balcony at the lift's upper stop";
    const int balcony = rim->nextsector;
    const int32_t rim_floor = sector[lift].floorz;
    stand(in_front_of(*rim, kInFromTheRim), in_front_of(*rim, -1000));
    ASSERT_EQ(cursectnum[0], lift);
    const int32_t points = score[0];

    game_.press(kKeySpace);
    int tics = 0;
    for (Point2 was{posx[0], posy[0]}; tics < 90; ++tics) {
        game_.run_ticks(3);
        const Point2 now{posx[0], posy[0]};
        ASSERT_LE(distance_between(was, now), kBodyWidth) << "tic " << tics;
        was = now;
        const int saved = sprite[playersprite[0]].cstat;
        sprite[playersprite[0]].cstat &= ~kSpriteBlocking;
        const ZRange below = getzrange(now.x, now.y, posz[0], cursectnum[0], kBodyRadius, kClipMovement);
        sprite[playersprite[0]].cstat = saved;
        ASSERT_GE(posz[0] + kEyeHeight, below.florz - 256) << "in the air at tic " << tics;
    }
    EXPECT_GT(sector[lift].floorz, rim_floor + 8192) << "it went down";
    EXPECT_EQ(cursectnum[0], balcony);
    EXPECT_EQ(posz[0], rim_floor - kEyeHeight);
    EXPECT_EQ(score[0], points) << "nothing squeezed or crushed him";
}

}  // namespace
