// One game tic in a busy level: 200 actors after the player, and 50 sectors on the move. And one tic of a player
// squeezed where there is no room for him at all, which the search for room weighs in full every tic.
#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "bench/support/scenes.h"
#include "common/map_statuses.h"
#include "common/map_tags.h"
#include "engine/art/tiles.h"
#include "engine/world/records.h"
#include "engine/world/sprite_lists.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/doors.h"
#include "game/sectors/kortag.h"
#include "tools/sampledata/kit/map_builder.h"

namespace {

constexpr int kRoomsPerSide = 10;
constexpr int32_t kRoomSize = 2000;  // which puts the whole level within an actor's notice
constexpr int kActorsPerRoom = 2;
constexpr int kTicsPerRound = 400;  // from the level's start, before the actors have all gathered round the player

constexpr int16_t kBehaviours[] = {Status::Chase, Status::Stalk, Status::Stroll, Status::Guard, Status::Fly};

// Every other room has a lift in its corner.
sampledata::MapBuilder busy_level() {
    sampledata::MapBuilder map;
    for (int number = 0; number < kRoomsPerSide * kRoomsPerSide; ++number) {
        const int32_t x = number % kRoomsPerSide * kRoomSize;
        const int32_t y = number / kRoomsPerSide * kRoomSize;
        const int room = map.add_room(sampledata::rectangle(x, y, x + kRoomSize, y + kRoomSize));
        if (number % 2 == 0) {
            const int lift =
                map.add_island(room, sampledata::rectangle(x + 100, y + 100, x + 500, y + 500), {.floorz = 0});
            map.room(lift).lotag = SectorTag::Elevator;
        }
        for (int actor = 0; actor < kActorsPerRoom; ++actor)
            map.add_sprite({x + 800 + 700 * actor, y + 1400}, Tile::ThugWalk);
    }
    map.set_start({kRoomsPerSide * kRoomSize / 2 + 1000, kRoomsPerSide * kRoomSize / 2 + 700}, 0);
    return map;
}

void bring_to_life(int index) {
    const int16_t behaviour = kBehaviours[index % std::size(kBehaviours)];
    sprite[index].cstat = kSpriteBlocking | kSpriteHitscan;
    sprite[index].xvel = sprite[index].yvel = 4;
    changespritestat(index, behaviour);

    // Without pictures for attacking, standing or squatting, none of them ever stops.
    xtrecord& record = spriteXT[mapXT(index)];
    record.hitpoints = 100;
    record.basestat = behaviour;
    record.basepic = record.walkpic = record.runpic = Tile::ThugWalk;
}

// With its sprites brought to life as actors, or left standing as they are.
enum class Sprites { Alive, Still };

// One player, whom nothing hurts, so that every round plays the same; the thugs' tile given a size to collide with.
void prepare_game() {
    tilesizx[Tile::ThugWalk] = tilesizy[Tile::ThugWalk] = 64;
    initsingleplayers();
    toggles[kToggleInvulnerable] = 1;
}

MapStart start_level(const sampledata::MapBuilder& map, Sprites sprites) {
    playersprite[0] = -1;
    spriteXT.fill({});
    const MapStart start = map.install();
    prepare_classic_effects();
    korpreptags();
    if (sprites == Sprites::Alive)
        for (int index = 0; index < map.sprite_count(); ++index) bring_to_life(index);

    posx[0] = start.x;
    posy[0] = start.y;
    posz[0] = start.z;
    cursectnum[0] = start.sectnum;
    waterfountainwall[0] = -1;
    initplayersprite(0);
    return start;
}

void tic(benchmark::State& state) {
    const sampledata::MapBuilder map = busy_level();
    prepare_game();

    for (auto _ : state) {
        state.PauseTiming();
        start_level(map, Sprites::Alive);
        state.ResumeTiming();
        for (int count = 0; count < kTicsPerRound; ++count) {
            for (doorrecord& lift : std::span(doortype).first(numdoors))
                if (lift.state != DoorState::Opening && lift.state != DoorState::Closing) toggle_door(lift);
            movethings();
            domovethings();
        }
    }
}
BENCHMARK(tic);

const Ratio kTic{"tic", "tic", kFillYardstick, 0.5, 1.0 / kTicsPerRound};

// A closet narrower than he is in the middle of a yard crowded with 112 crates too high to climb, 100 apart, which
// is narrower than he is too; a blocking post stands by 13 of them. The closet's doorway, narrower than he is, leads
// through a passage to the gap beside the nearest crates, so that the search weighs the yard and every crate, all
// within its reach, and finds room nowhere: the open yard begins beyond it.
sampledata::MapBuilder crowded_closet() {
    constexpr int kCratesPerSide = 11;
    constexpr int kFirstInner = 4, kLastInner = 6;  // the rows and columns of the closet's square
    constexpr int32_t kCrate = 96, kPitch = kCrate + 100, kHalf = kCratesPerSide * kPitch / 2;
    constexpr sampledata::RoomLook kGround{.ceilingz = -65536, .floorz = 8192};
    sampledata::MapBuilder map;
    const int yard = map.add_room(sampledata::rectangle(-8192, -8192, 8192, 8192), kGround);
    const auto corner = [&](int column) { return column * kPitch - kHalf; };
    const int32_t inner_end = corner(kLastInner) + kCrate;
    map.add_hole(yard, sampledata::rectangle(corner(kFirstInner), corner(kFirstInner), inner_end, inner_end));
    const int32_t centre = corner((kFirstInner + kLastInner) / 2) + kCrate / 2;
    const Point2 middle{centre, centre};
    map.add_room(sampledata::rectangle(middle.x - 50, middle.y - 60, middle.x + 50, middle.y + 60), kGround);
    map.add_room(sampledata::rectangle(middle.x + 50, middle.y - 40, inner_end, middle.y + 40), kGround);
    map.set_start(middle, 0);
    for (int number = 0; number < kCratesPerSide * kCratesPerSide; ++number) {
        const int column = number % kCratesPerSide, row = number / kCratesPerSide;
        if (column >= kFirstInner && column <= kLastInner && row >= kFirstInner && row <= kLastInner) continue;
        const int32_t x = corner(column), y = corner(row);
        map.add_island(yard, sampledata::rectangle(x, y, x + kCrate, y + kCrate),
                       {.ceilingz = -65536, .floorz = -8192});
        if (number % 9 == 0) {
            spriterec& post = map.add_sprite({x - 50, y - 50}, Tile::ThugWalk);
            post.cstat = kSpriteBlocking;
            post.yrepeat = 255;
        }
    }
    return map;
}

void tic_squeezed(benchmark::State& state) {
    const sampledata::MapBuilder map = crowded_closet();
    prepare_game();
    const MapStart start = start_level(map, Sprites::Still);
    bool has_doorway = false;
    for (const int wallnum : walls_of(start.sectnum)) has_doorway = has_doorway || wall[wallnum].nextsector >= 0;
    if (!has_doorway) state.SkipWithError("the closet has no doorway");

    for (auto _ : state) {
        movethings();
        domovethings();
    }
    if (posx[0] != start.x || posy[0] != start.y) state.SkipWithError("he found room");
}
BENCHMARK(tic_squeezed);

const Ratio kTicSqueezed{"tic_squeezed", "tic_squeezed", kFillYardstick, 0.5};

}  // namespace
