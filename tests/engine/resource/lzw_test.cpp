/*
 * Round-trips items through the chunked LZW streams and pins down their bytes. There are two pairs
 * of functions, dfwrite and dfread for stdio streams, kdfwrite and kdfread for descriptors and
 * resource handles, and both must agree on the format. Their working buffers live in the block
 * cache, so a cache has to be initialised before data is packed or unpacked, and the last tests
 * check that the buffers are released and placed anew.
 */
#include "engine/resource/lzw.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/resource/cache.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

class Lzw : public testing::Test {
protected:
    Lzw() { initcache(region.data(), region.size()); }
    // Runs before the region is freed, so the cache never outlives its memory.
    ~Lzw() override { uninitcache(); }

    // The stream that dfwrite makes of the items.
    static Bytes written(const Bytes& items, size_t item_size) {
        FILE* stream = std::fopen("stream", "wb");
        EXPECT_GT(dfwrite(items.data(), item_size, items.size() / item_size, stream), 0);
        std::fclose(stream);
        return file_bytes("stream");
    }

    // What kdfread and dfread answer; both must deliver the same bytes.
    static std::pair<int, int> read_back(const Bytes& chunks, Bytes& items, size_t item_size) {
        put_file("stream", chunks);
        // Copied before the first read, so that bytes which a failed read leaves alone are equal
        // in both buffers.
        Bytes again = items;
        const int from_handle =
            kdfread(items.data(), item_size, items.size() / item_size, OpenResource("stream").handle());
        FILE* stream = std::fopen("stream", "rb");
        const int from_stream = dfread(again.data(), item_size, again.size() / item_size, stream);
        std::fclose(stream);
        EXPECT_TRUE(again == items);
        return {from_handle, from_stream};
    }

    ScratchFolder scratch;
    Bytes region = Bytes(256 * 1024);
};

TEST_F(Lzw, RecordsOfAnySizeReadBackTheSame) {
    const Bytes original = mixed_bytes(120'000);
    const struct {
        size_t size;
        int count;
    } cases[] = {{1, 120'000}, {12, 10'000}, {10'000, 12}, {20'000, 120'000}};
    // An item of 20,000 bytes is larger than a chunk's 16384, and is then handled as single bytes:
    // the answer for 6 items is 6 * 20,000 = 120,000. The 12 items of 10,000 bytes are still
    // counted as items.
    for (const auto [size, count] : cases) {
        const Bytes chunks = written(original, size);
        Bytes items(original.size());
        EXPECT_EQ(read_back(chunks, items, size), std::pair(count, count));
        EXPECT_TRUE(items == original) << size;

        const Descriptor file(creat("other", kOwnerOnly));
        EXPECT_EQ(kdfwrite(original.data(), size, original.size() / size, file.get()), count);
        EXPECT_TRUE(file_bytes("other") == chunks);
    }
}

TEST_F(Lzw, NoiseIsStored) {
    const Bytes noise = random_bytes(16384);
    Bytes expected = noise;
    // Three little-endian words: the chunk length 0x4004, which is the 16384 bytes plus the two
    // words after it, the raw length 0x4000, and a code count of 0, which marks stored data.
    expected.insert(expected.begin(), {0x04, 0x40, 0x00, 0x40, 0x00, 0x00});
    EXPECT_TRUE(written(noise, noise.size()) == expected);
}

// Worked by hand. Sixteen equal bytes are 7 and fifteen zero differences, which take the codes 7 (8 bits), 0 and
// 257..260 (9 bits each), and 260 once more.
const Bytes kSixteenSevens = {12, 0, 16, 0, 0x06, 0x01, 0x07, 0x00, 0x02, 0x0a, 0x1c, 0x48, 0x90, 0x20};

TEST_F(Lzw, EqualItemsAreCodedAsTheFormatSays) {
    // The header reads 12, 16 and 0x0106: twelve bytes follow the first word, and they unpack to
    // sixteen.
    EXPECT_EQ(written(Bytes(16, 7), 1), kSixteenSevens);
}

TEST_F(Lzw, ADamagedChunkIsAReadFailure) {
    // Byte offsets of the three header words.
    constexpr size_t kChunkLength = 0, kRawLength = 2, kCodeCount = 4;
    const struct {
        size_t field;
        uint16_t value;
    } cases[] = {{kChunkLength, 17409}, {kChunkLength, 8}, {kRawLength, 16385}, {kRawLength, 15},    {kRawLength, 17},
                 {kCodeCount, 0},       {kCodeCount, 256}, {kCodeCount, 16641}, {kCodeCount, 0x8000}};
    for (const auto [field, value] : cases) {
        Bytes damaged = kSixteenSevens;
        store_unaligned(&damaged[field], value);
        // Padding, so that a chunk length that is too large does not fail merely because the file
        // ends.
        damaged.resize(20'000);
        // Room for twice what the good chunk holds, so reading has to go on to a second chunk.
        Bytes items(32);
        // Damage in the first chunk is answered differently: 0 by kdfread, -1 by dfread.
        EXPECT_EQ(read_back(damaged, items, 1), std::pair(0, -1)) << field << " " << value;
        // With a good chunk in front, the damage is met in the second one, and both readers answer
        // -1.
        damaged.insert(damaged.begin(), kSixteenSevens.begin(), kSixteenSevens.end());
        EXPECT_EQ(read_back(damaged, items, 1), std::pair(-1, -1)) << field << " " << value;
    }
}

TEST_F(Lzw, NoItemsAndFailedWritesGiveZeroAndLeaveTheCacheFree) {
    const Bytes items(100);
    EXPECT_EQ(kdfread(nullptr, 4, 0, kNoResource), 0);
    EXPECT_EQ(dfwrite(nullptr, 0, 4, nullptr), 0);
    // The descriptor is invalid, so the write fails after there was something to pack.
    EXPECT_EQ(kdfwrite(items.data(), 4, 25, -1), 0);

    uint8_t* everything = nullptr;
    uint8_t lock = kLockIdle;
    // Asking for the whole region succeeds only if no buffer is still locked after the failure;
    // otherwise the cache would end the process.
    allocache(&everything, region.size(), &lock);
    EXPECT_EQ(written(Bytes(16, 7), 1), kSixteenSevens);
    // The idle block had to make way for the buffers of the write.
    EXPECT_EQ(everything, nullptr);
}

// The buffers placed in the first region must not be used once the cache has moved on, whether the art was loaded
// again (a new region at once) or the engine shut down before it (no region for a while).
TEST_F(Lzw, StreamsFollowTheCacheToANewRegion) {
    for (const bool shut_down_first : {false, true}) {
        initcache(region.data(), region.size());
        // Makes the buffers exist in the first region before the cache moves.
        ASSERT_EQ(written(Bytes(16, 7), 1), kSixteenSevens);

        if (shut_down_first) uninitcache();
        Bytes next_region(region.size());
        initcache(next_region.data(), next_region.size());
        // A known pattern shows a later write into the old region, and an old buffer that was read
        // would give wrong data.
        std::fill(region.begin(), region.end(), 0x5a);
        const Bytes left_behind = region;

        const Bytes original = mixed_bytes(40'000);
        Bytes items(original.size());
        EXPECT_EQ(read_back(written(original, 4), items, 4), std::pair(10'000, 10'000)) << shut_down_first;
        EXPECT_TRUE(items == original) << shut_down_first;
        EXPECT_TRUE(region == left_behind) << shut_down_first;
        // The new region began as zeros, so a change proves that the buffers were placed there.
        EXPECT_TRUE(next_region != Bytes(next_region.size())) << shut_down_first;
        // The cache has to let go of next_region before it is freed at the end of the pass.
        uninitcache();
    }
}

}  // namespace
