// The sample data's audio: the files "sounds" and "songs".
#pragma once

#include <vector>

#include "engine/base/bytes.h"

namespace sampledata {

// Background loops, for the sound sprites of levels. The game itself plays none of these numbers.
namespace Ambience {
inline constexpr int16_t MachineHum = 1;
inline constexpr int16_t Wind = 2;
inline constexpr int16_t Drips = 3;
inline constexpr int16_t Computers = 4;
inline constexpr int16_t Traffic = 5;
inline constexpr int16_t Alarm = 6;
inline constexpr int16_t Stream = 7;
inline constexpr int16_t Fan = 8;
inline constexpr int16_t Steam = 9;
inline constexpr int16_t Drone = 10;
}  // namespace Ambience

// Every sample that the game can ask for: unsigned 8-bit mono at 11025 Hz.
Bytes sound_bank();

// A song for the mission menu, one for the subway and one for each mission.
Bytes song_bank();

// Lays items out in the form that both banks have. An empty item is a number that is not in use.
Bytes bank_file(const std::vector<Bytes>& items);

}  // namespace sampledata
