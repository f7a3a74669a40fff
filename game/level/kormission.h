// The campaign: seven missions, each won by killing its lord and rewarded with his symbol; the matrix, where the
// symbols are laid on their altars; and the final map, which the seventh of them opens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"

inline constexpr int kSymbolCount = 7;  // one for each of missions 0..6
inline constexpr int kMatrixMission = 7;
inline constexpr int kLoadingMission = 8;  // only a backdrop for the load menu
inline constexpr int kFinalMission = 9;

constexpr bool is_lord_mission(int number) {
    return number >= 0 && number < kSymbolCount;
}

enum class Finale : int32_t { NotYet, JustEarned, Pending, Reached };

using PerSymbol = std::array<int16_t, kSymbolCount>;

extern int32_t mission;
extern PerSymbol symbols;           // nonzero when the symbol is held
extern PerSymbol symbolsdeposited;  // nonzero when it lies on its altar
extern Finale allsymsdeposited;
extern bool killedsonny;  // the lord of the final map is dead

// How the present mission is going.
extern int8_t numlives;  // lives lost
extern int32_t civillianskilled;
extern bool mission_accomplished;

// False for the missions that have no symbol.
bool holds_symbol(int mission_number);

// The map on which the present mission begins.
const char* mission_start_map();

// Clears the three values above, and `gameover`.
void clear_mission_outcome();

// Play the present mission's films, if it has any.
void briefing();
void debriefing();

// Counts a death. True when that loses the mission.
bool missionfailed();

// An actor has been killed, which may win the mission.
void missionaccomplished(int spritenum);

// The use key at an altar.
void depositsymbol(int player);

// The mission block of a saved game.
struct MissionState {
    PerSymbol symbols, symbolsdeposited;
    int32_t difficulty, currentmapno, mission;
    int8_t numlives;
    bool mission_accomplished;
    int32_t civillianskilled;
    bool generalplay, singlemapmode;
    Finale allsymsdeposited;
    int32_t killedsonny;
};

void korsavemissioninfo(ByteWriter& writer);

// Reads and checks the block, changing nothing in the game; none when it is short or makes no sense.
std::optional<MissionState> read_mission_state(ByteReader& reader);

// Restores it, and starts the mission's song.
void korloadmissioninfo(const MissionState& state);

// Plays the song of any one of the lords' missions.
void start_practice_song();
