// Any bytes as the names header.
#include <cstdlib>

#include "editor/app/tile_names.h"
#include "fuzz/support/fuzz_target.h"

// Parses the input as tile names and aborts when a stored name exceeds kLongestTileName; the seed
// includes a name of 26 letters and a bare #.
std::vector<Bytes> fuzz_seeds() {
    const ByteSpan text =
        bytes_of("// tiles\r\n#define A 0\n # define ABCDEFGHIJKLMNOPQRSTUVWXYZ +9215\n#\n#define B -1 x");
    return {Bytes(text.begin(), text.end())};
}

void fuzz_one(ByteSpan input) {
    read_tile_names(text_of(input));
    for (const std::string& name : names)
        if (name.size() > kLongestTileName) std::abort();
}
