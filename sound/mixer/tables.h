// The mixer's arithmetic that is worked out in advance: volume, panning and pitch.
#pragma once

#include <array>
#include <cstdint>

#include "sound/types.h"

// What each value of an unsigned source byte adds to an output sample, at one of 64 volumes.
using VolumeRow = std::array<int16_t, 256>;

inline constexpr int MV_MaxVolume = 63;  // the loudest row
inline constexpr int kSilentRow = 0;     // all zeros

extern std::array<VolumeRow, MV_MaxVolume + 1> MV_VolumeTable;

// Fills one row for a master volume (0..255) and the output's sample size.
void MV_CreateVolumeTable(int row, int total_volume, int output_bits);

// The row for a level of 0..255; other levels are clamped.
int volume_row_for(int level);

VoiceLevels levels_for(VoicePlacement placement);

inline constexpr uint32_t kUnchangedPitch = 1 << 16;

// The 16.16 factor by which a shift of `cents` changes a sound's speed, in steps of 4 cents.
uint32_t PITCH_GetScale(int cents);
