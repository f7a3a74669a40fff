// WAV images, from their header to mixed output.

#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/sound_fuzzing.h"
#include "tests/support/sound_images.h"

std::vector<Bytes> fuzz_seeds() {
    return {wav_image(11025, 1, 8, Bytes(50, 200)), wav_image(8000, 2, 16, Bytes(64, 29))};
}

void fuzz_one(ByteSpan input) {
    mix_image(input, FX_PlayLoopedWAV);
}
