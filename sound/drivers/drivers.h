// The driver table: the only way from the mixer and the sequencer to an output device.
//
// Digital sound, CD audio and MIDI each select one row of the table, and a SoundDriver_ dispatcher calls that row's
// operation. The dispatchers check nothing: select a row only after its support test has passed.
#pragma once

#include <cstdint>
#include <span>

#include "sound/types.h"

inline constexpr int kNoDriver = -1;
inline constexpr int kSilentDriver = 0;
inline constexpr int kCoreAudioDriver = 1;
inline constexpr int kDriverCount = 8;  // the other rows have a name and no operations

constexpr bool is_driver_index(int index) {
    return index >= 0 && index < kDriverCount;
}

// The selected rows. They change only while a front end starts, and keep their value after it stops.
extern int SNX_PCMSoundDriver;
extern int SNX_CDSoundDriver;
extern int SNX_MIDISoundDriver;

// The mixer's buffers, which lie end to end and which the driver plays round and round.
struct BufferRing {
    const uint8_t* start = nullptr;
    int buffer_size = 0;  // in bytes
    int buffer_count = 0;
};

// What a driver calls on the audio thread, its lock held: to mix one more buffer, or to run one sequencer tick.
using DriverService = void (*)();

// A synthesiser's inputs, filled in by its driver. Any slot may be empty. Channels run from 0 to 15.
struct midi_outfuncs {
    void (*note_off)(int channel, int key, int velocity) = nullptr;
    void (*note_on)(int channel, int key, int velocity) = nullptr;
    void (*poly_aftertouch)(int channel, int key, int pressure) = nullptr;
    void (*control_change)(int channel, int controller, int value) = nullptr;
    void (*program_change)(int channel, int program) = nullptr;
    void (*channel_aftertouch)(int channel, int pressure) = nullptr;
    void (*pitch_bend)(int channel, int lsb, int msb) = nullptr;
    void (*release_patches)() = nullptr;
    void (*load_patch)(int number) = nullptr;
    void (*set_volume)(int volume) = nullptr;  // 0..255
    int (*get_volume)() = nullptr;
    void (*sysex)(std::span<const uint8_t> message) = nullptr;  // begins with 0xF0
};

bool SoundDriver_IsPCMSupported(int index);
bool SoundDriver_IsCDSupported(int index);
bool SoundDriver_IsMIDISupported(int index);
const char* SoundDriver_GetName(int index);  // "(none)" for an index outside the table

// The selected driver's last error code (-1 without a working driver), and the text of such a code.
int SoundDriver_PCM_GetError();
const char* SoundDriver_PCM_ErrorString(int code);
int SoundDriver_CD_GetError();
const char* SoundDriver_CD_ErrorString(int code);
int SoundDriver_MIDI_GetError();
const char* SoundDriver_MIDI_ErrorString(int code);

// Operations with a result give kSoundOk or kSoundError.
int SoundDriver_PCM_Init(PcmFormat& format, void* initdata);  // the driver may change the format
void SoundDriver_PCM_Shutdown();
int SoundDriver_PCM_BeginPlayback(BufferRing ring, DriverService mix_next_buffer);
void SoundDriver_PCM_StopPlayback();
void SoundDriver_PCM_Lock();  // keeps the service out; not recursive
void SoundDriver_PCM_Unlock();

int SoundDriver_CD_Init();
void SoundDriver_CD_Shutdown();
int SoundDriver_CD_Play(int track, bool loop);
void SoundDriver_CD_Stop();
void SoundDriver_CD_Pause(bool paused);
bool SoundDriver_CD_IsPlaying();
void SoundDriver_CD_SetVolume(int volume);

int SoundDriver_MIDI_Init(midi_outfuncs& table, const char* initstring);
void SoundDriver_MIDI_Shutdown();
int SoundDriver_MIDI_StartPlayback(DriverService tick);
void SoundDriver_MIDI_HaltPlayback();                     // waits for a running tick
void SoundDriver_MIDI_SetTempo(int tempo, int division);  // beats per minute; ticks per quarter note
void SoundDriver_MIDI_Lock();                             // keeps the tick out; not recursive
void SoundDriver_MIDI_Unlock();
