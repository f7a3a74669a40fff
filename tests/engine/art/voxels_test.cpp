// Loading voxel files.
#include "engine/art/voxels.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/voxel_file.h"

namespace {

Bytes cube(int side, int levels) {
    return sampledata::voxel_file({side, side, side}, levels, [](Point3 at) { return at.x + at.y + at.z; });
}

class Voxels : public testing::Test {
protected:
    // The folder member below is built before this body runs and destroyed after the destructor's
    // body, so the pictures are loaded and unloaded while the folder exists.
    Voxels() { loadpics("tiles000.art", 65536); }
    ~Voxels() override { unloadpics(); }

    static int load(int slot, ByteSpan file) {
        put_file("model.kvx", file);
        return qloadkvx(slot, "model.kvx");
    }

    // The x size of each level that is loaded.
    static std::vector<int> level_sizes(int slot) {
        std::vector<int> sizes;
        for (const uint8_t* level : voxoff[slot])
            if (level) sizes.push_back(load_unaligned<int32_t>(level));
        return sizes;
    }

    ScratchFolder folder;
};

TEST_F(Voxels, ReloadingASlotReleasesAllItsOldLevels) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(load(7, cube(24, 6)), 0);  // the cache holds three of these
    // Six levels are written but five come back, each half the size before it, rounded up: 3 gives
    // 2.
    EXPECT_EQ(level_sizes(7), (std::vector{24, 12, 6, 3, 2}));
    ASSERT_EQ(load(7, cube(8, 3)), 0);
    // Had pointers from the larger cube survived, its sizes 3 and 2 would follow these three.
    EXPECT_EQ(level_sizes(7), (std::vector{8, 4, 2}));
}

TEST_F(Voxels, ADamagedFileLeavesTheSlotAsItWas) {
    // Gives the slot a level of size 4, which the last check must still find after all the refused
    // loads.
    ASSERT_EQ(load(0, cube(4, 1)), 0);

    // Level 0 of this cube has its column offsets at byte 28, its cell offsets at 40 and its slabs at 52.
    const Bytes sound = cube(2, 2);
    const struct {
        size_t offset;
        int16_t value;
        const char* what;
    } damage[] = {{0, 2000, "byte count"},    {4, 100, "x size"},       {10, -1, "y size"},
                  {32, 500, "column offset"}, {42, 300, "cell offset"}, {40, -5, "negative cell offset"},
                  {53, 3, "slab length"},     {76, 9, "second level"}};
    for (const auto [offset, value, what] : damage) {
        Bytes file = sound;
        // Two bytes change in a fresh copy, so one thing is wrong at a time. At offset 10 they are
        // the upper half of the y size, which -1 makes negative.
        store_unaligned(&file[offset], value);
        EXPECT_EQ(load(0, file), -1) << what;
    }
    // The bytes are sound here, so the slot number alone causes the refusal.
    EXPECT_EQ(load(kMaxVoxels, sound), -1);
    EXPECT_EQ(load(-1, sound), -1);
    EXPECT_EQ(qloadkvx(0, "missing.kvx"), -1);
    EXPECT_EQ(level_sizes(0), std::vector{4});
}

}  // namespace
