// Building the volume, pan and pitch tables, and looking values up in them.

#include "sound/mixer/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/mixer/samples.h"

std::array<VolumeRow, MV_MaxVolume + 1> MV_VolumeTable;

namespace {

constexpr int kPanAngles = 32;
constexpr int kPanDistances = 64;

struct PanPair {
    int left, right;
};

// By angle, then distance. As a sound moves round to one side, the other side fades out.
constexpr auto MV_PanTable = [] {
    constexpr int kQuarterTurn = kPanAngles / 4;
    constexpr int kHalfTurn = kPanAngles / 2;
    std::array<std::array<PanPair, kPanDistances>, kPanAngles> table = {};
    for (int distance = 0; distance < kPanDistances; ++distance) {
        const int level = (kPanDistances - 1 - distance) * kMaxSoundLevel / (kPanDistances - 1);
        for (int angle = 0; angle <= kQuarterTurn; ++angle) {
            const int faded = level - angle * level / kQuarterTurn;
            table[angle][distance] = table[kHalfTurn - angle][distance] = {faded, level};
            // The last quarter is counted back from 31, not 32, which leaves rows 23 and 24 equal.
            table[kHalfTurn + angle][distance] = table[kPanAngles - 1 - angle][distance] = {level, faded};
        }
    }
    return table;
}();

constexpr int kCentsPerOctave = 1200;
constexpr int kCentsPerStep = 4;

// 16.16 factors across one octave.
const auto PitchTable = []() noexcept {
    std::array<uint32_t, kCentsPerOctave / kCentsPerStep> table = {};
    for (size_t step = 0; step < table.size(); ++step)
        table[step] = static_cast<uint32_t>(kUnchangedPitch * std::exp2(static_cast<double>(step) / table.size()));
    return table;
}();

}  // namespace

void MV_CreateVolumeTable(int row, int total_volume, int output_bits) {
    const int level = row * total_volume / kMaxSoundLevel;
    const int scale = output_bits == 16 ? 256 : 1;  // the byte becomes the high half of a 16-bit sample
    VolumeRow& entries = MV_VolumeTable[row];
    for (int byte = 0; byte < std::ssize(entries); ++byte)
        entries[byte] = static_cast<int16_t>(level * (byte - kSilence8Bit) * scale / MV_MaxVolume);
}

int volume_row_for(int level) {
    return std::clamp(level, 0, kMaxSoundLevel) * (MV_MaxVolume + 1) / (kMaxSoundLevel + 1);
}

VoiceLevels levels_for(VoicePlacement placement) {
    const int angle = placement.angle + (placement.distance < 0 ? kPanAngles / 2 : 0);
    const int distance = std::abs(std::clamp(placement.distance, -kMaxSoundLevel, kMaxSoundLevel));
    const PanPair pair = MV_PanTable[angle & (kPanAngles - 1)][distance * kPanDistances / (kMaxSoundLevel + 1)];
    return {.vol = kMaxSoundLevel - distance, .left = pair.left, .right = pair.right};
}

uint32_t PITCH_GetScale(int cents) {
    constexpr int kFurthestOctave = 15;  // the most that a factor below 2 can be shifted within 32 bits
    const int note = (cents % kCentsPerOctave + kCentsPerOctave) % kCentsPerOctave;
    const auto octaves = (int64_t{cents} - note) / kCentsPerOctave;
    const auto octave = std::clamp<int64_t>(octaves, -kFurthestOctave, kFurthestOctave);
    const uint32_t scale = PitchTable[note / kCentsPerStep];
    return octave < 0 ? scale >> -octave : scale << octave;
}
