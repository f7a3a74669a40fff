// The music front end: chooses the driver, and passes everything else to the sequencer.

#include "sound/music.h"

#include <numeric>

#include "sound/drivers/selection.h"
#include "sound/error_text.h"
#include "sound/midi/channels.h"
#include "sound/midi/sequencer.h"

// Selects and starts a MIDI driver, then joins it to the sequencer by handing over the function
// table that the driver filled in. Playback, position and channel calls go straight on to the
// sequencer. MUSIC_ErrorCode keeps the reason for the last failure until another failure replaces
// it or MUSIC_StopSong clears it.
int MUSIC_ErrorCode = kMusicOk;

namespace {

// Has static storage, so the address given to MIDI_SetMidiFuncs stays valid after MUSIC_Init
// returns.
midi_outfuncs MUSIC_MidiFunctions;  // filled in by the driver

// The result is separate from the code because failures differ in weight: MUSIC_Init returns
// kSoundError, while a song that cannot be played returns kSoundWarning.
int fail(MusicErrorCode code, int result) {
    MUSIC_ErrorCode = code;
    return result;
}

}  // namespace

const char* MUSIC_ErrorString(int code) {
    switch (resolve_error_code(code, MUSIC_ErrorCode)) {
        case kMusicOk: return "Music ok.";
        case kMusicDriverError: return SoundDriver_MIDI_ErrorString(SoundDriver_MIDI_GetError());
        case kMusicInvalidDevice: return "Invalid Music device.";
        case kMusicSongError: return "Error playing MIDI file.";
        default: return "Unknown Music error code.";
    }
}

int MUSIC_Init(int soundcard, const char* initstring) {
    MIDI_StopSong();  // it would be left running on a driver that is no longer the selected one
    // Maps each patch to itself, undoing any remapping made before this call.
    std::iota(MIDI_PatchMap.begin(), MIDI_PatchMap.end(), 0);

    const auto start = [&](int driver) {
        // Selected before the start, because SoundDriver_MIDI_Init is not told which driver to
        // use.
        SNX_MIDISoundDriver = driver;
        return SoundDriver_MIDI_Init(MUSIC_MidiFunctions, initstring) == kSoundOk;
    };
    if (soundcard == kAutodetectDriver) {
        // When no real driver starts, the silent one is used, so autodetection goes on to return
        // kSoundOk either way.
        if (!start_first_real_driver("MUSIC_Init", SoundDriver_IsMIDISupported, start)) start(kSilentDriver);
    } else if (!is_driver_index(soundcard)) {
        // Tested before the number is passed to the driver functions. The old song has been
        // stopped by now even though the call fails.
        return fail(kMusicInvalidDevice, kSoundError);
    } else if (!SoundDriver_IsMIDISupported(soundcard) || !start(soundcard)) {
        // An unsupported driver is turned away before `start` runs, which leaves the previous
        // selection in place.
        return fail(kMusicDriverError, kSoundError);
    }

    MIDI_SetMidiFuncs(&MUSIC_MidiFunctions);
    return kSoundOk;
}

int MUSIC_Shutdown() {
    // The song stops first, while its driver is still running.
    MIDI_StopSong();
    if (SNX_MIDISoundDriver != kNoDriver) SoundDriver_MIDI_Shutdown();
    return kSoundOk;
}

int MUSIC_GetCurrentDriver() {
    return SNX_MIDISoundDriver;
}

const char* MUSIC_GetCurrentDriverName() {
    return SoundDriver_GetName(SNX_MIDISoundDriver);
}

// --- The song ---

int MUSIC_PlaySong(const uint8_t* song, uint32_t length, bool loopflag) {
    return MIDI_PlaySong(song, length, loopflag) == kMidiOk ? kSoundOk : fail(kMusicSongError, kSoundWarning);
}

int MUSIC_StopSong() {
    MIDI_StopSong();
    MUSIC_ErrorCode = kMusicOk;
    return kSoundOk;
}

void MUSIC_Pause() {
    MIDI_PauseSong();
}

void MUSIC_Continue() {
    MIDI_ContinueSong();
}

bool MUSIC_SongPlaying() {
    return MIDI_SongPlaying();
}

void MUSIC_SetLoopFlag(bool loopflag) {
    MIDI_SetLoopFlag(loopflag);
}

void MUSIC_SetContext(int context) {
    MIDI_SetContext(context);
}

int MUSIC_GetContext() {
    return MIDI_GetContext();
}

void MUSIC_SetSongTick(uint32_t tickposition) {
    MIDI_SetSongTick(tickposition);
}

void MUSIC_SetSongTime(uint32_t milliseconds) {
    MIDI_SetSongTime(milliseconds);
}

void MUSIC_SetSongPosition(int measure, int beat, int tick) {
    MIDI_SetSongPosition(measure, beat, tick);
}

midi_songpos MUSIC_GetSongPosition() {
    return MIDI_GetSongPosition();
}

midi_songpos MUSIC_GetSongLength() {
    return MIDI_GetSongLength();
}

// --- Volumes and channels ---

void MUSIC_SetVolume(int volume) {
    // Without a driver the volume is dropped rather than remembered, and MUSIC_GetVolume answers
    // 0.
    if (SNX_MIDISoundDriver != kNoDriver) MIDI_SetVolume(volume);
}

int MUSIC_GetVolume() {
    return SNX_MIDISoundDriver != kNoDriver ? MIDI_GetVolume() : 0;
}

void MUSIC_SetMidiChannelVolume(int channel, int volume) {
    MIDI_SetUserChannelVolume(channel, volume);
}

void MUSIC_ResetMidiChannelVolumes() {
    MIDI_ResetUserChannelVolume();
}

void MUSIC_RerouteMidiChannel(int channel, MidiReroute function) {
    MIDI_RerouteMidiChannel(channel, function);
}

// --- Accepted without effect ---

void MUSIC_SetMaxFMMidiChannel(int /*channel*/) {}

void MUSIC_RegisterTimbreBank(const uint8_t* /*timbres*/) {}

// Reports success but leaves the volume as it is.
int MUSIC_FadeVolume(int /*volume*/, int /*milliseconds*/) {
    return kSoundOk;
}

// Since no fade ever runs, a caller that waits for one to finish carries on at once.
bool MUSIC_FadeActive() {
    return false;
}

void MUSIC_StopFade() {}
