// Starting a voice, fetching from a sound in memory, and fitting a loop to a sound.

#include "sound/sources/common.h"

#include <algorithm>

#include "engine/base/bytes.h"
#include "sound/mixer/mixer.h"
#include "sound/mixer/voices.h"

// Starts voices for the players and works out the two spans a sound in memory is played from: the
// block heard first, and the loop that then repeats. With an empty loop the sound ends after its
// first block.
int start_voice(mv_voice sound, VoiceLevels levels, PlayOptions options) {
    sound.handle = MV_AllocVoice(options.priority);
    if (sound.handle == 0) return mixer_failure(kMixerNoVoices);

    sound.priority = options.priority;
    sound.callbackval = options.callbackval;
    set_voice_pitch(sound, PITCH_GetScale(options.pitchoffset));
    MV_SetVoiceVolume(sound, levels);

    const int handle = sound.handle;
    MV_PlayVoice(std::move(sound));
    return handle;
}

bool MV_GetNextRawBlock(mv_voice& voice) {
    if (continue_block(voice)) return true;
    if (voice.loop.frames.empty()) return end_sound(voice);
    begin_block(voice, voice.loop.frames);
    return true;
}

bool has_text_at(SoundData image, size_t offset, std::string_view text) {
    // The bounds check comes first because subspan needs an offset within the image.
    return offset <= image.size() && text_of(image.subspan(offset)).starts_with(text);
}

SoundData loop_within(SoundData frames, LoopBounds loop, size_t unit) {
    if (loop.start < 0) return {};
    const size_t start = loop.start;
    // An end of -1 becomes 4294967295 here, so the minimum picks the last whole unit.
    const size_t end = std::min<size_t>(static_cast<uint32_t>(loop.end), frames.size() / unit);
    return start < end ? frames.subspan(start * unit, (end - start) * unit) : SoundData{};
}

SoundData first_pass(SoundData frames, SoundData loop) {
    // A loop over bytes 100 to 200 of 500 gives a first pass of 200 bytes.
    return loop.empty() ? frames : frames.first(loop.data() - frames.data() + loop.size());
}
