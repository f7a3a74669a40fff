// Art files, the tile cache, animation, and operations on tiles.
#include "engine/art/tiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art/art_hooks.h"
#include "engine/base/text.h"
#include "engine/resource/resource_file.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/art_file.h"

using namespace sampledata;
using testing::ElementsAre;

namespace {

constexpr int kCacheSize = 65536;

// Returns a copy, which stays good when the cache later evicts the tile. The tile must have a
// picture.
Bytes pixels_of(int tile) {
    const uint8_t* pixels = tile_pixels(tile);
    return {pixels, pixels + tilesizx[tile] * tilesizy[tile]};
}

class Tiles : public testing::Test {
protected:
    // Runs before the members are destroyed, so the art is unloaded while the folder still exists.
    ~Tiles() override { unloadpics(); }

    static int load() { return loadpics("tiles000.art", kCacheSize); }
    static void put_art(int number, ByteSpan file) { put_file(format_text("tiles%03d.art", number), file); }

    // Two files that together are five times the cache, visited in an order that switches files and seeks both ways.
    static void expect_pixels_to_survive_eviction(void (*pack)()) {
        // `pack` runs after both files are written and before they are loaded, so it can move them
        // elsewhere. Each tile has 64 * 128 = 8192 bytes, and its number is part of the pattern,
        // so a mix-up of tiles shows.
        std::array<TileSet, 2> sets;
        for (int tile = 0; tile < 40; ++tile)
            sets[tile / 20][tile] = make_tile(64, 128, [=](int x, int y) { return tile * 31 + x * y + y; });
        put_art(0, art_file(sets[0]));
        put_art(1, art_file(sets[1]));
        pack();

        ASSERT_EQ(load(), 0);
        for (int visit = 0; visit < 120; ++visit) {
            // 17 and 40 have no common factor, so 120 visits reach every tile three times. The
            // order begins 0, 17, 34, 11, which goes into the second file and back again.
            const int tile = visit * 17 % 40;
            ASSERT_EQ(pixels_of(tile), sets[tile / 20][tile].pixels) << visit;
        }
        // The cache has room for 65536 / 8192 = 8 tiles, so at least 32 of the 40 must be out.
        EXPECT_GE(std::count(&waloff[0], &waloff[40], nullptr), 32);
    }

    ScratchFolder folder;
};

TEST_F(Tiles, FilesAreReadUpToTheFirstGapAndLaterOnesWin) {
    ArtTile animated = flat_tile(100, 3, 2);
    animated.motion = {.frames = 5, .playback = Playback::Forward, .speed = 3, .x_offset = -7, .y_offset = 9};
    put_art(0, art_file({{0, flat_tile(64, 128, 1)}, {1, flat_tile(8, 8, 1)}}));
    put_art(1, art_file({{1, animated}, {3, flat_tile(1, 1, 3)}}));
    // There is no file 2, so this one is not reached and tile 4 stays absent.
    put_art(3, art_file({{4, flat_tile(8, 8, 4)}}));

    ASSERT_EQ(load(), 0);
    EXPECT_EQ(numtilefiles, 2);
    // Sizes are rounded up to 16 bytes: 100 * 3 = 300 counts as 304, and a single pixel as 16. The
    // first file's tile 1 counts as well, although it is replaced.
    EXPECT_EQ(artsize, 8192 + 64 + 304 + 16);
    // Each half holds a power of two not above the size, width in the low half: 64 by 128 gives 6
    // and 7, and 100 by 3 gives 6 and 1. A size of 1 also gives 1.
    EXPECT_THAT((std::array{picsiz[0], picsiz[1], picsiz[3]}), ElementsAre(0x76, 0x16, 0x11));
    const picanmword word = picanm[1];
    EXPECT_THAT((std::array{word.frames(), word.speed(), word.xoffset(), word.yoffset()}), ElementsAre(5, 3, -7, 9));
    EXPECT_EQ(pixels_of(1), animated.pixels);
    for (const int absent : {2, 4, -1, kMaxTiles}) EXPECT_EQ(tile_pixels(absent), nullptr);
}

TEST_F(Tiles, EvictedTilesComeBackFromLooseFiles) {
    expect_pixels_to_survive_eviction([] {});
}

TEST_F(Tiles, EvictedTilesComeBackFromAZipArchive) {
    expect_pixels_to_survive_eviction([] {
        // The m option moves the files into the archive, so no loose copy is left for the tiles to
        // come back from.
        output_of("zip -qm art.zip tiles000.art tiles001.art");
        initgroupfile("art.zip");
    });
}

TEST_F(Tiles, DamagedTablesAreRefused) {
    const Bytes sound = art_file({{5, flat_tile(2, 2, 1)}, {6, flat_tile(2, 2, 1)}});
    const struct {
        size_t offset;
        // In turn: another version, a first tile below 0, a first tile after the last, a last tile
        // outside the tile table, more tiles than the file has room for, and negative widths.
        int32_t value;
    } damage[] = {{0, 2}, {8, -1}, {8, 7}, {12, kMaxTiles}, {12, 9}, {16, -2}};
    for (const auto [offset, value] : damage) {
        Bytes file = sound;
        store_unaligned(&file[offset], value);
        put_art(0, file);
        EXPECT_EQ(load(), -1) << offset << ": " << value;
        // A refused file must leave nothing behind, not even the sizes read before the fault was
        // found.
        EXPECT_EQ(tilesizx[5], 0);
    }
}

TEST_F(Tiles, OnlyTheFirst256FilesCount) {
    // One more file than counts. Each holds the tile of its own number, so tile 256 can come from
    // the last file alone.
    for (int number = 0; number <= 256; ++number) put_art(number, art_file({{number, flat_tile(1, 1, number)}}));
    ASSERT_EQ(load(), 0);
    EXPECT_THAT(pixels_of(255), ElementsAre(255));
    EXPECT_FALSE(tile_has_picture(256));
}

TEST_F(Tiles, PixelsThatCannotBeReadAreZero) {
    Bytes cut_short = art_file({{0, flat_tile(2, 2, 7)}, {1, flat_tile(2, 2, 8)}});
    // The missing byte is the last pixel of tile 1.
    cut_short.pop_back();
    put_art(0, cut_short);
    put_art(1, art_file({{2, flat_tile(2, 2, 9)}}));
    ASSERT_EQ(load(), 0);
    // Removed after loading, so the sizes of its tile are known but the pixels can no longer be
    // read.
    std::filesystem::remove("tiles001.art");

    for (const int tile : {2, 1}) {
        // Fills the memory with something else first. A zero found afterwards was then written by
        // loadtile and not left from before.
        std::fill_n(tile_pixels(tile), 4, 0xEE);
        loadtile(tile);
    }
    EXPECT_THAT(pixels_of(2), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(pixels_of(1), ElementsAre(8, 8, 8, 0));
    EXPECT_THAT(pixels_of(0), ElementsAre(7, 7, 7, 7));
}

TEST_F(Tiles, AFileCutShortIsNamedWithTheTilesItLost) {
    const Bytes whole = art_file({{0, flat_tile(2, 2, 7)}, {2, flat_tile(2, 2, 8)}});  // tile 1 has no pixels
    // Each tile has four bytes of pixels, tile 2 last. One byte less damages tile 2 alone, and
    // five reach into tile 0 as well. Tile 1 has nothing to lose and is not counted.
    const struct {
        size_t cut;
        const char* said;
    } cases[] = {{0, ""},
                 {1, "loadpics(): tiles000.art is cut short: 1 tile lies past its end\n"},
                 {5, "loadpics(): tiles000.art is cut short: 2 tiles lie past its end\n"}};
    for (const auto [cut, said] : cases) {
        put_art(0, ByteSpan(whole).first(whole.size() - cut));
        CapturedLog log;
        ASSERT_EQ(load(), 0) << cut;
        EXPECT_EQ(log.take(), std::string(said) + "initcache(): Initialised with 65536 bytes\n") << cut;
        // The cut costs pixels but no sizes, and the load still succeeds.
        EXPECT_EQ(tilesizx[2], 2) << cut;
    }
}

TEST_F(Tiles, AnimationsCycleButNeverLeaveTheTileTable) {
    const struct {
        int tile;
        Playback playback;
        // One offset for every four ticks.
        std::array<int, 8> offsets;
    } cases[] = {
        {9, Playback::Still, {}},
        {9, Playback::Oscillate, {0, 1, 2, 3, 2, 1, 0, 1}},
        {9, Playback::Forward, {0, 1, 2, 3, 0, 1, 2, 3}},
        {9, Playback::Backward, {0, -1, -2, -3, 0, -1, -2, -3}},
        {1, Playback::Backward, {0, -1, 0, 0, 0, -1, 0, 0}},
        {kMaxTiles - 1, Playback::Forward, {}},
    };
    for (const auto& [tile, playback, offsets] : cases) {
        // `frames` is the highest offset, so 3 means four pictures. A speed of 2 keeps each for 2
        // to the power of 2 = 4 ticks.
        picanm[tile].bits = TileMotion{.frames = 3, .playback = playback, .speed = 2}.word();
        // The loop counts in the engine's own clock, which is what animateoffs reads.
        for (totalclocklock = 0; totalclocklock < 32; ++totalclocklock)
            EXPECT_EQ(animateoffs(tile), offsets[totalclocklock / 4]) << tile;
    }
}

TEST_F(Tiles, ACopyWrapsItsSourceClipsAndSkipsTransparency) {
    // Pixels are stored column by column: 1 and 2 are the left column, and 3 above a transparent
    // pixel the right one.
    put_art(0, art_file({{0, {2, 2, {1, 2, 3, kTransparentColour}}}}));
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(allocatepermanenttile(1, 0, 3), nullptr);
    std::fill_n(allocatepermanenttile(1, 3, 3), 9, 9);

    // Starting at column 1, the source gives columns 1, 0 and 1. The first falls on x = -1 and is
    // cut off, the next two land on x = 0 and 1. They start at y = 1, so two of the nine rows fit,
    // and the transparent pixel leaves a 9.
    copytilepiece(0, {1, 0}, {3, 9}, 1, {-1, 1});
    EXPECT_THAT(pixels_of(1), ElementsAre(9, 1, 2, 9, 3, 9, 9, 9, 9));
    // Swaps x and y: the column 9, 1, 2 becomes the top row.
    squarerotatetile(1);
    EXPECT_THAT(pixels_of(1), ElementsAre(9, 9, 9, 1, 3, 9, 2, 9, 9));
}

TEST_F(Tiles, OnlyOpenGlHearsOfChangedPixels) {
    static std::vector<std::pair<int, bool>> told;
    art_hooks.tile_changed = [](int, int palnum, bool clamped) { told.emplace_back(palnum, clamped); };
    // No hook says yet that OpenGL draws, so this call must not be reported.
    invalidatetile(1, 7, kAllTextures);
    art_hooks.draws_with_opengl = [] { return true; };
    // The palette number is taken modulo 256, so 259 is reported as 3.
    invalidatetile(1, 256 + 3, kClampedTextures);
    EXPECT_THAT(told, ElementsAre(std::pair{3, true}));
    invalidatetile(1, kAllPalettes, kAllTextures);
    // All palettes and both kinds of texture make 2 * 256 = 512 reports, on top of the one before.
    EXPECT_EQ(told.size(), 1 + 2 * 256);
    art_hooks = {};
}

}  // namespace
