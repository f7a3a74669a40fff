// Sounds without a file format: unsigned 8-bit mono samples in memory, or supplied block by block.

#include <algorithm>
#include <functional>

#include "sound/mixer/mixer.h"
#include "sound/sources/common.h"
#include "sound/sources/players.h"

namespace {

PcmFormat raw_format(uint32_t rate) {
    return {.rate = static_cast<int>(rate), .channels = 1, .bits = 8};
}

// The samples from `first` to `last` inclusive, as far as they lie within the sound.
SoundData raw_loop(SoundData samples, const uint8_t* first, const uint8_t* last) {
    constexpr std::less<> before;  // orders pointers even when they lie outside the sound
    const uint8_t* end = samples.data() + samples.size();
    if (!first || before(first, samples.data()) || !before(first, end) || before(last, first)) return {};
    return {first, before(last, end) ? last + 1 : end};
}

// A feed that has nothing to give leaves the voice playing, to be asked again at the next buffer.
bool MV_GetNextDemandFeedBlock(mv_voice& voice) {
    if (continue_block(voice)) return true;
    if (!voice.feed) return false;

    const uint8_t* samples = nullptr;
    uint32_t length = 0;
    voice.feed(&samples, &length);
    begin_block(voice, samples ? SoundData(samples, length) : SoundData());
    return voice.chunk_length != 0;
}

}  // namespace

int MV_PlayLoopedRaw(SoundData samples, const uint8_t* loopstart, const uint8_t* loopend, uint32_t rate,
                     VoiceLevels levels, PlayOptions options) {
    if (!require_mixer()) return kSoundError;
    const VoiceLoop loop = {.frames = raw_loop(samples, loopstart, loopend)};
    return start_voice({.format = raw_format(rate), .fetch = MV_GetNextRawBlock, .block = samples, .loop = loop},
                       levels, options);
}

int MV_PlayRaw(SoundData samples, uint32_t rate, VoiceLevels levels, PlayOptions options) {
    return MV_PlayLoopedRaw(samples, nullptr, nullptr, rate, levels, options);
}

int MV_PlayRaw3D(SoundData samples, uint32_t rate, VoicePlacement placement, PlayOptions options) {
    return MV_PlayRaw(samples, rate, levels_for(placement), options);
}

int MV_StartDemandFeedPlayback(demandfeedfunc function, uint32_t rate, VoiceLevels levels, PlayOptions options) {
    if (!require_mixer()) return kSoundError;
    return start_voice({.format = raw_format(rate), .fetch = MV_GetNextDemandFeedBlock, .feed = function}, levels,
                       options);
}
