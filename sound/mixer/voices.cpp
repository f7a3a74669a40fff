// The playing and the free voices, and the operations that reach a voice by its handle.

#include "sound/mixer/voices.h"

#include <algorithm>
#include <new>

#include "sound/mixer/mixer.h"

// Keeps a fixed set of list nodes moving between the free voices and the playing ones. A sound
// starts with MV_AllocVoice, which ensures a free voice and issues a handle, followed by
// MV_PlayVoice, which fills that voice and links it in. Later calls go by handle, mostly through
// with_voice, which checks the mixer, takes the lock and searches only the playing list. Voices
// leave through MV_StopVoice, and the value it returns goes to the end-of-sound callback.
std::list<mv_voice> VoiceList;
int MV_VoiceHandle = 1;

namespace {

using VoiceIterator = std::list<mv_voice>::iterator;

std::list<mv_voice> VoicePool;  // the free voices
EndOfSoundCallback MV_CallBackFunc = nullptr;

VoiceIterator MV_GetVoice(int handle) {
    return std::ranges::find(VoiceList, handle, &mv_voice::handle);
}

// Returns the value that the callback is owed.
fxcallbackval MV_StopVoice(VoiceIterator voice) {
    // Splicing moves the node itself, so the iterator stays valid and the voice can still be read
    // below.
    VoicePool.splice(VoicePool.end(), VoiceList, voice);
    // Releases the decoder state now; the rest of the voice stays as it was until MV_PlayVoice
    // overwrites it.
    voice->vorbis.reset();
    return voice->callbackval;
}

void report_end(fxcallbackval value) {
    if (MV_CallBackFunc) MV_CallBackFunc(value);
}

// The voice that a sound of this priority may take over, or the end of the list.
VoiceIterator voice_to_take_over(int priority) {
    // The first of several equal minimums is returned, which is the oldest since the list keeps
    // that order. With priorities 50, 20, 20, a request at 20 takes the first 20 and a request at
    // 10 gets nothing.
    const auto least = std::ranges::min_element(VoiceList, {}, &mv_voice::priority);
    return least != VoiceList.end() && least->priority <= priority ? least : VoiceList.end();
}

int next_handle() {
    do {
        // Wraps to 1, so 0 is never a handle and can mean failure in MV_AllocVoice. The loop
        // passes over handles that are still playing after a wrap.
        MV_VoiceHandle = MV_VoiceHandle == INT32_MAX ? 1 : MV_VoiceHandle + 1;
    } while (MV_GetVoice(MV_VoiceHandle) != VoiceList.end());
    return MV_VoiceHandle;
}

// Applies `action` to a playing voice under the lock. `if_missing` is the result for a handle that is not playing.
template <class Action>
int with_voice(int handle, int if_missing, Action action) {
    // A stopped mixer gives kSoundError whatever `if_missing` says.
    if (!require_mixer()) return kSoundError;
    const MixerLock lock;
    const auto voice = MV_GetVoice(handle);
    if (voice == VoiceList.end()) {
        MV_ErrorCode = kMixerVoiceNotFound;
        return if_missing;
    }
    action(voice);
    return kSoundOk;
}

}  // namespace

bool create_voices(int count) {
    // A negative count would turn into a huge unsigned size in resize.
    if (count < 0) return false;
    try {
        VoicePool.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void destroy_voices() {
    VoiceList.clear();
    VoicePool.clear();
}

void retire_voices_if(bool (*finished)(const mv_voice& voice)) {
    for (auto next = VoiceList.begin(); next != VoiceList.end();) {
        // The iterator steps on before the voice is stopped. Afterwards the node belongs to
        // VoicePool, and advancing from it would walk the wrong list.
        const auto voice = next++;
        if (finished(*voice)) report_end(MV_StopVoice(voice));
    }
}

void MV_SetCallBack(EndOfSoundCallback function) {
    const MixerLock lock;
    MV_CallBackFunc = function;
}

int MV_AllocVoice(int priority) {
    const MixerLock lock;
    if (VoicePool.empty()) {
        const auto victim = voice_to_take_over(priority);
        if (victim == VoiceList.end()) return 0;
        // The displaced sound's callback runs here, under the lock and before the new handle is
        // chosen.
        report_end(MV_StopVoice(victim));
    }
    // The voice stays in the pool and does not record the handle, so the handle finds nothing
    // until MV_PlayVoice is given a sound that carries it.
    return next_handle();
}

void MV_PlayVoice(mv_voice prepared) {
    const MixerLock lock;
    // Searching for a strictly lower priority puts a newcomer behind its equals: into 50, 20, 20,
    // 10 a new 20 goes just before the 10.
    const auto first_below =
        std::ranges::find_if(VoiceList, [&](const mv_voice& other) { return other.priority < prepared.priority; });
    // The pool must not be empty here, which is what a successful MV_AllocVoice provides. The
    // assignment replaces everything left from the voice's previous sound.
    VoicePool.front() = std::move(prepared);
    VoiceList.splice(first_below, VoicePool, VoicePool.begin());
}

bool MV_VoicePlaying(int handle) {
    if (!require_mixer()) return false;
    const MixerLock lock;
    return MV_GetVoice(handle) != VoiceList.end();
}

bool MV_VoicePaused(int handle) {
    bool paused = false;
    // The result is dropped, so a missing handle reads as not paused, though the error code is
    // still stored.
    with_voice(handle, kSoundError, [&](VoiceIterator voice) { paused = voice->paused; });
    return paused;
}

int MV_VoicesPlaying() {
    if (!require_mixer()) return 0;
    const MixerLock lock;
    return static_cast<int>(VoiceList.size());
}

bool MV_VoiceAvailable(int priority) {
    const MixerLock lock;
    // Both lists are empty while the mixer is stopped, so the answer is then false without a
    // separate check.
    return !VoicePool.empty() || voice_to_take_over(priority) != VoiceList.end();
}

int MV_EndLooping(int handle) {
    return with_voice(handle, kSoundWarning, [](VoiceIterator voice) { voice->loop = {}; });
}

int MV_SetPan(int handle, VoiceLevels levels) {
    return with_voice(handle, kSoundWarning, [&](VoiceIterator voice) { MV_SetVoiceVolume(*voice, levels); });
}

int MV_Pan3D(int handle, VoicePlacement placement) {
    return MV_SetPan(handle, levels_for(placement));
}

int MV_PauseVoice(int handle, bool paused) {
    return with_voice(handle, kSoundError, [&](VoiceIterator voice) { voice->paused = paused; });
}

int MV_SetPitch(int handle, int pitchoffset) {
    const uint32_t scale = PITCH_GetScale(pitchoffset);
    return with_voice(handle, kSoundError, [&](VoiceIterator voice) { set_voice_pitch(*voice, scale); });
}

int MV_SetFrequency(int handle, uint32_t rate) {
    return with_voice(handle, kSoundError, [&](VoiceIterator voice) {
        voice->format.rate = static_cast<int>(rate);
        // Drops any earlier pitch offset, so the sound plays at exactly the given rate.
        set_voice_pitch(*voice, kUnchangedPitch);
    });
}

int MV_GetFrequency(int handle, uint32_t& rate) {
    return with_voice(handle, kSoundError, [&](VoiceIterator voice) {
        // A VOC sound has no rate until its first block has been read.
        if (voice->format.rate == 0 && voice->chunk_length == 0) voice->fetch(*voice);
        rate = voice->format.rate;
    });
}

int MV_Kill(int handle) {
    fxcallbackval value = 0;
    // The value is copied out under the lock, since the freed voice may be reused once the lock is
    // released.
    const int result = with_voice(handle, kSoundError, [&](VoiceIterator voice) { value = MV_StopVoice(voice); });
    if (result == kSoundOk) report_end(value);
    return result;
}

int MV_KillAllVoices() {
    if (!require_mixer()) return kSoundError;
    const MixerLock lock;
    retire_voices_if([](const mv_voice& voice) { return voice.priority != kPriorityKeepPlaying; });
    return kSoundOk;
}
