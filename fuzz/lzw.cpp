// Any bytes as a compressed record stream; and as raw data, which must survive being coded and expanded.
#include "engine/resource/lzw.h"

#include <array>
#include <cstdlib>

#include "engine/resource/cache.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

// Puts each input through the LZW code twice: as a compressed stream to be read, where any outcome
// short of a crash will do, and as raw data that must come back unchanged.
constexpr size_t kItemSize = 12;
constexpr size_t kItemCount = 2000;  // more than one block holds

Bytes stream_of(const Bytes& items) {
    // dfwrite needs a FILE, so the stream goes by way of the scratch folder. Bytes beyond a whole
    // number of items are dropped.
    FILE* file = std::fopen("seed", "wb");
    dfwrite(items.data(), kItemSize, items.size() / kItemSize, file);
    std::fclose(file);
    return file_bytes("seed");
}

void read_as_stream(ByteSpan input) {
    Bytes chunks(input.begin(), input.end());
    Bytes items(kItemSize * kItemCount);
    // fmemopen may refuse an empty buffer, hence the test.
    if (FILE* file = fmemopen(chunks.data(), chunks.size(), "rb")) {
        dfread(items.data(), kItemSize, kItemCount, file);
        std::fclose(file);
    }
}

void code_and_expand(ByteSpan raw) {
    std::array<uint8_t, kLzwBlockLimit> block;
    std::array<uint8_t, kLzwRawLimit> expanded;
    lzwallocate();
    const int length = lzwuncompress(ByteSpan(block).first(lzwcompress(raw, block)), expanded);
    if (length != std::ssize(raw) || !std::equal(raw.begin(), raw.end(), expanded.begin())) std::abort();
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    static Bytes region(128 * 1024);
    // The cache goes on using this memory after the function returns, so it must be static.
    initcache(region.data(), region.size());
    return {stream_of(Bytes(kItemSize * kItemCount, 5)), stream_of(mixed_bytes(3000)), stream_of(random_bytes(60))};
}

void fuzz_one(ByteSpan input) {
    read_as_stream(input);
    // The cut keeps the raw data within what the expanded array can hold.
    code_and_expand(input.first(std::min(input.size(), kLzwRawLimit)));
}
