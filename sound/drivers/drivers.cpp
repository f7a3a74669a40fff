// The table of drivers, and the dispatchers that call into the selected rows.

#include "sound/drivers/drivers.h"

#include <array>

#include "sound/drivers/core_audio.h"
#include "sound/drivers/no_sound.h"

// Sends each sound call through a constant table of function pointers, picked by one of three row
// indexes. The indexes are independent, so digital sound and MIDI may share a row or use different
// ones. Support tests and error queries accept any index, while the operations go straight to the
// table and rely on a support test made beforehand.
int SNX_PCMSoundDriver = kNoDriver;
int SNX_CDSoundDriver = kNoDriver;
int SNX_MIDISoundDriver = kNoDriver;

namespace {

// Support is judged by Init alone, so a row must fill all six slots or leave all six null.
struct PcmOperations {
    int (*Init)(PcmFormat& format, void* initdata);
    void (*Shutdown)();
    int (*BeginPlayback)(BufferRing ring, DriverService mix_next_buffer);
    void (*StopPlayback)();
    void (*Lock)();
    void (*Unlock)();
};

struct CdOperations {
    int (*Init)();
    void (*Shutdown)();
    int (*Play)(int track, bool loop);
    void (*Stop)();
    void (*Pause)(bool paused);
    bool (*IsPlaying)();
    void (*SetVolume)(int volume);
};

struct MidiOperations {
    int (*Init)(midi_outfuncs& table, const char* initstring);
    void (*Shutdown)();
    int (*StartPlayback)(DriverService tick);
    void (*HaltPlayback)();
    void (*SetTempo)(int tempo, int division);
    void (*Lock)();
    void (*Unlock)();
};

// The defaults let a row give just its name: {"ALSA"} has null in every operation and so supports
// nothing.
struct SoundDriver {
    const char* name;
    // One error source serves all three kinds, so if PCM and MIDI both select Core Audio, each
    // query returns the latest failure of either.
    int (*GetError)() = nullptr;
    const char* (*ErrorString)(int code) = nullptr;
    PcmOperations pcm = {};
    CdOperations cd = {};
    MidiOperations midi = {};
};

// Rows are found by position, so their order must match kSilentDriver and kCoreAudioDriver. Slots
// are filled by position too, and Shutdown, StopPlayback, Lock and Unlock have the same type:
// swapping two of them would still compile.
constexpr std::array<SoundDriver, kDriverCount> SoundDrivers = {{
    {"No Sound",
     NoSoundDrv_GetError,
     NoSoundDrv_ErrorString,
     {NoSoundDrv_PCM_Init, NoSoundDrv_PCM_Shutdown, NoSoundDrv_PCM_BeginPlayback, NoSoundDrv_PCM_StopPlayback,
      NoSoundDrv_PCM_Lock, NoSoundDrv_PCM_Unlock},
     {NoSoundDrv_CD_Init, NoSoundDrv_CD_Shutdown, NoSoundDrv_CD_Play, NoSoundDrv_CD_Stop, NoSoundDrv_CD_Pause,
      NoSoundDrv_CD_IsPlaying, NoSoundDrv_CD_SetVolume},
     {NoSoundDrv_MIDI_Init, NoSoundDrv_MIDI_Shutdown, NoSoundDrv_MIDI_StartPlayback, NoSoundDrv_MIDI_HaltPlayback,
      NoSoundDrv_MIDI_SetTempo, NoSoundDrv_MIDI_Lock, NoSoundDrv_MIDI_Unlock}},
    {"Core Audio",
     CoreAudioDrv_GetError,
     CoreAudioDrv_ErrorString,
     {CoreAudioDrv_PCM_Init, CoreAudioDrv_PCM_Shutdown, CoreAudioDrv_PCM_BeginPlayback, CoreAudioDrv_PCM_StopPlayback,
      CoreAudioDrv_PCM_Lock, CoreAudioDrv_PCM_Unlock},
     {},
     {CoreAudioDrv_MIDI_Init, CoreAudioDrv_MIDI_Shutdown, CoreAudioDrv_MIDI_StartPlayback,
      CoreAudioDrv_MIDI_HaltPlayback, CoreAudioDrv_MIDI_SetTempo, CoreAudioDrv_MIDI_Lock, CoreAudioDrv_MIDI_Unlock}},
    {"XAudio2"},
    {"DirectSound"},
    {"WinMM"},
    {"FluidSynth"},
    {"ALSA"},
    {"SDL"},
}};

// The flag is tested before the table is read, so neither index -1 nor a null GetError is ever
// used.
int last_error(int index, bool supported) {
    return supported ? SoundDrivers[index].GetError() : kSoundError;
}

// The index test comes first to tell two cases apart: -1 gives the "No sound driver selected."
// text, while row 1 asked about CD gives the "Unsupported" one.
const char* driver_error_text(int index, bool supported, int code) {
    if (!is_driver_index(index)) return "No sound driver selected.";
    return supported ? SoundDrivers[index].ErrorString(code) : "Unsupported sound driver selected.";
}

}  // namespace

const char* SoundDriver_GetName(int index) {
    return is_driver_index(index) ? SoundDrivers[index].name : "(none)";
}

// --- Digital sound ---

bool SoundDriver_IsPCMSupported(int index) {
    // The range test short-circuits, so -1 or 8 never reaches the table. Row 2 is in range but has
    // a null Init, so it is refused as well.
    return is_driver_index(index) && SoundDrivers[index].pcm.Init != nullptr;
}

int SoundDriver_PCM_GetError() {
    return last_error(SNX_PCMSoundDriver, SoundDriver_IsPCMSupported(SNX_PCMSoundDriver));
}

const char* SoundDriver_PCM_ErrorString(int code) {
    return driver_error_text(SNX_PCMSoundDriver, SoundDriver_IsPCMSupported(SNX_PCMSoundDriver), code);
}

int SoundDriver_PCM_Init(PcmFormat& format, void* initdata) {
    return SoundDrivers[SNX_PCMSoundDriver].pcm.Init(format, initdata);
}

// In the Core Audio row this stops playback first, and the output device stays open while MIDI
// still uses it.
void SoundDriver_PCM_Shutdown() {
    SoundDrivers[SNX_PCMSoundDriver].pcm.Shutdown();
}

// Only the ring's description is copied, so the sample buffers must outlive playback. Core Audio
// takes the PCM lock here and has one buffer mixed before returning, so the caller must not hold
// that lock.
int SoundDriver_PCM_BeginPlayback(BufferRing ring, DriverService mix_next_buffer) {
    return SoundDrivers[SNX_PCMSoundDriver].pcm.BeginPlayback(ring, mix_next_buffer);
}

void SoundDriver_PCM_StopPlayback() {
    SoundDrivers[SNX_PCMSoundDriver].pcm.StopPlayback();
}

void SoundDriver_PCM_Lock() {
    SoundDrivers[SNX_PCMSoundDriver].pcm.Lock();
}

void SoundDriver_PCM_Unlock() {
    SoundDrivers[SNX_PCMSoundDriver].pcm.Unlock();
}

// --- CD audio ---

bool SoundDriver_IsCDSupported(int index) {
    // Only the silent row passes, as the Core Audio row leaves its CD operations empty.
    return is_driver_index(index) && SoundDrivers[index].cd.Init != nullptr;
}

int SoundDriver_CD_GetError() {
    return last_error(SNX_CDSoundDriver, SoundDriver_IsCDSupported(SNX_CDSoundDriver));
}

const char* SoundDriver_CD_ErrorString(int code) {
    return driver_error_text(SNX_CDSoundDriver, SoundDriver_IsCDSupported(SNX_CDSoundDriver), code);
}

int SoundDriver_CD_Init() {
    return SoundDrivers[SNX_CDSoundDriver].cd.Init();
}

void SoundDriver_CD_Shutdown() {
    SoundDrivers[SNX_CDSoundDriver].cd.Shutdown();
}

int SoundDriver_CD_Play(int track, bool loop) {
    return SoundDrivers[SNX_CDSoundDriver].cd.Play(track, loop);
}

void SoundDriver_CD_Stop() {
    SoundDrivers[SNX_CDSoundDriver].cd.Stop();
}

void SoundDriver_CD_Pause(bool paused) {
    SoundDrivers[SNX_CDSoundDriver].cd.Pause(paused);
}

bool SoundDriver_CD_IsPlaying() {
    return SoundDrivers[SNX_CDSoundDriver].cd.IsPlaying();
}

void SoundDriver_CD_SetVolume(int volume) {
    SoundDrivers[SNX_CDSoundDriver].cd.SetVolume(volume);
}

// --- MIDI ---

bool SoundDriver_IsMIDISupported(int index) {
    return is_driver_index(index) && SoundDrivers[index].midi.Init != nullptr;
}

int SoundDriver_MIDI_GetError() {
    return last_error(SNX_MIDISoundDriver, SoundDriver_IsMIDISupported(SNX_MIDISoundDriver));
}

const char* SoundDriver_MIDI_ErrorString(int code) {
    return driver_error_text(SNX_MIDISoundDriver, SoundDriver_IsMIDISupported(SNX_MIDISoundDriver), code);
}

// Both rows with MIDI clear the table first, so after a failure no slot is left pointing at an
// earlier synthesiser.
int SoundDriver_MIDI_Init(midi_outfuncs& table, const char* initstring) {
    return SoundDrivers[SNX_MIDISoundDriver].midi.Init(table, initstring);
}

void SoundDriver_MIDI_Shutdown() {
    SoundDrivers[SNX_MIDISoundDriver].midi.Shutdown();
}

int SoundDriver_MIDI_StartPlayback(DriverService tick) {
    return SoundDrivers[SNX_MIDISoundDriver].midi.StartPlayback(tick);
}

void SoundDriver_MIDI_HaltPlayback() {
    SoundDrivers[SNX_MIDISoundDriver].midi.HaltPlayback();
}

// Core Audio turns this into whole frames per tick: 120 beats at 96 ticks make 11520 ticks a
// minute, or 229 frames each. It takes no lock, so it may be called with the MIDI lock held.
void SoundDriver_MIDI_SetTempo(int tempo, int division) {
    SoundDrivers[SNX_MIDISoundDriver].midi.SetTempo(tempo, division);
}

// Core Audio's StartPlayback and HaltPlayback take this same lock, so neither may be called before
// the matching Unlock.
void SoundDriver_MIDI_Lock() {
    SoundDrivers[SNX_MIDISoundDriver].midi.Lock();
}

void SoundDriver_MIDI_Unlock() {
    SoundDrivers[SNX_MIDISoundDriver].midi.Unlock();
}
