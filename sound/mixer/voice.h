// A voice: one sound on its way through the mixer.
//
// A sound arrives in blocks of frames. The mixer works on a chunk of the current block at a time, short enough for a
// 16.16 position, and asks the voice's fetcher for the next one.
#pragma once

#include <cstdint>
#include <memory>

#include "sound/mixer/kernels.h"
#include "sound/types.h"

struct mv_vorbisstate;

// What makes a voice repeat. Clearing it lets the sound run out.
struct VoiceLoop {
    SoundData frames;  // played again whenever the block runs out

    LoopBounds requested;     // VOC: the caller's loop, until the first sound block turns it into `frames`
    SoundData repeat_blocks;  // VOC: the image from the first block of a repeated section on
    int repeats = 0;          // VOC: jumps back to that block still to come

    bool whole_stream = false;  // Ogg Vorbis
};

struct mv_voice {
    // Makes the next chunk ready, or returns false. It also clears `playing` when there will never be another.
    using Fetcher = bool (*)(mv_voice& voice);

    // The source.
    PcmFormat format;
    Fetcher fetch = nullptr;
    SoundData block;  // the frames of the current block that come after the chunk
    VoiceLoop loop;
    SoundData voc_blocks;  // VOC: the image from the next block header on
    demandfeedfunc feed = nullptr;
    std::shared_ptr<mv_vorbisstate> vorbis;  // only this voice owns it; shared_ptr lets the type stay private

    // The chunk.
    const uint8_t* chunk = nullptr;
    uint32_t chunk_length = 0;  // 16.16 frames; 0 when there is no chunk
    uint64_t position = 0;      // 16.16 frames into the chunk
    uint64_t step = 0;          // 16.16 source frames per output frame
    uint32_t pitch_scale = kUnchangedPitch;

    // The way into the output.
    MixKernel kernel = nullptr;
    int left_row = kSilentRow;  // of MV_VolumeTable
    int right_row = kSilentRow;

    bool playing = true;
    bool paused = false;
    int handle = 0;
    int priority = 0;
    fxcallbackval callbackval = 0;
};

// Makes the first chunk of a new block ready, and plays from its start.
void begin_block(mv_voice& voice, SoundData frames);

// Moves on to the next chunk of the block, carrying the position's overshoot. False when the block is used up.
bool continue_block(mv_voice& voice);

// Marks the sound as ended. Returns false, for a fetcher to pass on.
bool end_sound(mv_voice& voice);

// Sets the source format, and with it the step and the kernel.
void set_voice_format(mv_voice& voice, PcmFormat format);

// Sets the 16.16 factor on the source's rate.
void set_voice_pitch(mv_voice& voice, uint32_t pitch_scale);

// Chooses the volume rows, and the kernel to go with them.
void MV_SetVoiceVolume(mv_voice& voice, VoiceLevels levels);

// Chooses the kernel.
void MV_SetVoiceMixMode(mv_voice& voice);

// A mono sound that is silent on one side of stereo output: only the other side is mixed.
bool is_one_sided(const mv_voice& voice);

// Exchanges left and right in the levels that are set from now on.
void MV_SetReverseStereo(bool reversed);
bool MV_GetReverseStereo();
