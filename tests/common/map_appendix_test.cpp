/*
 * Checks the block of sprite records that follows the map data in a map file: its exact bytes,
 * what is read from a damaged one, and what loading logs. The expected files are built by map_file
 * from a fixed record, apart from the code that saves. Records live in the global table spriteXT,
 * which the fixture clears through read_map_appendix before each test.
 */
#include "common/map_appendix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/records.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::literals;

constexpr std::string_view kMapData = "pretend map";

// Every field differs, so that a swap in the layout shows.
constexpr xtrecord kCop = {ActorClass::Cop, -56,    0x0302,          0x0504, 0x0706, 0x0908, 0x0B0A,
                           0x0D0C,          0x0F0E, 0x1110,          0x1312, 0x1514, 0x1716, 0x1918,
                           0x1B1A,          0x1D1C, kExtensionInUse, 0x1F,   0x2120};
// The 34 bytes of kCop, low byte first: 0x0302 is stored as 02 03, and -56 as C8. None is zero,
// which would end the view early.
constexpr std::string_view kCopBytes =
    "\x04\xC8\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B"
    "\x1C\x1D\xFF\x1F\x20\x21";

// Each entry is a two-byte index and its record. The trailer is 34 bytes here: count, offset of
// the first entry, the path's first 12 characters with a zero, and the signature with a zero. The
// sv suffix keeps those inner zeros.
Bytes map_file(std::initializer_list<int16_t> indexes, int32_t count, int32_t offset = kMapData.size()) {
    ByteWriter out;
    out.append(bytes_of(kMapData));
    for (int16_t index : indexes) out(index, kCopBytes);
    out(count, offset, "a/long/path.\0**MAP_EXTS**\0"sv);
    return out.release();
}

int records_in_use() {
    return std::count_if(spriteXT.begin(), spriteXT.end(), [](const xtrecord& record) { return record.lock != 0; });
}

class MapAppendix : public testing::Test {
protected:
    // Starts from a map without an appendix, as loading one frees every record that an earlier map left.
    MapAppendix() { read_map_appendix(bytes_of(kMapData)); }
};

TEST_F(MapAppendix, IsWrittenByteForByteAndReadBack) {
    // Slot 16383 is the table's last. Entries are saved in table order, so 7 comes first although
    // it is assigned later.
    spriteXT[16383] = spriteXT[7] = spriteXT[9] = kCop;
    spriteXT[9].lock = 1;  // anything but 255 is not in use

    // The save returns the appendix alone, with the map's size as its offset, so the map data has
    // to be put in front before it can be read back.
    Bytes saved = RQ_SaveSpriteExts("a/long/path.map", kMapData.size());
    saved.insert(saved.begin(), kMapData.begin(), kMapData.end());
    EXPECT_EQ(saved, map_file({7, 16383}, 2));

    EXPECT_EQ(read_map_appendix(saved), 2);
    EXPECT_EQ(spriteXT[16383], kCop);
    EXPECT_EQ(spriteXT[9], xtrecord{});
}

TEST_F(MapAppendix, ADamagedOneYieldsWhatCanBeTrusted) {
    Bytes unsigned_file = map_file({7}, 1);
    unsigned_file.back() = '!';
    const struct {
        const char* what;
        Bytes file;
        std::optional<int> entries;
        int records;
    } cases[] = {
        {"shorter than a trailer", Bytes(33), std::nullopt, 0},
        {"signature not terminated", unsigned_file, std::nullopt, 0},
        {"entries before the file", map_file({7}, 1, -1), std::nullopt, 0},
        {"entries after the file", map_file({7}, 1, 5000), std::nullopt, 0},
        {"count too high", map_file({7, 8}, INT32_MAX), 2, 2},
        {"count too low", map_file({7, 8}, 1), 1, 1},
        {"indexes outside the table", map_file({-1, 16384, 8}, 3), 3, 1},
    };
    for (const auto& [what, file, entries, records] : cases) {
        // A record left from before must be gone even when the appendix is refused, so the
        // expected number of records never includes this one.
        spriteXT[100] = kCop;
        EXPECT_EQ(read_map_appendix(file), entries) << what;
        EXPECT_EQ(records_in_use(), records) << what;
    }
}

TEST_F(MapAppendix, LoadingReportsWhetherRecordsMatchSprites) {
    const ScratchFolder folder;
    CapturedLog log;
    put_file("plain.map", kMapData);
    put_file("two.map", map_file({7, 8}, 2));
    for (spriterec& slot : sprite) slot.extra = kNoExtension;

    // A missing file gives -1 and a map without an appendix gives 0. The log is taken after both
    // calls, so the first must have written nothing.
    EXPECT_EQ(RQ_LoadSpriteExts("missing.map"), -1);
    EXPECT_EQ(RQ_LoadSpriteExts("plain.map"), 0);
    EXPECT_EQ(log.take(), "New File - No extension information...\n");
    sprite[0].extra = 7;
    RQ_LoadSpriteExts("two.map");
    EXPECT_EQ(log.take(), "Reading in extensions...\nERROR: 1 Sprite Extras != 2 Extensions.\n");
    sprite[1].extra = 8;
    RQ_LoadSpriteExts("two.map");
    EXPECT_EQ(log.take(), "Reading in extensions...\nLoaded 2 extensions.\n");
}

}  // namespace
