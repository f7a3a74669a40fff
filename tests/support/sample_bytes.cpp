/*
 * Makes test data from a seeded generator, and packs and unpacks raw DEFLATE with zlib as a
 * reference. All draws in the mixed data come from one generator, vocabulary first, so adding or
 * removing a draw changes the bytes that follow.
 */
#include "tests/support/sample_bytes.h"

#include <zlib.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> make_vocabulary(std::mt19937& random) {
    std::vector<std::string> words(2000);
    for (std::string& word : words) {
        for (size_t left = 2 + random() % 8; left > 0; --left)
            word += static_cast<char>('a' + random() % 26 * (random() % 26) / 25);
        word += random() % 12 == 0 ? ".\n" : " ";
    }
    return words;
}

}  // namespace

Bytes random_bytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

Bytes mixed_bytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    const std::vector<std::string> words = make_vocabulary(random);
    ByteWriter writer;
    while (writer.position() < size) {
        for (size_t left = random() % 2000; left > 0; --left)
            writer.append(bytes_of(words[random() % (1 + random() % words.size())]));
        for (int32_t left = random() % 800; left > 0; --left)
            writer(left * 64, static_cast<int16_t>(random() % 300), int16_t{-1}, static_cast<uint32_t>(random() % 4));
        const Bytes pattern = random_bytes(1 + random() % 20, random());
        for (size_t left = random() % 100; left > 0; --left) writer.append(pattern);
        writer.append(random_bytes(random() % 2000, random()));
    }
    Bytes bytes = writer.release();
    // The last round usually overshoots, so the surplus is cut off.
    bytes.resize(size);
    return bytes;
}

Bytes zlib_deflated(ByteSpan bytes, int level, int strategy) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, strategy) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // With room for the worst case, a single call with Z_FINISH can complete the stream.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<uint8_t*>(bytes.data());
    stream.avail_in = bytes.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after deflateEnd, so that throwing does not leak zlib's state.
    if (result != Z_STREAM_END) throw std::runtime_error("deflate");
    return packed;
}

size_t zlib_inflate(ByteSpan packed, std::span<uint8_t> out) {
    z_stream stream{.next_in = const_cast<uint8_t*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = out.data(),
                    .avail_out = static_cast<uInt>(out.size())};
    inflateInit2(&stream, -MAX_WBITS);
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return stream.total_out;
}
