// "wrenk.cfg", followed by a check of every value that serves as an index or a divisor.
#include <cstdlib>

#include "editor/app/settings.h"
#include "engine/art/brightness.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/scratch_folder.h"

std::vector<Bytes> fuzz_seeds() {
    writesetup("seed.cfg");
    const ByteSpan terse =
        bytes_of("display = 3\nxdim3d = 1\nrenderer = 2\nbrightness = 15\nmousesensitivity = -1e9\nkeyconsole = FF\n");
    return {file_bytes("seed.cfg"), Bytes(terse.begin(), terse.end())};
}

void fuzz_one(ByteSpan input) {
    put_file("wrenk.cfg", input);
    loadsetup("wrenk.cfg");
    if (xdimgame <= 0 || ydimgame <= 0 || brightness < 0 || brightness > kMaxBrightness) std::abort();
    for (const int32_t key : keys)
        if (key < 0 || key >= kScancodeCount) std::abort();
}
