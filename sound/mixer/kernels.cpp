// The sixteen kernels: one loop, compiled for each pair of output and source format.

#include "sound/mixer/kernels.h"

#include <algorithm>

#include "sound/mixer/samples.h"

namespace {

// What one source sample adds to an output sample.
template <int kOutputBits, int kSourceBits>
int contribution(const VolumeRow& row, const uint8_t* sample) {
    // An 8-bit sample is itself the index into the row, whatever the output, so the row must
    // already hold amounts in the output's own scale.
    if constexpr (kSourceBits == 8)
        return row[*sample];
    else if constexpr (kOutputBits == 8)
        return scale_high_byte(row, sample);
    else
        return scale_sample16(row, sample);
}

template <int kOutputBits>
void add_saturating(uint8_t* dest, int amount) {
    // The sum is an `int`, so it cannot wrap before the clamp: 250 + 20 gives 255. Each voice is
    // clamped as it is added, so order counts: adding -30 next gives 225, not 240.
    if constexpr (kOutputBits == 8)
        *dest = static_cast<uint8_t>(std::clamp(*dest + amount, 0, UINT8_MAX));
    else
        store_sample16(dest, std::clamp(load_sample16(dest) + amount, INT16_MIN, INT16_MAX));
}

template <int kOutputBits, int kOutputChannels, int kSourceBits, int kSourceChannels>
void mix(MixRun run) {
    // In bytes: a 16-bit stereo source has frames of 4, with the right sample 2 further on.
    constexpr int kSourceFrameSize = kSourceChannels * kSourceBits / 8;
    constexpr int kSourceRight = (kSourceChannels - 1) * kSourceBits / 8;  // a mono sample serves both sides
    constexpr auto scaled = contribution<kOutputBits, kSourceBits>;
    constexpr auto add = add_saturating<kOutputBits>;

    const auto [chunk, start, step, count, first_dest, dest_step, left, right] = run;
    uint64_t position = start;
    uint8_t* dest = first_dest;
    // The caller must choose `count` so that the last position still lies in the chunk.
    // `dest_step` may exceed the sample size, which lets a mono kernel write one side of stereo
    // output.
    for (int remaining = count; remaining > 0; --remaining, position += step, dest += dest_step) {
        // Dropping the fraction takes the frame at or before the position, without interpolation:
        // from 0, a step of 0x8000 reads frames 0, 0, 1, 1.
        const uint8_t* frame = chunk + (position >> 16) * kSourceFrameSize;
        const int first = scaled(*left, frame);
        if constexpr (kOutputChannels == 2) {
            const int second = scaled(*right, frame + kSourceRight);
            add(dest, first);
            add(dest + kOutputBits / 8, second);
        } else if constexpr (kSourceChannels == 2) {
            // Averages the two sides, both scaled by the left row, so that folding stereo to mono
            // does not double the level.
            add(dest, (first + scaled(*left, frame + kSourceRight)) / 2);
        } else {
            add(dest, first);
        }
    }
}

// The names give the output, then the source where that is not 8-bit mono.
constexpr MixKernel MV_Mix16BitStereo = mix<16, 2, 8, 1>;
constexpr MixKernel MV_Mix8BitStereo = mix<8, 2, 8, 1>;
constexpr MixKernel MV_Mix16BitMono = mix<16, 1, 8, 1>;
constexpr MixKernel MV_Mix8BitMono = mix<8, 1, 8, 1>;
constexpr MixKernel MV_Mix16BitStereo16 = mix<16, 2, 16, 1>;
constexpr MixKernel MV_Mix8BitStereo16 = mix<8, 2, 16, 1>;
constexpr MixKernel MV_Mix16BitMono16 = mix<16, 1, 16, 1>;
constexpr MixKernel MV_Mix8BitMono16 = mix<8, 1, 16, 1>;
constexpr MixKernel MV_Mix16BitStereo8Stereo = mix<16, 2, 8, 2>;
constexpr MixKernel MV_Mix8BitStereo8Stereo = mix<8, 2, 8, 2>;
constexpr MixKernel MV_Mix16BitMono8Stereo = mix<16, 1, 8, 2>;
constexpr MixKernel MV_Mix8BitMono8Stereo = mix<8, 1, 8, 2>;
constexpr MixKernel MV_Mix16BitStereo16Stereo = mix<16, 2, 16, 2>;
constexpr MixKernel MV_Mix8BitStereo16Stereo = mix<8, 2, 16, 2>;
constexpr MixKernel MV_Mix16BitMono16Stereo = mix<16, 1, 16, 2>;
constexpr MixKernel MV_Mix8BitMono16Stereo = mix<8, 1, 16, 2>;

// A row for each source format, a column for each output format.
constexpr MixKernel kKernels[4][4] = {
    {MV_Mix8BitMono, MV_Mix16BitMono, MV_Mix8BitStereo, MV_Mix16BitStereo},
    {MV_Mix8BitMono16, MV_Mix16BitMono16, MV_Mix8BitStereo16, MV_Mix16BitStereo16},
    {MV_Mix8BitMono8Stereo, MV_Mix16BitMono8Stereo, MV_Mix8BitStereo8Stereo, MV_Mix16BitStereo8Stereo},
    {MV_Mix8BitMono16Stereo, MV_Mix16BitMono16Stereo, MV_Mix8BitStereo16Stereo, MV_Mix16BitStereo16Stereo},
};

// Gives 0 for 8-bit mono, 1 for 16-bit mono, 2 for 8-bit stereo and 3 for 16-bit stereo. The rows
// and the columns of `kKernels` both rely on this order.
int format_index(PcmFormat format) {
    return (format.channels == 2 ? 2 : 0) + (format.bits == 16 ? 1 : 0);
}

}  // namespace

MixKernel kernel_for(PcmFormat output, PcmFormat source) {
    // A 16-bit mono source for 16-bit stereo output is row 1, column 3: `MV_Mix16BitStereo16`.
    return kKernels[format_index(source)][format_index(output)];
}
