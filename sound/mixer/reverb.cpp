// The reverb settings and the four echoes: by volume row or by shift, for 8-bit or 16-bit output.

#include "sound/mixer/reverb.h"

#include <algorithm>

#include "sound/mixer/mixer.h"
#include "sound/mixer/samples.h"

namespace {

constexpr int kLargestShift = 16;

int MV_ReverbLevel = 0;                     // a volume row, or a shift when there is no table; 0 is off
const VolumeRow* MV_ReverbTable = nullptr;  // null for the shift reverb
int MV_ReverbDelay = 0;                     // in frames

// Each writes the echo of one delayed sample.
using Echo = void (*)(const uint8_t* delayed, uint8_t* dest);

void MV_16BitReverb(const uint8_t* delayed, uint8_t* dest) {
    store_sample16(dest, scale_sample16(*MV_ReverbTable, delayed));
}

void MV_8BitReverb(const uint8_t* delayed, uint8_t* dest) {
    *dest = static_cast<uint8_t>(kSilence8Bit + (*MV_ReverbTable)[*delayed]);
}

void MV_16BitReverbFast(const uint8_t* delayed, uint8_t* dest) {
    store_sample16(dest, load_sample16(delayed) >> MV_ReverbLevel);
}

// A shifted byte is always below 128, so the 1 is always added, and silence settles just above the centre.
void MV_8BitReverbFast(const uint8_t* delayed, uint8_t* dest) {
    const int centred = (*delayed >> MV_ReverbLevel) - (kSilence8Bit >> MV_ReverbLevel);
    *dest = static_cast<uint8_t>((centred ^ kSilence8Bit) + 1);
}

Echo chosen_echo() {
    if (MV_Output.bits == 16) return MV_ReverbTable ? MV_16BitReverb : MV_16BitReverbFast;
    return MV_ReverbTable ? MV_8BitReverb : MV_8BitReverbFast;
}

}  // namespace

void MV_SetReverb(int level) {
    const MixerLock lock;
    MV_ReverbLevel = volume_row_for(level);
    MV_ReverbTable = &MV_VolumeTable[MV_ReverbLevel];
}

void MV_SetFastReverb(int shift) {
    const MixerLock lock;
    MV_ReverbLevel = std::clamp(shift, 0, kLargestShift);
    MV_ReverbTable = nullptr;
}

void MV_SetReverbDelay(int frames) {
    const MixerLock lock;
    MV_ReverbDelay = std::max(kBufferFrames, std::min(frames, MV_GetMaxReverbDelay()));
}

int MV_GetReverbDelay() {
    return MV_Installed ? MV_ReverbDelay : 0;
}

int MV_GetMaxReverbDelay() {
    return MV_Installed ? kRingBytes / MV_Output.frame_size() : 0;
}

bool write_echo(std::span<const uint8_t> ring, std::span<uint8_t> page) {
    if (MV_ReverbLevel == 0) return false;
    const Echo echo = chosen_echo();
    const size_t delay = static_cast<size_t>(MV_ReverbDelay) * MV_Output.frame_size() % ring.size();
    const size_t delayed = (page.data() - ring.data()) + ring.size() - delay;
    for (size_t offset = 0; offset < page.size(); offset += MV_Output.bits / 8)
        echo(&ring[(delayed + offset) % ring.size()], &page[offset]);
    return true;
}
