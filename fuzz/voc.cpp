// VOC images, from their chain of blocks to mixed output.

#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/sound_fuzzing.h"
#include "tests/support/sound_images.h"

// Plays each input as a VOC image, once plainly and once looped. Both seeds hold the same plain
// sound block; the second ends in sixteen-bit stereo, so the sample format changes midway.
std::vector<Bytes> fuzz_seeds() {
    const Bytes sound = voc_block(1, {156, 0, 10, 20, 30, 40});
    const Bytes sixteen_bit_stereo = voc_block(9, {0x40, 0x1F, 0, 0, 16, 2, 4, 0, 0, 0, 0, 0, 1, 2, 3, 4});
    return {voc_image({voc_block(6, {2, 0}), sound, voc_block(2, {1, 2}), voc_block(7, {})}),
            voc_image({voc_block(8, {0, 0xCE, 0, 1}), sound, voc_block(5, {'a', 0}), sixteen_bit_stereo})};
}

void fuzz_one(ByteSpan input) {
    mix_image(input, FX_PlayLoopedVOC);
}
