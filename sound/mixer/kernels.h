// The mix kernels: inner loops that resample a run of one voice, scale it and add it to the output.
#pragma once

#include <cstdint>

#include "sound/mixer/tables.h"

// A run of output frames that all come from one chunk of a sound.
struct MixRun {
    const uint8_t* chunk;
    uint64_t position;  // 16.16 frames into the chunk
    uint64_t step;      // 16.16 source frames per output frame
    int count;          // output frames
    uint8_t* dest;
    int dest_step;  // bytes per output frame
    const VolumeRow* left;
    const VolumeRow* right;  // not used by the kernels that write one channel
};

using MixKernel = void (*)(MixRun run);

// The kernel that adds `source` to `output`. One for mono output also serves for a single side of stereo output.
MixKernel kernel_for(PcmFormat output, PcmFormat source);
