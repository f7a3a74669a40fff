// The effects front end: chooses the driver, and turns the mixer's failures into this layer's codes.

#include "sound/effects.h"

#include "sound/drivers/selection.h"
#include "sound/error_text.h"
#include "sound/mixer/mixer.h"
#include "sound/mixer/reverb.h"
#include "sound/mixer/voices.h"
#include "sound/sources/players.h"

// Forwards sound calls to the mixer's MV_ functions and narrows what comes back. For playing and
// for changes to voices, handles and successes pass through, while a negative result becomes
// kSoundWarning with its reason in FX_ErrorCode. FX_Init picks a driver and starts the mixer on
// it, and FX_Installed remembers that FX_Shutdown has something to stop. A success does not clear
// FX_ErrorCode, so it tells something only right after a failure.
int FX_ErrorCode = kFxOk;
bool FX_Installed = false;

namespace {

int fail(FxErrorCode code, int result) {
    FX_ErrorCode = code;
    return result;
}

// Passes on a handle or a success, and makes any failure of the mixer a warning of this layer.
int checked(int result) {
    // Which negative value the mixer gave is lost here; its own reason stays with the mixer, where
    // FX_ErrorString fetches it through MV_ErrorString.
    return result < 0 ? fail(kFxMixerError, kSoundWarning) : result;
}

// The same, for calls where a voice that has already ended is too ordinary to be recorded as an error.
int checked_unless_ended(int result) {
    // A kSoundWarning returns with FX_ErrorCode untouched. Any other negative result is recorded
    // and then comes out as kSoundWarning too, so the return value alone does not tell the two
    // cases apart.
    return result == kSoundWarning ? result : checked(result);
}

}  // namespace

const char* FX_ErrorString(int code) {
    switch (resolve_error_code(code, FX_ErrorCode)) {
        case kFxOk: return "Fx ok.";
        case kFxVersion: return "Korvax sound library\nVersion 1.0\n";
        case kFxDriverError: return SoundDriver_PCM_ErrorString(SoundDriver_PCM_GetError());
        case kFxInvalidDevice: return "Invalid Sound Fx device.";
        case kFxMixerError: return MV_ErrorString(kSoundError);
        default: return "Unknown Fx error code.";
    }
}

// --- Starting and stopping ---

int FX_Init(int soundcard, int numvoices, PcmFormat& format, void* initdata) {
    // Runs before the index is checked, so even a call that then fails with kFxInvalidDevice has
    // stopped a running mixer. Its result does not hold up the new start.
    FX_Shutdown();

    // The format is captured by reference: the driver's changes reach the caller, and in
    // autodetection each attempt starts from whatever the one before left in it.
    const auto start = [&](int driver) { return MV_Init(driver, format, numvoices, initdata) == kSoundOk; };
    // Real drivers are tried in index order, and the silent one only when none of them has
    // started. A driver chosen by index has no such fallback: if it is unsupported or does not
    // start, the call fails.
    if (soundcard == kAutodetectDriver)
        FX_Installed = start_first_real_driver("FX_Init", SoundDriver_IsPCMSupported, start) || start(kSilentDriver);
    else if (is_driver_index(soundcard))
        FX_Installed = SoundDriver_IsPCMSupported(soundcard) && start(soundcard);
    else
        return fail(kFxInvalidDevice, kSoundError);

    return FX_Installed ? kSoundOk : fail(kFxMixerError, kSoundError);
}

int FX_Shutdown() {
    if (!FX_Installed) return kSoundOk;
    // Cleared before the mixer is stopped, so a failed MV_Shutdown is reported once and not
    // repeated by the next call or by FX_Init.
    FX_Installed = false;
    return MV_Shutdown() == kSoundOk ? kSoundOk : fail(kFxMixerError, kSoundError);
}

int FX_GetCurrentDriver() {
    // Reads the shared selection and not FX_Installed, so an answer does not mean that the mixer
    // is running.
    return SNX_PCMSoundDriver;
}

const char* FX_GetCurrentDriverName() {
    return SoundDriver_GetName(SNX_PCMSoundDriver);
}

// --- Settings ---

int FX_SetCallBack(EndOfSoundCallback function) {
    // FX_Init puts the callback back to its default, so it has to be set after each start.
    MV_SetCallBack(function);
    return kSoundOk;
}

void FX_SetVolume(int volume) {
    MV_SetVolume(volume);
}

int FX_GetVolume() {
    return MV_GetVolume();
}

void FX_SetReverseStereo(bool reversed) {
    MV_SetReverseStereo(reversed);
}

bool FX_GetReverseStereo() {
    return MV_GetReverseStereo();
}

void FX_SetReverb(int level) {
    MV_SetReverb(level);
}

void FX_SetFastReverb(int shift) {
    MV_SetFastReverb(shift);
}

int FX_GetMaxReverbDelay() {
    return MV_GetMaxReverbDelay();
}

int FX_GetReverbDelay() {
    return MV_GetReverbDelay();
}

void FX_SetReverbDelay(int frames) {
    MV_SetReverbDelay(frames);
}

// --- Playing ---

int FX_PlayRaw(SoundData samples, uint32_t rate, VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayRaw(samples, rate, levels, options));
}

int FX_PlayLoopedRaw(SoundData samples, const uint8_t* loopstart, const uint8_t* loopend, uint32_t rate,
                     VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayLoopedRaw(samples, loopstart, loopend, rate, levels, options));
}

int FX_PlayRaw3D(SoundData samples, uint32_t rate, VoicePlacement placement, PlayOptions options) {
    return checked(MV_PlayRaw3D(samples, rate, placement, options));
}

int FX_PlayWAV(SoundData image, VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayWAV(image, levels, options));
}

int FX_PlayLoopedWAV(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayLoopedWAV(image, loop, levels, options));
}

int FX_PlayWAV3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return checked(MV_PlayWAV3D(image, placement, options));
}

int FX_PlayVOC(SoundData image, VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayVOC(image, levels, options));
}

int FX_PlayLoopedVOC(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    return checked(MV_PlayLoopedVOC(image, loop, levels, options));
}

int FX_PlayVOC3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return checked(MV_PlayVOC3D(image, placement, options));
}

int FX_PlayAuto(SoundData image, VoiceLevels levels, PlayOptions options) {
    // An unlooped sound takes the looped path with value-initialised bounds, so the format tests
    // stand in one place.
    return FX_PlayLoopedAuto(image, {}, levels, options);
}

int FX_PlayLoopedAuto(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    if (looks_like_voc(image)) return checked(MV_PlayLoopedVOC(image, loop, levels, options));
    if (looks_like_wav(image)) return checked(MV_PlayLoopedWAV(image, loop, levels, options));
    if (looks_like_vorbis(image)) return checked(MV_PlayLoopedVorbis(image, loop, levels, options));
    // An unrecognised image never reaches the mixer, yet gives the same result and code as a
    // refusal by it.
    return fail(kFxMixerError, kSoundWarning);
}

int FX_PlayAuto3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return FX_PlayAuto(image, levels_for(placement), options);
}

int FX_StartDemandFeedPlayback(demandfeedfunc function, uint32_t rate, VoiceLevels levels, PlayOptions options) {
    return checked(MV_StartDemandFeedPlayback(function, rate, levels, options));
}

// --- Voices ---

int FX_EndLooping(int handle) {
    return checked_unless_ended(MV_EndLooping(handle));
}

int FX_SetPan(int handle, VoiceLevels levels) {
    return checked_unless_ended(MV_SetPan(handle, levels));
}

int FX_Pan3D(int handle, VoicePlacement placement) {
    // Unlike FX_SetPan, this records a warning for an ended voice too, replacing the code of an
    // earlier failure.
    return checked(MV_Pan3D(handle, placement));
}

int FX_SetPitch(int handle, int pitchoffset) {
    return checked(MV_SetPitch(handle, pitchoffset));
}

int FX_SetFrequency(int handle, uint32_t rate) {
    return checked(MV_SetFrequency(handle, rate));
}

int FX_GetFrequency(int handle, uint32_t& rate) {
    return checked(MV_GetFrequency(handle, rate));
}

int FX_PauseSound(int handle, bool paused) {
    return checked(MV_PauseVoice(handle, paused));
}

int FX_StopSound(int handle) {
    return checked(MV_Kill(handle));
}

int FX_StopAllSounds() {
    return checked(MV_KillAllVoices());
}

bool FX_SoundActive(int handle) {
    return MV_VoicePlaying(handle);
}

int FX_SoundsPlaying() {
    return MV_VoicesPlaying();
}

bool FX_VoiceAvailable(int priority) {
    return MV_VoiceAvailable(priority);
}

int FX_StartRecording() {
    return fail(kFxInvalidDevice, kSoundWarning);
}

// FX_StartRecording always fails, so there is never a recording to stop.
void FX_StopRecord() {}
