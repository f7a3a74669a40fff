// The generated palette and tiles, as the engine loads them, against what the game takes for granted.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"
#include "game/level/figures.h"
#include "tests/support/scratch_folder.h"
#include "tools/sampledata/art/cast.h"
#include "tools/sampledata/art/scenery.h"
#include "tools/sampledata/art/sculpture.h"
#include "tools/sampledata/kit/art_file.h"

namespace sampledata {
namespace {

constexpr int kCacheSize = 1 << 20;

TEST(ArtFile, TheEngineReadsBackSizesMotionAndPixels) {
    ScratchFolder folder;
    TileSet tiles{{5, flat_tile(4, 4, 9)}, {8, make_tile(3, 2, [](int x, int y) { return 10 * x + y; })}};
    // Both offsets are negative, so a reader that lost the sign would be caught.
    tiles[8].motion = {3, Playback::Backward, 5, -7, -100};
    put_file("tiles000.art", art_file(tiles));

    ASSERT_EQ(loadpics("tiles000.art", kCacheSize), 0);
    // Tile 6 lies in the gap between the two tiles that were written, so its number is within the
    // file's range but has no picture.
    EXPECT_FALSE(tile_has_picture(6));
    // Pixels are stored column by column: x = 0 gives 0 and 1, x = 1 gives 10 and 11, x = 2 gives
    // 20 and 21.
    EXPECT_EQ(Bytes(tile_pixels(8), tile_pixels(8) + 6), (Bytes{0, 1, 10, 11, 20, 21}));
    const picanmword word = picanm[8];
    EXPECT_EQ(std::tuple(word.frames(), word.kind(), word.speed(), word.xoffset(), word.yoffset()),
              std::tuple(3, TileAnimation::Backward, 5, -7, -100));
}

// The game mirrors the views for the other side, so the wrong direction here would make everyone walk backward.
TEST(Sculpture, TheMiddleViewFacesLeftAndStaysCentredOnItsFeet) {
    Sculpture signpost;
    signpost.tube({}, {0, 1, 0}, 0.05f, matte(0x808080));
    signpost.box({0, 0.9, 0.25}, {0.1, 0.1, 0.5}, matte(0x808080));
    const Canvas side = view_of(signpost, 2, 100);
    // The arm reaches 0.5 forward and nothing sticks out behind, yet the picture is one whole unit
    // wide: the empty half keeps the pole in the middle column.
    EXPECT_NEAR(side.width(), 100 * kTallPixel, 2);
    EXPECT_TRUE(side.at(5, 10).solid());
    EXPECT_FALSE(side.at(side.width() - 5, 10).solid());
    EXPECT_TRUE(side.at(side.width() / 2, side.height() - 2).solid());
}

// Loads the generated art into the engine's globals before each test and unloads it afterwards. A
// failed ASSERT in SetUp skips the test's body, but TearDown still runs.
class SampleArt : public testing::Test {
protected:
    void SetUp() override {
        addsearchpath(program_folder().string());
        ASSERT_GE(initgroupfile("stuff.dat"), 0);
        ASSERT_TRUE(loadpalette());
        ASSERT_EQ(loadpics("tiles000.art", kCacheSize), 0);
    }
    // As the game's shutdown does; a fifth group file would be refused.
    void TearDown() override {
        unloadpics();
        uninitgroupfile();
    }

    static void expect_pictures(int first, int count) {
        for (int tile = first; tile < first + count; ++tile) EXPECT_TRUE(tile_has_picture(tile)) << "tile " << tile;
    }

    // As a member it exists before SetUp runs and goes only after TearDown.
    ScratchFolder folder_;
};

TEST_F(SampleArt, ShadingAndBlendingNeverMakeAPixelTransparent) {
    // The shade tables lie one after another, so the remainder is the colour being shaded. The
    // comparison works both ways: transparent must stay transparent, and no other colour may
    // become it.
    for (int entry = 0; entry < numpalookups * kPaletteColours; ++entry)
        ASSERT_EQ(palookup[0][entry] == kTransparentColour, entry % kPaletteColours == kTransparentColour) << entry;
    EXPECT_EQ(std::count(transluc, transluc + kPaletteColours * kPaletteColours, kTransparentColour), 0);
}

TEST_F(SampleArt, EveryTileThatTheGameShowsByNumberIsThere) {
    // Both ends of a run are included: {260, 280} stands for 21 tiles and {0, 0} for one.
    constexpr std::pair<int, int> kRuns[] = {
        {0, 0},       {104, 104},   {175, 175},   {256, 256},   {260, 280},   {292, 292},   {299, 299},   {303, 303},
        {312, 317},   {325, 331},   {333, 349},   {400, 400},   {404, 406},   {411, 411},   {416, 417},   {423, 423},
        {427, 427},   {433, 436},   {450, 450},   {456, 456},   {460, 460},   {465, 467},   {469, 470},   {472, 485},
        {491, 497},   {899, 899},   {922, 925},   {957, 957},   {965, 965},   {981, 983},   {994, 1033},  {1074, 1090},
        {1093, 1097}, {1099, 1103}, {1281, 1289}, {1308, 1312}, {1320, 1332}, {1344, 1344}, {1433, 1433}, {1453, 1453},
        {1493, 1545}, {1554, 1570}, {1572, 1574}, {3090, 3095}, {3100, 3104}, {3637, 3637}, {3708, 3709}, {3765, 3765},
        {3836, 3836}, {3980, 3986}, {3989, 3990}, {3994, 3995}, {3998, 3999},
    };
    for (const auto& [first, last] : kRuns) expect_pictures(first, last - first + 1);
    for (int altar : kAltarTiles) expect_pictures(altar, 2);
    // An animated tile counts the frames after itself, so frames() of 3 asks for four pictures. A
    // still tile with no frames gives 0 and nothing is checked.
    for (int tile = 0; tile < kMaxTiles; ++tile) expect_pictures(tile, picanm[tile].frames() + picanm[tile].animated());
}

TEST_F(SampleArt, ActorsHaveEveryViewAndADeathThatOnlyTheGameSteps) {
    // Warden has to stay the last of Actor, or whatever follows it goes untested.
    for (int number = 0; number <= static_cast<int>(Actor::Warden); ++number) {
        SCOPED_TRACE(number);
        const ActorPictures actor = actor_pictures(static_cast<Actor>(number));
        // A tile that is found among the game's figures needs the whole block, each stored view
        // with all its walking frames. For any other tile one picture is enough.
        expect_pictures(actor.walk, find_figure(&Figure::walk, actor.walk) ? kStoredViews * kWalkFrames : 1);
        expect_pictures(actor.attack, find_figure(&Figure::attack, actor.attack) ? kStoredViews * kAttackFrames : 1);
        expect_pictures(actor.stand, find_figure(&Figure::stand, actor.stand) ? kStoredViews : 1);
        expect_pictures(actor.pain, find_figure(&Figure::pain, actor.pain) ? kStoredViews : 1);
        expect_pictures(actor.squat, actor.squat ? 3 : 0);
        EXPECT_GT(picanm[actor.death].frames(), 1);
        // The frame count is there for the game to read; if the tile were animated as well, the
        // engine would play the death in a loop.
        EXPECT_FALSE(picanm[actor.death].animated());
        // By the rule given at tall_enough, a step is (height + repeat - 64) * 256, so this asks
        // for more than 16 * 256 = 4096.
        EXPECT_GT(tilesizy[actor.walk] + kPropRepeat, 64 + 16) << "too low to climb a stair";
    }
}

TEST_F(SampleArt, EachLordDiesWithThePictureThatWinsHisSymbol) {
    // Indexed by symbol, which lord() counts on from Dollar; the last entry is therefore
    // FinalLord's. Reordering the lords in Actor breaks the match.
    constexpr int kWinningDeaths[kLordCount] = {2550, 1933, 2850, 1791, 2978, 2165, 2662, 2910};
    for (int symbol = 0; symbol < kLordCount; ++symbol)
        EXPECT_EQ(actor_pictures(lord(symbol)).death, kWinningDeaths[symbol]);
}

TEST_F(SampleArt, TexturesAreFullSizeAndOnlyMaskedOnesHaveHoles) {
    for (int tile = Texture::RedBrick; tile <= Texture::DoorMark; ++tile) {
        // This must stop the test on failure, because the count below reads a full kTextureSize
        // square of pixels whatever the tile's real size.
        ASSERT_EQ(std::pair(int{tilesizx[tile]}, int{tilesizy[tile]}), std::pair(kTextureSize, kTextureSize)) << tile;
        const uint8_t* pixels = tile_pixels(tile);
        const bool holes = std::count(pixels, pixels + kTextureSize * kTextureSize, kTransparentColour) > 0;
        // Relies on the order of Texture: the masked ones start at Fence, with Glass as the one
        // exception among them.
        EXPECT_EQ(holes, tile >= Texture::Fence && tile != Texture::Glass) << tile;
    }
}

TEST_F(SampleArt, NamesAreUniqueFitTheEditorAndBelongToPictures) {
    constexpr size_t kLongestName = 24;
    std::istringstream header(file_text(program_folder() / "names.h"));
    std::string comment, directive, name;
    // The first line of the header is a comment and would upset the reading in threes below.
    std::getline(header, comment);
    std::map<std::string, int> tiles;
    // Each turn takes a directive, a name and a number; the loop ends at the first group that
    // cannot be read whole.
    for (int tile = 0; header >> directive >> name >> tile;) {
        EXPECT_TRUE(tiles.emplace(name, tile).second) << name;
        EXPECT_LE(name.size(), kLongestName) << name;
        expect_pictures(tile, 1);
    }
    // Tells the real end of the file from a malformed number, which would also end the loop but
    // leave text unread.
    EXPECT_TRUE(header.eof());
    EXPECT_EQ(tiles["RED_BRICK"], Texture::RedBrick);
}

}  // namespace
}  // namespace sampledata
