// Sound effects: the one interface through which a program plays digital sound.
//
// Sounds are played from the caller's memory on a fixed number of voices, each known by a positive handle until it
// ends. Every call belongs on the main thread. A failure leaves its reason in FX_ErrorCode, and a failed play call
// leaves no voice behind and fires no callback.
#pragma once

#include "sound/types.h"

enum FxErrorCode : int {
    kFxOk = 0,
    kFxVersion = 1,      // never stored: its text is the library's banner
    kFxDriverError = 2,  // never stored: its text is the driver's last error
    kFxInvalidDevice = 3,
    kFxMixerError = 4,
};

extern int FX_ErrorCode;   // the reason for the last failure
extern bool FX_Installed;  // the mixer is running under this layer

// The text of an FxErrorCode; a failure result stands for FX_ErrorCode.
const char* FX_ErrorString(int code);

// --- Starting and stopping: kSoundOk or kSoundError ---

// Starts (or restarts) the mixer on a driver index or kAutodetectDriver. The driver may change the format, and
// receives `initdata`. The callback, the volume and reverse stereo return to their defaults.
int FX_Init(int soundcard, int numvoices, PcmFormat& format, void* initdata = nullptr);

// Ends every voice, with its callback, and closes the output.
int FX_Shutdown();

int FX_GetCurrentDriver();  // -1 before any was chosen
const char* FX_GetCurrentDriverName();

// --- Settings ---

int FX_SetCallBack(EndOfSoundCallback function);
void FX_SetVolume(int volume);  // 0..255
int FX_GetVolume();
void FX_SetReverseStereo(bool reversed);  // applies to levels set from now on
bool FX_GetReverseStereo();

void FX_SetReverb(int level);      // the echo's level, 0 (off) to 255
void FX_SetFastReverb(int shift);  // an echo halved `shift` times, 0 (off) to 16
int FX_GetMaxReverbDelay();        // in frames, as are the next two
int FX_GetReverbDelay();
void FX_SetReverbDelay(int frames);

// --- Playing: the new voice's handle, or kSoundWarning ---

// Unsigned 8-bit mono samples at `rate` Hz. The loop's end is included, and null pointers mean no loop.
int FX_PlayRaw(SoundData samples, uint32_t rate, VoiceLevels levels, PlayOptions options);
int FX_PlayLoopedRaw(SoundData samples, const uint8_t* loopstart, const uint8_t* loopend, uint32_t rate,
                     VoiceLevels levels, PlayOptions options);
int FX_PlayRaw3D(SoundData samples, uint32_t rate, VoicePlacement placement, PlayOptions options);

// A PCM WAV image whose "data" chunk directly follows its "fmt " chunk.
int FX_PlayWAV(SoundData image, VoiceLevels levels, PlayOptions options);
int FX_PlayLoopedWAV(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int FX_PlayWAV3D(SoundData image, VoicePlacement placement, PlayOptions options);

int FX_PlayVOC(SoundData image, VoiceLevels levels, PlayOptions options);
int FX_PlayLoopedVOC(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int FX_PlayVOC3D(SoundData image, VoicePlacement placement, PlayOptions options);

// A VOC, WAV or Ogg Vorbis image, told apart by its first bytes.
int FX_PlayAuto(SoundData image, VoiceLevels levels, PlayOptions options);
int FX_PlayLoopedAuto(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int FX_PlayAuto3D(SoundData image, VoicePlacement placement, PlayOptions options);

// A stream that `function` supplies block by block. The voice lives until it is stopped.
int FX_StartDemandFeedPlayback(demandfeedfunc function, uint32_t rate, VoiceLevels levels, PlayOptions options);

// --- Voices: kSoundOk, or kSoundWarning for a handle that is not playing ---

int FX_EndLooping(int handle);  // the sound ends with its current pass
int FX_SetPan(int handle, VoiceLevels levels);
int FX_Pan3D(int handle, VoicePlacement placement);
int FX_SetPitch(int handle, int pitchoffset);    // in cents
int FX_SetFrequency(int handle, uint32_t rate);  // in Hz; cancels a pitch offset
int FX_GetFrequency(int handle, uint32_t& rate);
int FX_PauseSound(int handle, bool paused);
int FX_StopSound(int handle);  // fires the callback, with no lock held
int FX_StopAllSounds();        // all but those of kPriorityKeepPlaying

bool FX_SoundActive(int handle);
int FX_SoundsPlaying();
bool FX_VoiceAvailable(int priority);  // whether a sound of this priority would get a voice

// Recording is not offered: starting fails with kFxInvalidDevice.
int FX_StartRecording();
void FX_StopRecord();
