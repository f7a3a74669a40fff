// The texture cache's two files across starts, damage and failures.
#include "engine/polygon/textures/disk_cache.h"

#include <gmock/gmock.h>

#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/texture_manager.h"
#include "tests/support/captured_log.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// Each test stores small textures, harms or reloads the two files, and judges by what can be read
// back, by the log and by the file sizes. texture() fills an entry with one number and cached()
// reads it back. The damage and failure tests close each case with expect_fresh_start(), which
// leaves "old" alone in the cache for the next case.
constexpr const char* kData = "texture.cache";
constexpr const char* kIndex = "texture.cacheindex";

// A DXT1 block of 4 by 4 pixels takes 8 bytes, hence 16 for the 8 by 4 level and 8 for the 4 by 2
// one.
PTCacheTile texture(const std::string& name, uint8_t fill = 1, int effects = 0, int flags = 0) {
    return {name,
            effects,
            flags,
            GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
            7,
            3,
            {{8, 4, Bytes(16, fill)}, {4, 2, Bytes(8, fill)}}};
}

// The byte that a cached texture was filled with, or -1.
int cached(const std::string& name, int effects = 0, unsigned flags = 0) {
    const std::optional<PTCacheTile> tile = PTCacheLoadTile(name, effects, flags);
    return tile ? tile->levels.at(1).data.at(7) : -1;
}

void patch(const char* file, size_t offset, int32_t value) {
    Bytes bytes = file_bytes(file);
    store_unaligned(&bytes.at(offset), value);
    put_file(file, bytes);
}

class DiskCache : public testing::Test {
protected:
    DiskCache() { PTCacheLoadIndex(); }

    // The next write must leave nothing but its own texture.
    static void expect_fresh_start() {
        // Damage done after the index was loaded is first noticed by this read.
        EXPECT_EQ(cached("old"), -1);
        EXPECT_TRUE(PTCacheWriteTile(texture("old", 9)));
        // Each file opens with 16 bytes. The texture takes 20, plus 12 for each of its two levels,
        // plus 24 of pixels: 68.
        EXPECT_EQ(fs::file_size(kData), 16u + 68);
        EXPECT_EQ(fs::file_size(kIndex), 16u + 276);
        EXPECT_EQ(cached("old"), 9);
    }

    ScratchFolder folder;
    CapturedLog log;
};

TEST_F(DiskCache, TexturesAreKeptByNameEffectsAndClamping) {
    const std::string long_name(300, 'n');
    for (const PTCacheTile& tile :
         {texture("a", 1), texture("a", 2, 3), texture("a", 3, 0, kTextureClamped | kTextureHasAlpha), texture("a", 4),
          texture(long_name, 5)})
        EXPECT_TRUE(PTCacheWriteTile(tile));
    EXPECT_EQ(cached(long_name), 5);

    PTCacheLoadIndex();
    // The second plain "a" adds an entry instead of overwriting the first, which is the old one
    // skipped here.
    EXPECT_EQ(log.take(), "PolyrendTexCache: cache index loaded (5 entries, 1 old entries skipped)\n");
    EXPECT_EQ(cached("a"), 4);
    EXPECT_EQ(cached("a", 3), 2);
    EXPECT_EQ(cached("a", 0, kTextureClamped), 3);
    EXPECT_EQ(cached("A"), -1);
    // Before the reload the full name was found; the file keeps only 259 characters of it.
    EXPECT_EQ(cached(long_name), -1);
    EXPECT_EQ(cached(long_name.substr(0, 259)), 5);
}

TEST_F(DiskCache, DamageSeenAtTheStartReplacesIt) {
    const struct {
        void (*damage)();
        const char* message;
    } cases[] = {
        {[] { patch(kData, 0, 0); }, "texture cache will be replaced"},
        {[] { patch(kIndex, 12, 0); }, "texture cache will be replaced"},
        {[] { fs::remove(kData); }, "texture cache will be replaced"},
        {[] { fs::resize_file(kIndex, fs::file_size(kIndex) - 2); }, "corrupt texture cache index detected"},
        {[] { fs::resize_file(kIndex, fs::file_size(kIndex) - 200); }, "corrupt texture cache index detected"},
    };
    PTCacheWriteTile(texture("old"));
    for (const auto& [damage, message] : cases) {
        // Two entries make an index of 16 + 2 * 276 = 568 bytes, so both cuts fall in the second
        // entry; the undamaged first must go as well.
        PTCacheWriteTile(texture("other"));
        damage();
        PTCacheLoadIndex();
        EXPECT_THAT(log.take(), HasSubstr(message));
        expect_fresh_start();
    }
}

TEST_F(DiskCache, ADamagedTextureReplacesIt) {
    // The picture's width, the level count twice, then the first level's width twice and its length twice.
    const std::pair<size_t, int32_t> cases[] = {{16, 0},         {32, 33}, {32, 3},        {36, -8},
                                                {36, INT32_MAX}, {44, 8},  {44, INT32_MAX}};
    PTCacheWriteTile(texture("old"));
    for (const auto& [offset, value] : cases) {
        // The index is not reloaded, so it still points at the texture. A length of 8, for
        // example, is half of what the first level needs.
        patch(kData, offset, value);
        expect_fresh_start();
        EXPECT_THAT(log.take(), HasSubstr("corrupt texture cache detected")) << offset;
    }
}

TEST_F(DiskCache, AFailureDisablesItUntilItIsRebuilt) {
    const struct {
        void (*fail)();
        const char* message;
    } cases[] = {
        {[] { PTCacheWriteTile(PTCacheAllocNewTile(2)); }, "error writing to cache"},
        {[] {
             // The limit ends with this object, so the rebuild can write.
             const FullDisk full(100);
             PTCacheWriteTile(texture("new"));
         },
         "error writing to cache"},
        {[] {
             fs::remove(kIndex);
             // A folder in the index's place cannot be opened as a file.
             fs::create_directory(kIndex);
             PTCacheLoadIndex();
             fs::remove(kIndex);
         },
         "error opening texture.cacheindex"},
    };
    PTCacheWriteTile(texture("old"));
    for (const auto& [fail, message] : cases) {
        fail();
        EXPECT_THAT(log.take(), HasSubstr(message));
        EXPECT_FALSE(PTCacheHasTile("old", 0, 0));
        EXPECT_FALSE(PTCacheWriteTile(texture("new")));
        PTCacheForceRebuild();
        expect_fresh_start();
    }
}

}  // namespace
