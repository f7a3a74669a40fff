// The arena, and its taps on the game's sounds and messages.
#include "tests/game/arena.h"

#include <algorithm>
#include <cstdarg>

#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/world/sectors.h"
#include "game/actors/korstat.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/level/koranimate.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/player/korgun.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/kortag.h"
#include "game/ui/kormenu.h"

namespace {

// The taps below are free functions and can reach the arena only through this pointer. It is null
// when no arena exists, and then they just pass the call on. There is room for one arena at a
// time.
Arena* current = nullptr;

// The search starts from sector 0. Callers use the result as an index at once, so the place must
// lie inside the map.
int16_t sector_at(Point2 place) {
    int16_t sectnum = 0;
    updatesector(place.x, place.y, sectnum);
    return sectnum;
}

// The fills come first, or they would wipe out the exceptions after them.
void size_tiles() {
    tilesizx.fill(64);
    tilesizy.fill(64);
    tilesizy[Tile::PlayerWalk] = 128;  // enemies shoot at eye height, which his sprite must reach
    tilesizy[Tile::TossGauge] = tilesizy[Tile::PistolClip] = 8;
    for (const int tile : {kThug.death, Tile::Splash, Tile::BloodSpurt}) picanm[tile].bits = kAnimationFrames;
}

}  // namespace

// The linker sends the game's calls here (--wrap), and from here on to the real functions.
int real_playsound(int, int32_t, int32_t, int, uint16_t) asm("__real__Z9playsoundiiiit");
// The labels are mangled names, which spell out the parameter types. Changing the signature of
// playsound or showmessage means changing these and the linker's option too, or the tap no longer
// connects.
int tapped_playsound(int, int32_t, int32_t, int, uint16_t) asm("__wrap__Z9playsoundiiiit");
void real_showmessage(const char*, ...) asm("__real__Z11showmessagePKcz");
void tapped_showmessage(const char*, ...) asm("__wrap__Z11showmessagePKcz");

int tapped_playsound(int sample, int32_t x, int32_t y, int loops, uint16_t flags) {
    if (current) {
        current->sounds.push_back(sample);
        // Noted before the real function runs, so a call counts whatever comes of it.
        current->plays.push_back({sample, x, y, loops, flags});
    }
    return real_playsound(sample, x, y, loops, flags);
}

void tapped_showmessage(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = vformat_text(format, arguments);
    va_end(arguments);
    if (current) current->message = text;
    // The finished text goes through "%s", since a percent sign in it would otherwise be read as a
    // format again.
    real_showmessage("%s", text.c_str());
}

std::vector<int> all_with_status(int status) {
    std::vector<int> found;
    for (const int index : sprites_with_status(status)) found.push_back(index);
    return found;
}

// The mission is saved before anything here changes it, for the destructor to put back. The old
// sprites and status lists are cleared before the map is installed, and the effects and tags are
// prepared after, as they work on the installed map.
Arena::Arena(const MapBuilder& map) {
    current = this;
    ByteWriter saved;
    korsavemissioninfo(saved);
    mission_before = saved.bytes();
    size_tiles();
    // As a game loaded at the start of a mission, from the menu, which then closes.
    korloadmissioninfo({.difficulty = kDifficultyMedium});
    clear_mission_outcome();
    initmenu();
    initsingleplayers();
    clear_tic_state();
    boardfilename = "arena.map";
    goreflag = true;
    randomseed = kLevelRandomSeed;
    animatecnt = score[0] = 0;
    waterfountainwall[0] = -1;

    spriteXT.fill({});
    clear_pickup();
    reset_status_lists();
    const MapStart start = map.install();
    prepare_classic_effects();
    korpreptags();

    // An index left from an earlier arena would make put_player move a sprite that is no longer
    // the player's. The new sprite is made once the position is known.
    playersprite[0] = -1;
    bring_to_rest(0);
    put_player({start.x, start.y}, start.ang);
    initplayersprite(0);
    select_gun(Gun::Pistol);
}

// The pointer is cleared first, so nothing that the restoring sets off is recorded in a dying
// arena.
Arena::~Arena() {
    current = nullptr;
    ByteReader saved(mission_before);
    if (const std::optional<MissionState> mission = read_mission_state(saved)) korloadmissioninfo(*mission);
    initmenu();
}

// Replaces the whole input word, so keys held through input.bits are let go; set them after
// choosing the gun.
void Arena::select_gun(int gun) {
    input.bits = gun << kInputGunShift;
    if (fireseq[0] == 0) lastgun[0] = gun;
    lastchaingun[0] = lockclock - 100;  // it has been down for a while
}

void Arena::run(int tics) {
    for (; tics > 0; --tics) {
        // Copied afresh for each tic, so the input stays held until the test changes it.
        fsyncs[0] = input;
        movethings();
        domovethings();
    }
}

// Asks only after a tic has run, so a condition that already holds gives 1, not 0. The answer is
// -1 when the limit runs out.
int Arena::run_until(const std::function<bool()>& done, int limit) {
    for (int tics = 1; tics <= limit; ++tics) {
        run();
        if (done()) return tics;
    }
    return -1;
}

void Arena::put_player(Point2 place, int angle) {
    posx[0] = place.x;
    posy[0] = place.y;
    // The old sector is set as well, so the move does not look like walking into a new one.
    // Heights grow downwards, hence the minus for the eyes above the floor.
    cursectnum[0] = ocursectnum[0] = sector_at(place);
    posz[0] = sector[cursectnum[0]].floorz - kEyeHeight;
    ang[0] = angle;
    if (playersprite[0] >= 0) place_player_sprite(0);
}

// Unlike put_player alone, this keeps the sector that was left as the old one, so that
// kornewsector sees a crossing.
void Arena::enter(Point2 place) {
    const int16_t left = cursectnum[0];
    put_player(place, ang[0]);
    ocursectnum[0] = left;
    kornewsector(0);
}

int Arena::add(Point2 place, int tile, int status) {
    const int index = rqinsertsprite(sector_at(place), status);
    spriterec& body = sprite[index];
    body.x = place.x;
    body.y = place.y;
    body.z = sector[body.sectnum].floorz;
    body.picnum = tile;
    body.xrepeat = body.yrepeat = 48;
    return index;
}

int Arena::add_actor(Point2 place, int status) {
    const int index = add(place, kThug.walk, status);
    sprite[index].cstat = kSpriteBlocking | kSpriteHitscan;
    sprite[index].ang = kHalfTurn;

    // The record is found through mapXT, not by the sprite's own number.
    xtrecord& record = spriteXT[mapXT(index)];
    record.actor_class = ActorClass::KorGoon;
    record.hitpoints = 30;
    record.basestat = status;
    record.basepic = record.walkpic = record.runpic = kThug.walk;
    record.standpic = kThug.stand;
    record.attackpic = kThug.attack;
    record.painpic = kThug.pain;
    record.deathpic = kThug.death;
    record.squatpic = kSquatTile;
    return index;
}

int Arena::times_played(int sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}
