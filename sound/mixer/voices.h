// The mixer's fixed set of voices: handing them out, taking them back, and changing those that play.
//
// The MV_ calls belong on the main thread and take the mixer's lock. While the mixer is stopped they fail, or answer
// "no", with kMixerNotInstalled; a handle that is not playing gives kMixerVoiceNotFound.
#pragma once

#include <list>

#include "sound/mixer/voice.h"

// The playing voices: highest priority first, and within one priority the oldest first.
// Voices are spliced between this list and the free ones, so nothing is allocated while mixing.
extern std::list<mv_voice> VoiceList;

extern int MV_VoiceHandle;  // the last handle given out

bool create_voices(int count);  // false when there is no memory for them
void destroy_voices();

// Frees each playing voice that passes the test, and reports it to the callback. The lock must be held.
void retire_voices_if(bool (*finished)(const mv_voice& voice));

void MV_SetCallBack(EndOfSoundCallback function);

// Makes sure that a voice is free, if need be by stopping the oldest of the least important ones, and returns the
// handle for it. Returns 0 when every voice is more important than `priority`.
int MV_AllocVoice(int priority);

// Starts a prepared sound on the voice that MV_AllocVoice has just made free.
void MV_PlayVoice(mv_voice prepared);

bool MV_VoicePlaying(int handle);
bool MV_VoicePaused(int handle);
int MV_VoicesPlaying();
bool MV_VoiceAvailable(int priority);  // stores no error code

// kSoundOk; kSoundWarning for a handle that is not playing; kSoundError while the mixer is stopped.
int MV_EndLooping(int handle);
int MV_SetPan(int handle, VoiceLevels levels);
int MV_Pan3D(int handle, VoicePlacement placement);

// kSoundOk or kSoundError.
int MV_PauseVoice(int handle, bool paused);
int MV_SetPitch(int handle, int pitchoffset);
int MV_SetFrequency(int handle, uint32_t rate);
int MV_GetFrequency(int handle, uint32_t& rate);
int MV_Kill(int handle);  // calls the callback after releasing the lock
int MV_KillAllVoices();   // all but those of kPriorityKeepPlaying
