// The mixer, "Zororara" in its messages: plays any number of voices at once through one PCM driver.
//
// The driver plays a small ring of buffers, and each time it has used one up it has the mixer fill another, two ahead.
// That happens on the audio thread with the driver's lock held. Everything else here belongs on the main thread.
// Results are kSoundOk, or kSoundError with the reason in MV_ErrorCode.
#pragma once

#include <cstdint>
#include <span>

#include "sound/types.h"

inline constexpr int kBufferFrames = 256;
inline constexpr int kRingBytes = 4096;  // 4 to 16 buffers, by the size of a frame

enum MixerErrorCode : int {
    kMixerOk = 0,
    kMixerUnsupportedCard = 1,
    kMixerNotInstalled = 2,
    kMixerDriverError = 3,
    kMixerNoVoices = 4,
    kMixerNoMemory = 5,
    kMixerVoiceNotFound = 6,
    kMixerInvalidVoc = 7,
    kMixerInvalidWav = 8,
    kMixerInvalidVorbis = 9,
};

extern bool MV_Installed;    // the mixer is running
extern int MV_ErrorCode;     // the reason for the last failure
extern PcmFormat MV_Output;  // what the ring holds

// The text of a MixerErrorCode; a failure result stands for MV_ErrorCode.
const char* MV_ErrorString(int code);

// Stores the code and returns kSoundError.
int mixer_failure(MixerErrorCode code);

// MV_Installed, storing kMixerNotInstalled when it is false.
bool require_mixer();

// Keeps the audio thread out of the mixer for as long as it lives. For the main thread only, where it may nest.
class MixerLock {
public:
    MixerLock();
    ~MixerLock();
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;
};

// Starts (or restarts) the mixer on a driver that supports PCM. The driver may change the format.
int MV_Init(int soundcard, PcmFormat& format, int numvoices, void* initdata);
int MV_Shutdown();

// The stages of starting and stopping.
int MV_SetMixMode(int numchannels, int samplebits);
int MV_StartPlayback();
void MV_StopPlayback();  // ends every voice

void MV_SetVolume(int volume);  // the master volume, 0..255
int MV_GetVolume();

// Recording is not offered: starting fails with kMixerUnsupportedCard.
int MV_StartRecording();
void MV_StopRecord();

// Mixes the next buffer of the ring and retires the voices that have ended.
void MV_ServiceVoc();

// The buffer that MV_ServiceVoc filled last.
std::span<uint8_t> current_mix_page();
