// Palette files of both formats, and the tables that are made from one that is accepted.
#include "engine/art/brightness.h"
#include "engine/art/palette.h"
#include "engine/base/crc32.h"
#include "fuzz/support/fuzz_target.h"
#include "tools/sampledata/kit/palette.h"

namespace {

constexpr size_t kShadelessOldFile = 33408;

// An old-format file costs 65536 colour searches, and the fog table below puts the same search to any palette. So only
// one such file in a few hundred is loaded, chosen by its contents so that a run can be repeated.
bool is_too_costly(ByteSpan input) {
    const bool computes_tables = input.size() > kShadelessOldFile && (input.size() - kShadelessOldFile) % 256 == 0;
    return computes_tables && crc32once(input.data(), input.size()) % 256 != 0;
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    const Bytes current = sampledata::palette_file(2);
    return {current, Bytes(current.begin(), current.begin() + kShadelessOldFile + 256)};
}

void fuzz_one(ByteSpan input) {
    if (is_too_costly(input) || !load_palette_image(input)) return;
    makepalookup(1, input, 0, 0, 0, true);
    makepalookup(2, input, 63, 20, 0, true);
    setbrightness(0, palette, kBrightnessNoUpload);
}
