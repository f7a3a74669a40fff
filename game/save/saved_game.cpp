// The layout of a saved game.
#include "game/save/saved_game.h"

#include "engine/art/palette.h"
#include "engine/base/text.h"
#include "engine/platform/timer.h"
#include "engine/scene/sky.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "engine/world/record_fields.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "game/level/korsprite.h"
#include "game/save/korsave.h"
#include "game/save/saved_animations.h"
#include "game/save/validity.h"

namespace {

// The file has room for two angles and a pivot for each rider of a revolving door, which the game does not use.
constexpr size_t kRiderFieldsSize = kMaxPlayers * 12;

// ---- The stretches that are plain variables. `io` is a Writer or a StagedValues::Reader.

void connection_fields(auto& io) {
    // stored_as fixes the width in the file at 16 bits, whatever the type of the variable.
    io(stored_as<int16_t>(numplayers), stored_as<int16_t>(myconnectindex), stored_as<int16_t>(connecthead));
    // Goes element by element, so each successor is staged under its own address. The checks
    // therefore look up connectpoint2[player], and could not look up the array as a whole.
    for (int player = 0; player < kSavedConnections; ++player) io(connectpoint2[player]);
}

// One list serves both directions: a Writer stores the variables, a StagedValues::Reader fills
// copies of them. The order here is the order in the file, so adding, moving or retyping a
// variable changes the format.
void player_fields(auto& io) {
    io(posx, posy, posz, horiz, zoom, hvel, ang, cursectnum, ocursectnum, playersprite);
    io(deaths, lastchaingun, health, score, saywatchit, numbombs);
    // Written, but skipped on reading, so the player's present screen size outlives a load.
    io.ignored(screensize);
    io(oflags, dimensionmode, revolvedoorstat);
    io.pad(kRiderFieldsSize);
}

void sprite_fields(auto& io) {
    // Passed as whole arrays, which lets the checks look each up by its name and walk the lists
    // before any of it reaches the game.
    io(sprite, headspritesect, prevspritesect, nextspritesect, headspritestat, prevspritestat, nextspritestat);
}

// Two sets of input records, interleaved: each field of all the current ones, then of all those last sent.
void sync_fields(auto& io, std::span<SyncRecord> current, std::span<SyncRecord> sent) {
    // Takes a pointer to a member and passes that one field of every record, so each call below
    // adds one column to the file.
    const auto column = [&](auto member) {
        for (SyncRecord& record : current) io(record.*member);
        for (SyncRecord& record : sent) io(record.*member);
    };
    column(&SyncRecord::vel);
    column(&SyncRecord::svel);
    column(&SyncRecord::angvel);
    column(&SyncRecord::horizvel);
    column(&SyncRecord::bits);
}

void input_fields(auto& io) {
    io(vel, svel, angvel, horizvel);
    io(locselectedgun);
    // With spans of one record the order becomes loc.vel, oloc.vel, loc.svel, oloc.svel and so on.
    sync_fields(io, {&loc, 1}, {&oloc, 1});
    io(locselectedgun2);
    sync_fields(io, {&loc2, 1}, {&oloc2, 1});
    sync_fields(io, syncs, osyncs);
    io(screenpeek, oldmousebstatus, brightness, neartagsector, neartagwall, neartagsprite);
    io(lockclock, neartagdist, neartaghitdist, masterslavetexttime);
}

void surroundings_fields(auto& io) {
    io(waterfountainwall, waterfountaincnt, slimesoundcnt);
}

void engine_fields(auto& io) {
    // Skipped on reading; restore_saved_game sets it from lockclock, which input_fields brings
    // back.
    io.ignored(totalclock);
    io(numframes, randomseed, numpalookups, visibility, parallaxtype, parallaxyoffs, pskyoff, pskybits);
    io(show2dsector.bytes, show2dwall.bytes, show2dsprite.bytes, automapping);
}

void belongings_fields(auto& io) {
    io(invredcards, invbluecards, invaccutrak);
}

// ---- The rest

struct Writer : ByteWriter {
    // Matches Reader::ignored, which skips as many bytes as the value has, so the value must still
    // be written.
    void ignored(const auto& value) { (*this)(value); }
};

template <class Record>
void read_counted(ByteReader& in, std::vector<Record>& records, int capacity) {
    const int count = in.read<int16_t>();
    // Checked before the resize, so a damaged count cannot size the vector. A negative count
    // fails, zero gives an empty vector, and capacity itself is allowed.
    if (!is_index(count, capacity + 1)) return in.fail();
    records.resize(count);
    in(records);
}

// Keeps a block that has been read and checked, or else fails the reader.
template <class Block>
void keep(ByteReader& in, Block& place, std::optional<Block> block) {
    // Failing does not end the reading: the later stretches are still tried, and read_saved_game
    // asks once, at the end, whether the reader is ok.
    if (!block) return in.fail();
    place = std::move(*block);
}

}  // namespace

// The calls must stay in step with those in read_saved_game, as nothing in the file marks where a
// stretch begins. Each count goes ahead of its records, as read_counted expects, and only the
// sectors and walls in use are written.
Bytes write_saved_game(std::string_view name) {
    Writer out;
    out.text(name, kSlotNameSize);
    out.text(boardfilename, kMapNameSize);
    connection_fields(out);
    player_fields(out);
    out(numsectors, std::span(sector).first(numsectors));
    out(numwalls, std::span(wall).first(numwalls));
    sprite_fields(out);
    input_fields(out);
    save_classic_effects(out);
    surroundings_fields(out);
    save_animations(out);
    engine_fields(out);
    belongings_fields(out);
    korgunsave(out);
    kortagsave(out);
    korstatsave(out);
    korsavemissioninfo(out);
    return out.release();
}

std::unique_ptr<SavedGame> read_saved_game(ByteSpan file, std::string* why) {
    auto saved = std::make_unique<SavedGame>();
    ByteReader in(file);
    // Draws on the same reader as the direct calls on `in`, so the two kinds can alternate and
    // each goes on where the last one stopped.
    StagedValues::Reader staged = saved->values.reading(in);

    saved->name = in.text(kSlotNameSize);
    saved->map = in.text(kMapNameSize);
    connection_fields(staged);
    player_fields(staged);
    read_counted(in, saved->sectors, kMaxSectors);
    read_counted(in, saved->walls, kMaxWalls);
    sprite_fields(staged);
    input_fields(staged);
    // world() takes its limits from the sizes of the two vectors, so sectors and walls must have
    // been read by now.
    keep(in, saved->classic_effects, read_classic_effects(in, saved->world()));
    surroundings_fields(staged);
    keep(in, saved->animations, read_animations(in, saved->world()));
    engine_fields(staged);
    belongings_fields(staged);
    keep(in, saved->guns, read_gun_state(in));
    keep(in, saved->tags, read_tag_state(in, saved->world()));
    read_image(in, saved->extensions);
    keep(in, saved->mission, read_mission_state(in));

    // Bytes left over mean that some count was damaged.
    std::string trouble;
    // The order matters. The staged values can be relied on to be complete only when the reader is
    // ok, so is_playable comes after that test; has_map comes before it, so that a missing map is
    // named and not reported as damage.
    if (!in.ok()) {
        trouble = "it is cut short or damaged";
    } else if (in.remaining() != 0) {
        trouble = "it is damaged";
    } else if (!has_map(*saved)) {
        trouble = saved->map.empty() ? "it names no map" : format_text("map %s is missing", saved->map.c_str());
    } else if (!is_playable(*saved)) {
        trouble = "it is damaged";
    }
    if (trouble.empty()) return saved;
    if (why) *why = trouble;
    return nullptr;
}

void restore_saved_game(const SavedGame& saved) {
    // Must come first: it starts the map anew, and after the lines below it would undo what they
    // restore.
    newgame(saved.map);

    numsectors = static_cast<int16_t>(saved.sectors.size());
    numwalls = static_cast<int16_t>(saved.walls.size());
    std::ranges::copy(saved.sectors, sector.begin());
    std::ranges::copy(saved.walls, wall.begin());
    // Puts all the staged variables in force at once. The lines at the end need it done, since
    // they use the restored players and lockclock.
    saved.values.apply();
    restore_classic_effects(saved.classic_effects);
    animatecnt = static_cast<int32_t>(saved.animations.size());
    std::ranges::copy(saved.animations, animations.begin());
    korgunload(saved.guns);
    kortagload(saved.tags);
    korstatload(saved.extensions);
    korloadmissioninfo(saved.mission);

    for (int player : connected_players()) initplayersprite(player);
    // The three clocks start level, so the time between saving and loading does not count as time
    // played. A game saved at lockclock 1200 goes on with all three at 1200.
    totalclock = ototalclock = lockclock;
}
