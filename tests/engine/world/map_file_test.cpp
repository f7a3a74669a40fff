// Loading and saving maps. The files come from the map builder or are spelled out here, never from the engine.
#include "engine/world/map_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resource/resource_file.h"
#include "engine/world/automap.h"
#include "engine/world/sprite_lists.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/umask_setting.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;
using testing::ElementsAre;

namespace {

// Where things are in a version 7 file of one four-walled room.
constexpr size_t kSectorAt = 22, kWallsAt = 64, kSpriteAt = 194;

// One room and one sprite, with a different value in every field that the geometry leaves free.
MapBuilder furnished_room() {
    MapBuilder map;
    map.add_room(rectangle(0, 0, 1024, 1024));
    map.set_start({512, 500}, 300);
    // Distinct numbers make a swapped or skipped field show up. The first two, first wall and wall
    // count, must fit the room just added, or the file would be refused.
    map.room(0) = {0, 4, -9000, 8000, 4, 2, 11, 0, -12, 13, 14, 15, 16, 640, -17, 18, 19, 20, 21, 0, 22, 23, 24};
    map.wall_near(0, {512, 0}) = {0, 0, 1, -1, -1, 0x131, 32, 33, -34, 35, 36, 37, 38, 39, 40, 41, 42};
    map.add_sprite({100, 200}, 0) = {100, 200, 300, 0x181, 52, -53, 54, 55, 0,  56, 57, -58,
                                     59,  0,   60,  61,    62, 63,  64, 65, 66, 67, 68};
    return map;
}

int load_any(ByteSpan image, MapStart& start) {
    // The version is the first number in a file and its low byte comes first, so one byte is
    // enough to choose the loader. An empty image has no byte to look at and goes to the newer
    // one.
    return !image.empty() && image[0] < 7 ? load_old_map_image(image, start) : load_map_image(image, start);
}

class MapFile : public testing::Test {
protected:
    int load(ByteSpan image) { return load_any(image, start); }

    // Starts from an undamaged image each time, so damage does not add up between calls. The
    // offsets for walls and sprites hold for version 7; in version 6 the walls begin at 61, not
    // 64.
    int load_patched(size_t offset, int16_t value, int version = 7) {
        Bytes image = furnished_room().file(version);
        store_unaligned(&image[offset], value);
        return load(image);
    }

    Bytes saved_as(int version) {
        // The savers take the format from this global, which a load also sets, so it has to be set
        // just before saving.
        mapversion = version;
        // The empty appendix is spelled out because a call through a function pointer cannot use
        // default arguments.
        EXPECT_EQ((version < 7 ? saveoldboard : saveboard)("saved.map", start, {}), 0);
        return file_bytes("saved.map");
    }

    ScratchFolder folder;
    MapStart start;
};

TEST_F(MapFile, EveryFieldLoadsAndSavesBackByteForByte) {
    const MapRecords expected = furnished_room().build();
    // Version 7 adds up to 22 for the header, 40 for the sector, 2 for the wall count, 4 * 32 for
    // walls, 2 for the sprite count and 44 for the sprite: 238. In version 6 the sector is 3 bytes
    // shorter and the sprite 1.
    for (const auto& [version, size] : {std::pair{6, 234}, {7, 238}}) {
        const Bytes image = furnished_room().file(version);
        ASSERT_EQ(std::ssize(image), size);
        ASSERT_EQ(load(image), 0);
        EXPECT_EQ(mapversion, version);
        EXPECT_EQ(start, expected.start);
        EXPECT_EQ(sector[0], expected.sectors[0]);
        EXPECT_EQ(wall[0], expected.walls[0]);
        EXPECT_EQ(sprite[0], expected.sprites[0]);
        EXPECT_EQ(saved_as(version), image);
    }
}

TEST_F(MapFile, Version5TakesPalettesFromTheSectorAndLosesWhatItCannotHold) {
    ASSERT_EQ(load(furnished_room().file(7)), 0);
    wallrec expected_wall = wall[0];
    spriterec expected_sprite = sprite[0];
    // These are the losses expected from version 5: no palettes of their own, only the low eight
    // bits of the sprite's flags (0x181 becomes 0x81), a fixed clipping distance and no offsets.
    expected_wall.pal = expected_sprite.pal = sector[0].floorpal;
    expected_sprite.cstat = 0x81;
    expected_sprite.clipdist = 32;
    expected_sprite.xoffset = expected_sprite.yoffset = 0;

    const Bytes image = saved_as(5);
    // Walls start at 61, as in version 6, but take 35 bytes each: 61 + 4 * 35 + 2 = 203 is where
    // the sprite starts, and its 38 bytes end at 241.
    ASSERT_EQ(image.size(), 241);
    EXPECT_EQ(load_unaligned<int16_t>(&image[61 + 15]), wall[0].cstat);
    EXPECT_EQ(load_unaligned<int32_t>(&image[61 + 25]), -1) << "the second neighbour";
    EXPECT_EQ(load_unaligned<int16_t>(&image[203 + 26]), sprite[0].owner);
    ASSERT_EQ(load(image), 0);
    EXPECT_EQ(wall[0], expected_wall);
    EXPECT_EQ(sprite[0], expected_sprite);

    // Under an open sky a sprite takes the ceiling's palette instead of the floor's. The room
    // gives the two different values.
    sector[0].ceilingstat |= kPlaneParallax;
    load(saved_as(5));
    EXPECT_EQ(sprite[0].pal, sector[0].ceilingpal);
    changespritesect(0, 9);
    load(saved_as(5));
    EXPECT_EQ(sprite[0].pal, 0) << "its sector is not in the map";
}

TEST_F(MapFile, Version4HasItsCountsTogether) {
    using S = int16_t;
    using B = uint8_t;
    // Each value is written in the width of its type: plain numbers take four bytes, S two and B
    // one. Dropping a wrapper would shift everything after it.
    ByteWriter file;
    file(4, 10, 20, 30, S{40}, S{0}, S{1}, S{1}, S{1});
    // The ceiling's slope of 7 is loaded as 0, because its flags 0x81 lack the slope bit. The
    // floor's flags of 2 have it, so 14 becomes 14 * 32 = 448.
    file(S{0}, S{1}, B{0x81}, B{2}, B{3}, B{4}, -500, S{6}, S{7}, B{2}, B{9}, B{10}, B{11}, 1200, S{13}, S{14},
         0x10000F);
    file(21, 22, S{0}, B{0x83}, B{24}, B{25}, B{26}, B{27}, B{28}, S{29}, S{30}, S{0}, S{-1}, S{5}, S{5}, 0x20001F);
    // The two tags are written as one number, low half first: 0x390038 gives 0x38 = 56 and 0x39 =
    // 57. The closing 99 turns up in no loaded field.
    file(41, 42, 43, B{0x84}, B{45}, B{46}, B{47}, S{48}, S{49}, S{50}, S{51}, S{52}, S{53}, S{0}, S{55}, 0x390038, 99);

    ASSERT_EQ(load(file.bytes()), 0);
    // The start sector stored as 0 is not taken over; -1 is loaded.
    EXPECT_EQ(start, (MapStart{10, 20, 30, 40, -1}));
    EXPECT_EQ(sector[0],
              (sectorrec{0, 1, -500, 1200, 0x81, 2, 6, 0, 4, 0, 2, 3, 13, 448, 11, 0, 9, 10, 0, 0, 15, 16, -1}));
    EXPECT_EQ(wall[0], (wallrec{21, 22, 0, -1, 0, 0x83, 29, 30, 24, 0, 25, 26, 27, 28, 31, 32, -1}));
    EXPECT_EQ(sprite[0],
              (spriterec{41, 42, 43, 0x84, 48, 45, 0, 32, 0, 46, 47, 0, 0, 0, 55, 49, 53, 50, 51, 52, 56, 57, -1}));
}

TEST_F(MapFile, OldSlopesAreScaledAndSaturate) {
    // Old slopes are multiplied by 32. 1100 * 32 = 35200 does not fit in 16 bits and must stop at
    // the limit instead of changing sign.
    for (const auto& [stored, loaded] : {std::pair{20, 640}, {1100, 32767}, {-1100, -32768}}) {
        ASSERT_EQ(load_patched(kSectorAt + 10, stored, 6), 0);
        EXPECT_EQ(sector[0].floorheinum, loaded);
    }
    // Saving divides by 32 and rounds down, so 20 becomes 0 but -20 becomes -1, loaded again as
    // -32. A slope that ends as 0 loses its flag too.
    for (const auto& [before, after] : {std::pair{20, 0}, {-20, -32}}) {
        sector[0].floorheinum = before;
        sector[0].floorstat = kPlaneSloped;
        load(saved_as(6));
        EXPECT_EQ(sector[0].floorheinum, after);
        EXPECT_EQ(sector[0].floorstat, after != 0 ? kPlaneSloped : 0);
    }
}

TEST_F(MapFile, ARefusedFileChangesNothingButTheVersion) {
    MapBuilder other;
    other.add_room(regular_polygon({0, 0}, 4000, 7));
    other.add_sprite({0, 0}, 5);
    other.set_start({1, 2}, 3);
    // This map must outlive every refusal below; the comparison at the end of the test saves it
    // again, start position included.
    ASSERT_EQ(load(other.file(7)), 0);
    // A successful load would clear or reset the automap, so this changed bit shows whether a
    // refused one touched it.
    show2dsector.set(0);

    for (const int version : {6, 7, 8}) {
        const Bytes image = furnished_room().file(version);
        for (size_t size = 0; size < image.size(); ++size)
            ASSERT_EQ(load(ByteSpan(image).first(size)), kMapCutShort) << size;
    }
    const struct {
        size_t offset;
        int16_t value;
    } damage[] = {{kSectorAt - 2, 1025}, {kSectorAt - 2, -1}, {kSectorAt, 1},     {kSectorAt, -1},
                  {kSectorAt + 2, 5},    {kWallsAt + 8, 4},   {kWallsAt + 8, -1}, {kSpriteAt - 2, 4097}};
    // The values lie just outside what the room allows: it has four walls, so a next wall of 4 or
    // a count of 5 is too high, and version 7 stops at 1024 sectors and 4096 sprites.
    for (const auto [offset, value] : damage) EXPECT_EQ(load_patched(offset, value), kMapWrongVersion) << offset;
    EXPECT_EQ(load_patched(kSectorAt - 2, 4097, 6), kMapFileError);
    EXPECT_EQ(load_patched(kSectorAt + 2, 5, 6), kMapFileError);

    // Each loader refuses the other's versions but still records the one it read. A missing file
    // leaves 5.
    EXPECT_EQ(load_map_image(furnished_room().file(6), start), kMapWrongVersion);
    EXPECT_EQ(mapversion, 6);
    EXPECT_EQ(load_old_map_image(furnished_room().file(8), start), kMapWrongVersion);
    EXPECT_EQ(mapversion, 8);
    std::string missing = "missing.map";
    EXPECT_EQ(loadoldboard(missing, kSearchEverywhere, start), kMapFileError);
    EXPECT_EQ(mapversion, 5);

    EXPECT_TRUE(show2dsector.test(0));
    EXPECT_EQ(saved_as(7), other.file(7));
}

TEST_F(MapFile, ALoadRepairsStrayLinksAndClearsWhatBelongedToTheLastMap) {
    // Leftovers of an earlier map, which the next successful load has to clear.
    show2dwall.set(3);
    spriteext[0].angoff = 5;
    // Sector 1 is the first that does not exist. A bad neighbour is only cut off, while a bad next
    // wall gets the whole file refused.
    ASSERT_EQ(load_patched(kWallsAt + 12, 1), 0);
    EXPECT_EQ(wall[0].nextsector, -1);
    EXPECT_FALSE(show2dwall.test(3));
    EXPECT_EQ(spriteext[0].angoff, 0);

    ASSERT_EQ(load_patched(kWallsAt + 10, 4), 0);
    EXPECT_EQ(wall[0].nextwall, -1);
    ASSERT_EQ(load_patched(kSpriteAt + 12, kSpriteVoxel | kSpriteBlocking), 0);
    EXPECT_EQ(sprite[0].cstat, kSpriteBlocking);
    // A sprite with an impossible sector or status is kept and put in list 0, so that the lists
    // stay usable.
    ASSERT_EQ(load_patched(kSpriteAt + 24, kMaxSectors), 0);
    EXPECT_EQ(headspritesect[0], 0);
    ASSERT_EQ(load_patched(kSpriteAt + 26, -3), 0);
    EXPECT_EQ(headspritestat[0], 0);
    // Sprite 0 is in use, so a new sprite must get 1; a load that left it in the free list would
    // hand it out again.
    EXPECT_EQ(insertsprite(0, 0), 1);
}

TEST_F(MapFile, SavingRenumbersSpritesInStatusOrder) {
    MapBuilder map;
    map.add_room(rectangle(0, 0, 1024, 1024));
    for (int i = 0; i < 4; ++i) map.add_sprite({9, 9}, i).statnum = i % 2 == 0 ? 3 : 0;
    load(map.file(7));
    load(saved_as(7));
    // Status 0 is written before status 3, and each list runs from the sprite added last to the
    // first: 3 and 1, then 2 and 0.
    EXPECT_THAT((std::array{sprite[0].picnum, sprite[1].picnum, sprite[2].picnum, sprite[3].picnum}),
                ElementsAre(3, 1, 2, 0));
}

TEST_F(MapFile, ALargeMapNeedsVersion8) {
    load(furnished_room().file(6));
    numsectors = 1025;
    // The copies give every counted sector valid walls, so the file can be loaded again below.
    std::fill_n(&sector[1], 1024, sector[0]);
    testing::internal::CaptureStdout();
    EXPECT_EQ(saveoldboard("large.map", start), kMapWrongVersion);
    mapversion = 4;
    EXPECT_EQ(saveoldboard("large.map", start), kMapWrongVersion);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "saveoldboard: too many sectors/walls/sprites for map version 6 (1025/1024, 4/8192, 1/4096)\n"
              "saveoldboard: map version 4 not supported\n");
    // The refusals come before a file is created; the loads so far were from memory.
    EXPECT_TRUE(std::filesystem::is_empty("."));

    // saveboard was asked for version 7 but moves to 8 by itself, since 1025 sectors are one too
    // many.
    ASSERT_EQ(load(saved_as(7)), 0);
    EXPECT_EQ(mapversion, 8);
    EXPECT_EQ(numsectors, 1025);
}

TEST_F(MapFile, MapAndAppendixAreSavedTogetherOrNotAtAll) {
    const Bytes image = furnished_room().file(6);
    load(image);
    put_file("level.map", "the old map");
    const auto appendix = [](size_t) { return Bytes{'a', 'p', 'p', 'e', 'n', 'd', 'i', 'x'}; };
    {
        // Leaves room for the whole map and two bytes of the appendix, so the failure comes after
        // the map has been written. The block ends the limit before the second save.
        const FullDisk full(image.size() + 2);
        EXPECT_EQ(saveoldboard("level.map", start, appendix), kMapFileError);
    }
    EXPECT_EQ(file_text("level.map"), "the old map");

    EXPECT_EQ(saveoldboard("level.map", start, appendix), 0);
    EXPECT_EQ(file_text("level.map"), std::string(text_of(image)) + "appendix");
    std::string name = "level.map";
    // The appendix behind the last sprite must not stop the map from loading.
    EXPECT_EQ(loadoldboard(name, kSearchEverywhere, start), 0);
}

// Maps are made to be shared, so a new one is as readable as the user's umask allows.
TEST_F(MapFile, ANewMapFollowsTheUmask) {
    load(furnished_room().file(7));
    const UmaskSetting setting(0002);
    for (const int version : {6, 7}) {
        // Saving over a file from the previous round would not show what a new one gets: 0666
        // without the umask's 0002 is 0664.
        std::filesystem::remove("saved.map");
        saved_as(version);
        EXPECT_EQ(std::filesystem::status("saved.map").permissions(), std::filesystem::perms{0664}) << version;
    }
}

TEST_F(MapFile, AMarkedNameIsSoughtInTheFirstGroupFileOnly) {
    put_file("first.dat", group_file({{"level.map", furnished_room().file(7)}}));
    put_file("level.map", "a loose file that would otherwise win");
    ASSERT_GE(initgroupfile("first.dat"), 0);
    // The last byte is the mark. Loading strips it from the caller's string, which is therefore a
    // variable and not a literal.
    std::string name = "level.map\xFF";
    EXPECT_EQ(loadboard(name, kSearchEverywhere, start), 0);
    EXPECT_EQ(name, "level.map");
    // MapFile does not close group files itself, so it is done here while the scratch folder still
    // exists.
    uninitgroupfile();
}

TEST_F(MapFile, HintsApplyToTheSelectedSprite) {
    put_file("level.mhk", "SPRITE 3 unknown angoff 512 notmd2\nsprite 4 nomdanim\nsprite 20000\nangleoff 7\n");
    // Not mentioned in the hints, so its 0 at the end shows that loading them clears earlier ones.
    spriteext[9].flags = kSpriteExtNoModel;
    testing::internal::CaptureStdout();
    EXPECT_EQ(loadmaphack("level.mhk"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Sprite number out of range 0-16383 on line level.mhk:3\n"
              "Ignoring angle offset directive because of absent/invalid sprite number on line level.mhk:4\n");
    EXPECT_THAT((std::array{spriteext[3].angoff, spriteext[4].angoff}), ElementsAre(512, 0));
    EXPECT_THAT((std::array{spriteext[3].flags, spriteext[4].flags, spriteext[9].flags}),
                ElementsAre(kSpriteExtNoModel, kSpriteExtNoAnimation, 0));
    EXPECT_EQ(loadmaphack("missing.mhk"), -1);
}

}  // namespace
