// Saved games: read, and when accepted played and drawn for a while.
//
// A file is far too long to mutate blindly, so the input is a list of changes to a good one: each a place and the two
// bytes to put there. Places count only the bytes near which the file is not uniform.
#include <cstdlib>
#include <map>
#include <random>

#include "common/map_tags.h"
#include "engine/frame/video.h"
#include "fuzz/support/fatal_stop.h"
#include "fuzz/support/fuzz_target.h"
#include "game/app/korclock.h"
#include "game/level/korboard.h"
#include "game/player/korgun.h"
#include "game/save/saved_game.h"
#include "game/ui/korscreen.h"
#include "tests/game/sectors/machinery_maps.h"
#include "tests/game/small_game.h"

namespace {

constexpr int kTics = 12;

Bytes good_file;
std::vector<size_t> places;

void add_actor(Point2 place, int16_t status) {
    const int index = rqinsertsprite(0, status);
    spriterec& body = sprite[index];
    body.x = place.x;
    body.y = place.y;
    body.z = kHallFloor;
    body.cstat = kSpriteBlocking | kSpriteHitscan;
    body.xrepeat = body.yrepeat = 48;
    body.xvel = body.yvel = 8;
    xtrecord& record = spriteXT[mapXT(index)];
    record.actor_class = ActorClass::KorGoon;
    record.hitpoints = 5;
    record.basestat = status;
    record.weapon = kWeaponKralov;
}

void play(int tics) {
    for (int tic = 0; tic < tics; ++tic) {
        const uint16_t actions = tic % 4 == 3 ? kInputUse | kInputMap : kInputFire | Gun::Pistol << kInputGunShift;
        fsyncs[myconnectindex] = {.vel = 60, .angvel = 20, .bits = actions};
        movethings();
        domovethings();
        if (tic % 4 == 0) drawscreen(myconnectindex, kWholeTic / 2);
    }
}

void start_busy_game() {
    MapBuilder map = hall();
    add_one_of_each(map);
    add_sliding_door(map, 0, {-2000, 0}, SectorTag::SlidingSplitDoor);
    put_file("room.map", map.file(6));
    start_game_services();
    setgamemode(0, 320, 200, 8);
    newgame("room.map");

    int32_t y = -1500;
    for (int16_t status : {Status::Guard, Status::Chase, Status::Stroll, Status::Fly})
        add_actor({2000, y += 600}, status);
    set_everything_going();
    play(3);
}

// Unused records repeat, so a byte is dull when it and its neighbours equal those one record earlier, or nearly all
// do, as in the links of free sprites.
bool is_lively(size_t at) {
    constexpr size_t kReach = 44;  // a sprite, and a whole number of every plain field
    if (at < 2 * kReach) return true;
    const auto step = [](size_t to) {
        return load_unaligned<int16_t>(&good_file[to]) - load_unaligned<int16_t>(&good_file[to - kReach]);
    };
    for (size_t near = at - kReach / 2; near < std::min(at + kReach / 2, good_file.size() - 1); near += 2)
        if (step(near) != 0 && step(near) != step(near - 2)) return true;
    return false;
}

// One input is costly, so each should try several places; left to itself the fuzzer would begin with tiny ones.
std::vector<Bytes> scattered_changes() {
    constexpr int kSeeds = 16, kChangesEach = 12;
    std::minstd_rand random;
    std::vector<Bytes> seeds(kSeeds, Bytes(4 * kChangesEach));
    for (Bytes& seed : seeds) std::ranges::generate(seed, [&] { return static_cast<uint8_t>(random()); });
    return seeds;
}

// The changes are made in place and undone: a copy of the file would take longer than reading it.
std::unique_ptr<SavedGame> read_with_changes(ByteSpan input) {
    std::map<size_t, uint16_t> originals;
    for (ByteReader changes(input); changes.remaining() >= 4;) {
        const size_t place = places[changes.read<uint16_t>() % places.size()];
        originals.try_emplace(place, load_unaligned<uint16_t>(&good_file[place]));
        store_unaligned(&good_file[place], changes.read<uint16_t>());
    }
    std::unique_ptr<SavedGame> saved = read_saved_game(good_file);
    for (const auto& [place, value] : originals) store_unaligned(&good_file[place], value);
    return saved;
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    static const SmallGame data;  // only for its files
    setenv("SDL_AUDIODRIVER", "none", 1);
    start_busy_game();
    good_file = write_saved_game("FUZZ");
    for (size_t at = 0; at + 1 < good_file.size(); at += 2)
        if (is_lively(at)) places.push_back(at);
    return scattered_changes();
}

void fuzz_one(ByteSpan input) {
    const std::unique_ptr<SavedGame> saved = read_with_changes(input);
    if (!saved) return;
    try {
        restore_saved_game(*saved);
        play(kTics);
    } catch (const FatalStop&) {
        movefifoplc = movefifoend;
    }
}
