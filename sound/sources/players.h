// The players: each checks one kind of sound, takes a voice and sets it going.
//
// They belong on the main thread and return the voice's handle, or kSoundError with the reason in MV_ErrorCode. A
// player that fails has taken no voice. No read goes beyond the data given: a sound that is cut short ends there, and a
// loop that is empty, reversed or outside the sound counts as none.
#pragma once

#include "sound/types.h"

// Whether an image begins as one of the format does.
bool looks_like_wav(SoundData image);
bool looks_like_voc(SoundData image);
bool looks_like_vorbis(SoundData image);

// Unsigned 8-bit mono samples. The whole sound plays once; then the loop, its end included, repeats.
int MV_PlayLoopedRaw(SoundData samples, const uint8_t* loopstart, const uint8_t* loopend, uint32_t rate,
                     VoiceLevels levels, PlayOptions options);
int MV_PlayRaw(SoundData samples, uint32_t rate, VoiceLevels levels, PlayOptions options);
int MV_PlayRaw3D(SoundData samples, uint32_t rate, VoicePlacement placement, PlayOptions options);

int MV_StartDemandFeedPlayback(demandfeedfunc function, uint32_t rate, VoiceLevels levels, PlayOptions options);

int MV_PlayLoopedWAV(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int MV_PlayWAV(SoundData image, VoiceLevels levels, PlayOptions options);
int MV_PlayWAV3D(SoundData image, VoicePlacement placement, PlayOptions options);

int MV_PlayLoopedVOC(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int MV_PlayVOC(SoundData image, VoiceLevels levels, PlayOptions options);
int MV_PlayVOC3D(SoundData image, VoicePlacement placement, PlayOptions options);

int MV_PlayLoopedVorbis(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);
int MV_PlayVorbis(SoundData image, VoiceLevels levels, PlayOptions options);
int MV_PlayVorbis3D(SoundData image, VoicePlacement placement, PlayOptions options);
