// Any bytes as a DEFLATE stream, fed in small pieces. Whatever zlib can decode of it, we must decode the same.
#include "engine/resource/inflate.h"

#include <zlib.h>

#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "tests/support/sample_bytes.h"

std::vector<Bytes> fuzz_seeds() {
    const Bytes original = mixed_bytes(1500);
    return {zlib_deflated(original, 0), zlib_deflated(original, 9), zlib_deflated(original, 9, Z_FIXED),
            zlib_deflated(Bytes(200'000), 9)};
}

void fuzz_one(ByteSpan input) {
    constexpr size_t kMostOutput = 300'000;
    static Bytes ours(kMostOutput), theirs(kMostOutput);

    ByteReader pieces(input);
    const size_t piece_size = 1 + input.size() % 40;
    const size_t length = Inflater([&] { return pieces.take(std::min(piece_size, pieces.remaining())); }).read(ours);

    const size_t judged = zlib_inflate(input, theirs);
    if (length < judged || std::memcmp(ours.data(), theirs.data(), judged) != 0) std::abort();
}
