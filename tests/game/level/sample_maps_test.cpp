// The generated maps, as the game loads them, against what the game takes for granted.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/art/tiles.h"
#include "engine/world/map_file.h"
#include "engine/world/sectors.h"
#include "game/app/korclock.h"
#include "game/level/korboard.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/level/tags.h"
#include "game/level/tiles.h"
#include "game/player/korplayer.h"
#include "game/sectors/doors.h"
#include "game/sectors/operate.h"
#include "game/sectors/sprite_elevators.h"
#include "game/sectors/vehicles.h"
#include "tests/support/autopilot/route.h"
#include "tests/support/scripted/scripted_program.h"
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
        game_.use_sample_data();
        put_file("korvax.ini", bytes_of("forcesetup = 0\nxdim = 320\nydim = 200\nbpp = 8\nscreensize = 57\n"));
        game_.start();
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

    ScriptedProgram game_{{.ticks_per_frame = 3}};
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

TEST_F(SampleMaps, ANewcomerIsSafeWhileHeLooksRound) {
    for_each_map([&](int) {
        game_.run_ticks(3 * 120);
        EXPECT_EQ(health[0], kFullHealth);
    });
}

// Stands the player in a room, just inside its first wall.
void board(int sectnum) {
    const wallrec& side = wall[sector[sectnum].wallptr];
    const Point2 along = wall_vector(side);
    const double inward = 300 / distance_between({}, along);
    posx[0] = side.x + along.x / 2 - static_cast<int32_t>(along.y * inward);
    posy[0] = side.y + along.y / 2 + static_cast<int32_t>(along.x * inward);
    posz[0] += sector[sectnum].floorz - sector[cursectnum[0]].floorz;
    cursectnum[0] = sectnum;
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
        board(sectnum);
        const Point2 start{posx[0], posy[0]};
        game_.run_ticks(5 * 120);  // round the tram's first bend, but not yet off the belt's end
        EXPECT_GT(distance_between(start, {posx[0], posy[0]}), 1024);
        EXPECT_EQ(cursectnum[0], sectnum);
    }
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
    using namespace SectorTag;
    for (const int tag :
         {CeilingDoor, FloorLiftDoor, SplitDoor, SlidingDoor, Warp, Drag, SwingingDoor, RevolvingDoor, SubwayTrack,
          SlidingSplitDoor, Platform, BoxPlatform, Elevator, BoxElevator, FloorDoor, DropPlatform})
        EXPECT_TRUE(sector_tags.contains(tag)) << "tag " << tag;
    EXPECT_GT(vehicles, 0);
    EXPECT_GT(hoists, 0);
}

}  // namespace
