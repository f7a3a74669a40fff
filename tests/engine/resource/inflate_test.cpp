/*
 * Checks the streaming decoder against zlib's output and against streams written bit by bit. An
 * Inflater takes its input from one span or from a callback that hands over piece after piece;
 * read returns how many bytes it could deliver, and damaged tells a broken stream from one that
 * ended properly. Reads therefore ask for more than the data holds, so that the decoder has to
 * reach the end before damaged is checked.
 */
#include "engine/resource/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string_view>

#include "tests/support/sample_bytes.h"

namespace {

// Returns just the bytes delivered, so a short read shows in the size.
Bytes read_some(Inflater& inflater, size_t size) {
    Bytes bytes(size);
    bytes.resize(inflater.read(bytes));
    return bytes;
}

// Packs bits written in the order in which they are read; blanks are for the eye.
Bytes stream_of(std::string_view bits) {
    Bytes bytes;
    for (size_t count = 0; const char bit : bits) {
        if (bit == ' ') continue;
        if (count % 8 == 0) bytes.push_back(0);
        // The first bit goes into the lowest place of a byte. "1 10 10010001" becomes 0x4B, 0x04,
        // the last five places being left at zero.
        bytes.back() |= (bit - '0') << (count++ % 8);
    }
    return bytes;
}

TEST(Inflate, DecodesEveryKindOfBlockFromPiecesOfAnySize) {
    const Bytes original = mixed_bytes(300'000);
    // Level 0 gives stored blocks and Z_FIXED the fixed codes; Z_HUFFMAN_ONLY has no matches, and
    // Z_RLE only those at distance 1.
    const struct {
        int level, strategy;
    } packings[] = {{0, Z_DEFAULT_STRATEGY}, {1, Z_DEFAULT_STRATEGY},
                    {9, Z_DEFAULT_STRATEGY}, {6, Z_FIXED},
                    {6, Z_HUFFMAN_ONLY},     {6, Z_RLE}};
    for (const auto [level, strategy] : packings) {
        const Bytes packed = zlib_deflated(original, level, strategy);
        for (const size_t piece_size : {size_t{1}, size_t{13}, packed.size()}) {
            ByteReader input(packed);
            // Pieces of one byte make codes and block headers straddle the refills. At the end of
            // the input the callback returns an empty piece.
            Inflater inflater([&] { return input.take(std::min(piece_size, input.remaining())); });
            EXPECT_TRUE(read_some(inflater, original.size() + 1) == original)
                << level << " " << strategy << " " << piece_size;
            EXPECT_FALSE(inflater.damaged());
        }
    }
}

TEST(Inflate, SeeksForwardFreelyAndBackThroughTheWindow) {
    const Bytes original = mixed_bytes(600'000);
    const Bytes packed = zlib_deflated(original, 6);
    Inflater inflater(packed);
    for (size_t offset = 40'000; offset < 590'000; offset += 7'001) {
        // After 100 bytes at offset the position is offset + 100, so the second target lies
        // exactly 32768 back, the farthest that deflate's window reaches.
        for (const size_t target : {offset, offset + 100 - 32768}) {
            ASSERT_TRUE(inflater.seek(target));
            ASSERT_EQ(read_some(inflater, 100), Bytes(&original[target], &original[target + 100])) << target;
        }
    }
    // By now the start has long left the window.
    EXPECT_FALSE(inflater.seek(0));
}

TEST(Inflate, ACutStreamDeliversWhatItHoldsAndThenIsDamaged) {
    const Bytes original = mixed_bytes(3000);
    for (const int level : {0, 9}) {
        const Bytes packed = zlib_deflated(original, level);
        for (size_t length = 0; length < packed.size(); length += 7) {
            Inflater inflater(ByteSpan(packed).first(length));
            // Bytes decoded before the cut must still be right, even though the stream as a whole
            // counts as damaged.
            const Bytes bytes = read_some(inflater, original.size() + 1);
            ASSERT_TRUE(inflater.damaged()) << length;
            ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), original.begin())) << length;
        }
    }
}

TEST(Inflate, RefusesWhatTheFormatForbids) {
    const std::string fixed_a = "1 10 10010001";          // a final fixed block, and the literal "a"
    const std::string dynamic = "1 01 00000 00000 0000";  // 258 lengths; the codes of 16, 17, 18 and 0 follow
    // Numbers are written lowest bit first, so "100" is a code length of 1. In the run case 18
    // stands for 11 + 127 = 138 zeros, and two of them make 276 where 258 lengths are due. Four
    // codes of one bit fail because only two exist. Distance symbol 1 means 2 bytes back, with one
    // byte written so far.
    const struct {
        const char* fault;
        std::string bits;
        size_t good_bytes;
    } cases[] = {
        {"wrong complement", "1 00 00000 10000000 00000000 10000000 00000000", 0},
        {"length symbol 286", fixed_a + "11000110 00000", 1},
        {"distance symbol 30", fixed_a + "0000001 11110", 1},
        {"distance before the start", fixed_a + "0000001 00001", 1},
        {"repeat of nothing", dynamic + "100 000 000 100  1 00", 0},
        {"run past the last length", dynamic + "000 000 100 100  1 1111111 1 1111111", 0},
        {"bits that match no code", dynamic + "000 000 000 100  1", 0},
        {"more codes than there are", dynamic + "100 100 100 100", 0},
    };
    for (const auto& [fault, bits, good_bytes] : cases) {
        Bytes packed = stream_of(bits);
        packed.resize(200);  // so that running out of input is not the reason
        Inflater inflater(packed);
        // The literal before the fault is still delivered.
        EXPECT_EQ(read_some(inflater, 100).size(), good_bytes) << fault;
        EXPECT_TRUE(inflater.damaged()) << fault;
    }
}

TEST(Inflate, BlockTypeThreeIsEmpty) {
    // An empty block of type 3 that is not the last, then a final fixed block with "a" and the end
    // code 0000000.
    const Bytes packed = stream_of("0 11  1 10 10010001 0000000");
    Inflater inflater(packed);
    EXPECT_EQ(read_some(inflater, 9), Bytes{'a'});
    EXPECT_FALSE(inflater.damaged());
}

}  // namespace
