// The missions, and the rules for winning and losing them.
#include "game/level/kormission.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/text.h"
#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/media/korfilm.h"
#include "game/media/korsong.h"
#include "game/player/korplayer.h"

// Keeps the state of the campaign and decides when a mission ends. Deaths of actors arrive through
// missionaccomplished, deaths of the player through missionfailed, and symbols laid on altars
// through depositsymbol; each may raise `gameover`, and debriefing then picks its film from the
// outcome and the civilians killed. The table of missions ties a mission number to its map, films,
// lord and altar. The same globals are copied to and from one block for saved games, which is
// checked before it is allowed to replace them.
int32_t mission = 0;
PerSymbol symbols, symbolsdeposited;
Finale allsymsdeposited = Finale::NotYet;
bool killedsonny = false;
int8_t numlives = 0;
int32_t civillianskilled = 0;
bool mission_accomplished = false;

// The order here is the order of the values in a saved game, and it differs from the order in the
// struct. Moving one makes existing saves unreadable.
void fields(auto& io, MissionState& state) {
    io(state.symbols, state.symbolsdeposited, state.difficulty, state.currentmapno, state.mission);
    io(state.numlives, state.mission_accomplished, state.civillianskilled, state.generalplay, state.singlemapmode);
    io(state.allsymsdeposited, state.killedsonny);
}

namespace {

struct Mission {
    const char* start_map;
    const char* films = nullptr;   // the stem of their names
    uint16_t lord_death_tile = 0;  // lords are told apart by nothing else
    int16_t altar_tile = 0;        // while empty; the next tile shows the symbol on it
};

// The index is the mission number, so the order must agree with the constants: 0 to 6 are the
// lords' missions, then the matrix, the load menu and the final map.
constexpr Mission kMissions[] = {
    {"subway0.map", "dollar", 2550, 3600},
    {"subway0.map", "dimarco", 1933, 3604},
    {"subway1.map", "rossi", 2850, 3608},
    {"subway1.map", "lowell", 1791, 3612},
    {"subway2.map", "sonny", 2978, 3592},
    {"subway2.map", "connor", 2165, 3596},
    {"subway3.map", "janus", 2662, 3616},
    {"matrix.map"},
    {"load.map"},
    {"final1.map", nullptr, 2910},
};

// The digit that ends a film's name.
enum class Film { Briefing = 1, Won, WonWithCiviliansKilled, Lost, LostWithCiviliansKilled };

void play_mission_film(Film film) {
    // The entries beyond the lords' missions have no stem to build a name from. For mission 2,
    // Film::Won gives "rossi2".
    if (!is_lord_mission(mission)) return;
    smkplayseq(format_text("%s%d", kMissions[mission].films, static_cast<int>(film)).c_str());
}

int lives_per_mission() {
    if (difficulty <= kDifficultyEasy) return 6;
    return difficulty == kDifficultyMedium ? 4 : 2;
}

void end_mission(bool won) {
    mission_accomplished = won;
    gameover = true;
}

// Any lord counts, whichever mission is being played.
void reward_for_lord(uint16_t death_tile) {
    // Only the first seven entries are searched. The matrix and the load menu have 0 as their lord
    // tile, which must not count as a match.
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        if (death_tile != kMissions[symbol].lord_death_tile) continue;
        symbols[symbol] = 1;
        end_mission(true);
    }
    // The last lord has no symbol to give, so he is handled apart from the loop.
    if (death_tile == kMissions[kFinalMission].lord_death_tile) {
        killedsonny = true;
        end_mission(true);
    }
}

// Pairs each field of the block with the global that it keeps, for copying either way.
void pair_with_globals(auto& state, auto&& copy) {
    copy(state.symbols, symbols);
    copy(state.symbolsdeposited, symbolsdeposited);
    copy(state.difficulty, difficulty);
    copy(state.currentmapno, currentmapno);
    copy(state.mission, mission);
    copy(state.numlives, numlives);
    copy(state.mission_accomplished, mission_accomplished);
    copy(state.civillianskilled, civillianskilled);
    copy(state.generalplay, generalplay);
    copy(state.singlemapmode, singlemapmode);
    copy(state.allsymsdeposited, allsymsdeposited);
    // A whole number in the block but a bool in the game: any nonzero value loads as true.
    copy(state.killedsonny, killedsonny);
}

}  // namespace

bool holds_symbol(int mission_number) {
    // The range test comes first because the number may be a sector's hitag, which can hold
    // anything; without it the lookup could run past the seven symbols.
    return is_lord_mission(mission_number) && symbols[mission_number] != 0;
}

const char* mission_start_map() {
    return kMissions[mission].start_map;
}

void clear_mission_outcome() {
    gameover = mission_accomplished = false;
    numlives = 0;
    civillianskilled = 0;
}

void briefing() {
    play_mission_film(Film::Briefing);
}

void debriefing() {
    if (mission_accomplished) {
        play_mission_film(civillianskilled ? Film::WonWithCiviliansKilled : Film::Won);
    } else {
        play_mission_film(civillianskilled ? Film::LostWithCiviliansKilled : Film::Lost);
    }
}

bool missionfailed() {
    // The order matters: in a network game the test stops before the increment, so deaths there
    // are not counted. On medium, with four lives, the third death leaves play running and the
    // fourth loses the mission.
    if (is_network_game() || ++numlives < lives_per_mission()) return false;
    end_mission(false);
    return true;
}

void missionaccomplished(int spritenum) {
    const xtrecord* actor = extension_of(sprite[spritenum]);
    if (is_network_game() || !actor) return;
    if (actor->actor_class == ActorClass::Civilian) ++civillianskilled;
    // Lords are recognised by their death picture, so changing deathpic on a lord's record also
    // changes what his death wins.
    if (actor->actor_class == ActorClass::KorLord) reward_for_lord(actor->deathpic);
}

void depositsymbol(int player) {
    // The hitag of an altar's sector is the number of the mission whose symbol belongs there.
    const int symbol = sector[cursectnum[player]].hitag;
    if (!holds_symbol(symbol)) return;

    const auto altar = std::ranges::find(sprite, kMissions[symbol].altar_tile, &spriterec::picnum);
    // Steps to the picture with the symbol on it, for example from 3600 to 3601. A second use then
    // finds no empty altar and changes no picture.
    if (altar != sprite.end()) ++altar->picnum;
    symbolsdeposited[symbol] = 1;
    // No zero left means that all seven are laid. This ends play in the matrix without touching
    // mission_accomplished.
    if (std::ranges::count(symbolsdeposited, 0) == 0) {
        allsymsdeposited = Finale::JustEarned;
        gameover = true;
    }
}

void korsavemissioninfo(ByteWriter& writer) {
    MissionState state;
    pair_with_globals(state, [](auto& saved, const auto& live) { saved = live; });
    writer(state);
}

std::optional<MissionState> read_mission_state(ByteReader& reader) {
    const auto state = reader.read<MissionState>();
    // `mission` is later used as an index into kMissions, and an enum read from a file can hold
    // any number, so both are held to their ranges here.
    const bool valid = state.mission >= 0 && state.mission <= kFinalMission && is_map_number(state.currentmapno) &&
                       state.allsymsdeposited >= Finale::NotYet && state.allsymsdeposited <= Finale::Reached;
    return reader.ok() && valid ? std::optional(state) : std::nullopt;
}

void korloadmissioninfo(const MissionState& state) {
    musicfade();
    // Must come before the choice of song, since both `generalplay` and `mission` are among the
    // values it restores.
    pair_with_globals(state, [](const auto& saved, auto& live) { live = saved; });

    if (generalplay) {
        start_practice_song();
    } else {
        startmusic(mission);
    }
}

// The game's own random numbers are kept for the world, whose tics must be repeatable.
void start_practice_song() {
    startmusic(std::rand() % kSymbolCount);
}
