// Image files in place of tiles: the tables, what reaches the screen, and what reaches the disk cache.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/art/brightness.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/polygon/textures/texture_manager.h"
#include "tests/engine/polygon/polygon_stage.h"
#include "tests/support/captured_log.h"
#include "tests/support/shell.h"

namespace {

constexpr int kWall = PlainRoom::kFar;
constexpr Rgb kRed = {255, 0, 0};

hicskybox all_faces(const std::string& name) {
    return {name, name, name, name, name, name};
}

TEST(ReplacementTables, PaletteZeroServesThoseWithoutTheirOwn) {
    hicsetsubsttex(100, 0, "base.png", 2.5f, 0);
    // The cut is clamped, so 2.5 is kept as 1. The last argument asks for an exact match: without
    // it palette 7 falls back to palette 0, with it the answer is null.
    EXPECT_EQ(hicfindsubst(100, 7, false)->alphacut, 1.0f);
    EXPECT_EQ(hicfindsubst(100, 7, true), nullptr);

    // A skybox gives palette 7 a record of its own, which hides palette 0's even though it has no
    // file name yet.
    hicsetskybox(100, 7, all_faces("sky.png"));
    EXPECT_EQ(hicfindsubst(100, 7, false)->filename, std::nullopt);
    hicsetsubsttex(100, 7, "own.png", -1, 0);
    EXPECT_EQ(hicfindsubst(100, 7, true)->filename, "own.png");

    // Once palette 7's record is cleared, the fallback to base.png returns.
    EXPECT_EQ(hicclearsubst(100, 7), 0);
    EXPECT_EQ(hicfindsubst(100, 7, false)->filename, "base.png");
    EXPECT_EQ(hicsetsubsttex(9216, 0, "a", 0, 0), -1);
    EXPECT_EQ(hicsetsubsttex(100, 256, "a", 0, 0), -1);
    hicinit();
    EXPECT_EQ(hicfindsubst(100, 0, false), nullptr);
}

class Replacement : public testing::Test {
protected:
    // The members below are built before this body runs, so palookup[0] is already filled when
    // palette 3 is made from its first row.
    Replacement() {
        output_of("convert -size 8x8 xc:red red.png");
        makepalookup(3, {palookup[0], 256}, 0, 0, 0, true);
    }

    Rgb centre(int16_t angle = 0) const { return room.look(angle).at(160, 100); }

    PolygonStage stage{kRenderOpenGl};
    PlainRoom room{stage};
    CapturedLog log;
};

TEST_F(Replacement, AMissingFileIsReportedOnceAndTheTileShows) {
    hicsetsubsttex(kWall, 0, "gone.png", -1, 0);
    // The second frame must neither log again nor lose the tile, so the failure has to be
    // remembered.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(centre(), palette_rgb(kWall));
    EXPECT_EQ(log.take(), "PolyrendTex: gone.png (pic 56 pal 0) not found\n");
}

TEST_F(Replacement, ATintAppliesOnlyToABorrowedPicture) {
    hicsetsubsttex(kWall, 0, "red.png", -1, kReplacementUncompressed);
    // Red greys to 255 * 0.3 = 76; with 3 it is inverted as well, 255 - 76 = 179. The last case
    // only multiplies: 255 * 128 / 255 = 128.
    const struct {
        palentry tint;
        Rgb seen;
    } cases[] = {
        {{255, 255, 255, 1}, {76, 76, 76}}, {{255, 255, 255, 3}, {179, 179, 179}}, {{128, 0, 0, 0}, {128, 0, 0}}};
    uint8_t palnum = 0;
    for (const auto& [tint, seen] : cases) {
        makepalookup(++palnum, {palookup[0], 256}, 0, 0, 0, true);
        hicsetpalettetint(palnum, tint.r, tint.g, tint.b, tint.f);
        room.far_wall().pal = palnum;
        EXPECT_EQ(centre(), seen);
    }
    // The picture is defined for palette 0 itself, so that palette's tint, even an inversion, must
    // leave it red.
    hicsetpalettetint(0, 0, 0, 0, kTintInvert);
    room.far_wall().pal = 0;
    EXPECT_EQ(centre(), kRed);
    EXPECT_FALSE(std::filesystem::exists("texture.cache"));
}

TEST_F(Replacement, ATileWithoutArtCanBeReplaced) {
    hicsetsubsttex(900, 0, "red.png", -1, 0);
    room.far_wall().picnum = 900;
    EXPECT_EQ(centre(), kRed);
}

TEST_F(Replacement, ASkyboxShowsEachFaceInItsDirection) {
    const hicskybox faces = {"red.png", "lime.png", "blue.png", "yellow.png", "cyan.png", "magenta.png"};
    output_of("for c in lime blue yellow cyan magenta; do convert -size 8x8 xc:$c $c.png; done");
    sectorrec& open_air = room.map.room(0);
    open_air.ceilingstat = open_air.floorstat = kPlaneParallax;
    open_air.floorpicnum = open_air.ceilingpicnum;
    // A room this thin leaves its walls only a few rows at the horizon, so the rows sampled below
    // show sky.
    open_air.ceilingz = -256;
    open_air.floorz = 256;
    hicsetskybox(open_air.ceilingpicnum, 0, faces);
    hicsetskybox(open_air.ceilingpicnum, 3, all_faces("blue.png"));

    const std::pair<int16_t, Rgb> sides[] = {{1536, kRed}, {0, {0, 255, 0}}, {512, {0, 0, 255}}, {1024, {255, 255, 0}}};
    for (const auto& [angle, colour] : sides) EXPECT_EQ(room.look(angle).at(160, 60), colour) << angle;
    EXPECT_EQ(room.look(0, 299).at(160, 20), (Rgb{0, 255, 255}));
    EXPECT_EQ(room.look(0, -99).at(160, 180), (Rgb{255, 0, 255}));

    // Another palette's box keeps its own faces.
    open_air.floorpal = 3;
    // The floor uses palette 3 and the ceiling palette 0. The second look shows that loading the
    // blue box did not overwrite the red face.
    const Picture both = room.look(1536);
    EXPECT_EQ(both.at(160, 140), (Rgb{0, 0, 255}));
    EXPECT_EQ(room.look(1536).at(160, 60), kRed);
}

TEST_F(Replacement, IsCompressedOnceAndReadBackAtTheNextStart) {
    output_of("convert -size 50x100 gradient:red-blue -rotate 90 -depth 8 wall.png");
    hicsetsubsttex(kWall, 0, "wall.png", -1, 0);
    const Picture first = room.look();
    const Bytes cache = file_bytes("texture.cache");
    EXPECT_EQ(file_bytes("texture.cacheindex").size(), 292u);
    ASSERT_EQ(cache.size(), 5612u);
    // After 16 bytes come width, height, a zero, format and level count, then 12 bytes before each
    // level. A 128 x 64 DXT1 level takes 128 * 64 / 2 = 4096 bytes and all eight take 5480, so the
    // file has 16 + 20 + 8 * 12 + 5480 = 5612.
    EXPECT_EQ((ByteReader(std::span(cache).subspan(16)).read<std::array<int32_t, 8>>()),
              (std::array{100, 50, 0, 0x83F1, 8, 128, 64, 4096}));

    // Wrapped as a DDS file, the first level is the picture, repeated into its margin.
    ByteWriter dds;
    dds.text("DDS ", 4);
    dds(124, 0x81007, 64, 128, 4096, std::array<int32_t, 13>{}, 32, 4);
    // The 24 bytes cover the format's four letters and the five pixel format fields after them,
    // which DXT1 leaves at zero.
    dds.text("DXT1", 24);
    dds(0x1000, std::array<int32_t, 4>{}, std::span(cache).subspan(48, 4096));
    put_file("level.dds", dds.bytes());
    // The margin is 128 - 100 = 28 columns wide. Width, height and both offsets are multiples of
    // 4, so the strips consist of whole DXT1 blocks and the two stored ones can be compared
    // exactly.
    const auto strip = [](const std::string& file, int left) {
        return output_of("convert " + file + " -crop 28x48+" + std::to_string(left) + "+0 -depth 8 rgb:-");
    };
    const Bytes original = strip("wall.png", 0), stored = strip("level.dds", 0);
    EXPECT_EQ(strip("level.dds", 100), stored);
    ASSERT_EQ(stored.size(), original.size());
    for (size_t i = 0; i < stored.size(); ++i) ASSERT_NEAR(stored[i], original[i], 12);

    // Dropping the textures and reading the index again stands for a new start. With wall.png
    // gone, the same picture can come only from the cache.
    PTClear();
    PTCacheLoadIndex();
    std::filesystem::remove("wall.png");
    EXPECT_EQ(room.look(), first);
    EXPECT_EQ(log.take(), "PolyrendTexCache: cache index loaded (1 entries, 0 old entries skipped)\n");
    EXPECT_EQ(file_bytes("texture.cache"), cache);
}

TEST_F(Replacement, ACachedTextureWithoutLevelsGivesWayToItsFile) {
    hicsetsubsttex(kWall, 0, "red.png", -1, 0);
    room.look();
    Bytes cache = file_bytes("texture.cache");
    // Byte 32 is the low byte of the level count, the fifth number after the 16-byte header.
    cache.at(32) = 0;
    put_file("texture.cache", cache);
    PTClear();
    EXPECT_EQ(centre(), kRed);
}

TEST_F(Replacement, ABrightnessRampIsNeverCached) {
    hicsetsubsttex(kWall, 0, "red.png", -1, 0);
    // The ramp is worked into the texture's colours, so a cached copy would be wrong at another
    // brightness.
    usegammabrightness = kBrightnessByPalette;
    curbrightness = 8;
    room.look();
    EXPECT_FALSE(std::filesystem::exists("texture.cache"));
}

}  // namespace
