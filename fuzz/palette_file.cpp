// Palette files of both formats, and the tables that are made from one that is accepted.
#include "engine/art/brightness.h"
#include "engine/art/palette.h"
#include "fuzz/support/fuzz_target.h"
#include "tools/sampledata/kit/palette.h"

std::vector<Bytes> fuzz_seeds() {
    const Bytes current = sampledata::palette_file(2);
    return {current, Bytes(current.begin(), current.begin() + 33408 + 256)};
}

void fuzz_one(ByteSpan input) {
    if (!load_palette_image(input)) return;
    makepalookup(1, input, 0, 0, 0, true);
    makepalookup(2, input, 63, 20, 0, true);
    setbrightness(0, palette, kBrightnessNoUpload);
}
