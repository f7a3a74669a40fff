// Meshes and voxel models on the screen, held against plain geometry.
#include <gmock/gmock.h>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/art/voxels.h"
#include "engine/platform/timer.h"
#include "engine/polygon/models/registry.h"
#include "engine/polygon/models/voxel_model.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/filtering.h"
#include "engine/polygon/textures/replacements.h"
#include "tests/engine/polygon/polygon_stage.h"
#include "tests/support/captured_log.h"
#include "tests/support/model_files.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/palette.h"
#include "tools/sampledata/kit/voxel_file.h"

using namespace sampledata;

namespace {

// The tests dress one sprite in a model, draw a room and measure where a colour lands on the
// screen. dress() puts the model file on disk, loads it and binds it to the sprite's tile;
// box_of() draws a new frame and finds the box around a colour. So a change to the sprite or to
// the model's settings shows at the next box_of() call.
constexpr Rgb kRed = {255, 0, 0}, kGreen = {0, 255, 0}, kBlue = {0, 0, 255};
constexpr int kTile = PlainRoom::kSprite;

// At the sprite's distance of 1024, a map unit is 10/64 of a column and 64 z units are half a row. The sprite stands
// on row 164, and the panel, of 512 map units by 8192 z units, is 80 columns by 64 rows.
constexpr PixelBox kPanel = {160, 239, 100, 163};

class Models : public testing::Test {
protected:
    Models() {
        // In ImageMagick "green" is only half bright; "lime" is the full green of kGreen.
        output_of("convert -size 8x8 xc:red red.png && convert -size 8x8 xc:lime green.png");
        subject.ang = kHalfTurn;
    }

    // Loads a file as the sprite's model.
    static int dress(const std::string& name, const Bytes& file, const char* skin = "red.png", float scale = 1) {
        put_file(name, file);
        const int id = md_loadmodel(name);
        EXPECT_EQ(md_setmisc(id, 0, scale, 0), 0) << name;
        md_defineframe(id, "f0", kTile, 0);
        if (skin) md_defineskin(id, skin, 0, 0, 0);
        return id;
    }

    PixelBox box_of(Rgb colour) const { return room.look().box_around(colour); }

    PolygonStage stage{kRenderOpenGl};
    PlainRoom room{stage};
    spriterec& subject = room.map.add_sprite({1024, 0}, kTile);
};

class EitherMesh : public Models, public testing::WithParamInterface<bool> {
protected:
    static int dress(const TestMesh& mesh, const char* skin = "red.png") {
        // The file name has no extension, so the loader has to tell the two formats apart by their
        // content.
        return Models::dress("mesh", GetParam() ? md3_file({mesh}) : md2_file(mesh), skin);
    }
};
INSTANTIATE_TEST_SUITE_P(Md2AndMd3, EitherMesh, testing::Bool());

TEST_P(EitherMesh, StandsWhereItsSpriteSays) {
    const int id = dress(sliding_panel());
    const struct {
        const char* what;
        int16_t cstat, angle;
        uint8_t xrepeat, yrepeat;
        PixelBox box;
    } cases[] = {
        {"plain", 0, kHalfTurn, 64, 64, kPanel},
        {"from behind", 0, 0, 64, 64, {}},
        {"turned, so that its far end comes closer", 0, kHalfTurn + kEighthTurn, 64, 64, {160, 246, 100, 198}},
        {"narrow and low", 0, kHalfTurn, 32, 16, {160, 199, 148, 163}},
        {"mirrored", kSpriteFlipX, kHalfTurn, 64, 64, {80, 159, 100, 163}},
        {"hanging from the tile's top", kSpriteFlipY, kHalfTurn, 64, 32, {160, 239, 100, 131}},
        {"centred", kSpriteCentred | kSpriteFlipY, kHalfTurn, 64, 32, {160, 239, 132, 163}},
    };
    // At a yrepeat of 32 the tile is 64 rows high. Flipped, the model hangs from its top: row 100
    // if the tile stands on the ground, row 132 if it is centred there, since it then reaches 32
    // rows above and below row 164.
    for (const auto& [what, cstat, angle, xrepeat, yrepeat, box] : cases) {
        subject.cstat = cstat;
        subject.ang = angle;
        subject.xrepeat = xrepeat;
        subject.yrepeat = yrepeat;
        EXPECT_TRUE(is_near(box_of(kRed), box)) << what;
    }

    subject.cstat = 0;
    subject.yrepeat = 64;
    // Half size alone would give rows 132 to 163; the lift of 50 moves that up by 32 rows. In the
    // mirror column x becomes 319 - x, so 160 to 199 turns into 120 to 159.
    md_setmisc(id, 0, 0.5f, 50);
    EXPECT_TRUE(is_near(box_of(kRed), {160, 199, 100, 131}));
    inpreparemirror = true;
    EXPECT_TRUE(is_near(box_of(kRed), {120, 159, 100, 131}));
}

TEST_P(EitherMesh, MovesBetweenItsFrames) {
    // A rate of 655 means 655 / 65536, about a hundredth of a frame per tick. A unit is 1.6
    // columns wide, so 30 units move the left edge from 160 to 112.
    md_defineanimation(dress(sliding_panel(3)), "f0", "f2", 655, 0);
    mdtims = 150;  // a frame and a half: 30 of the panel's 50 units
    EXPECT_TRUE(is_near(box_of(kRed), {112, 191, 100, 163}));
}

TEST_P(EitherMesh, APaddedSkinIsMappedByItsPicture) {
    output_of("convert -size 100x50 xc:red -fill blue -draw 'rectangle 52,24 99,49' odd.png");
    dress(sliding_panel(), "odd.png");
    const Picture first = room.look();
    // Blue starts at 52 of 100 columns and 24 of 50 rows, hence at 160 + 0.52 * 80 = 202 and 100 +
    // 0.48 * 64 = 131. Mapping by the padded size would shift both.
    EXPECT_TRUE(is_near(first.box_around(kBlue), {202, 239, 131, 163}));

    stage.resize(320, 200);  // now it comes from the cache
    gltexapplyprops();
    EXPECT_EQ(room.look(), first);
}

TEST_P(EitherMesh, ALongSurfaceIsDrawnToItsEnd) {
    TestMesh mesh = sliding_panel();
    // The empty triangles use 21844 * 3 = 65532 indexes and paint nothing. The panel needs at
    // least two more triangles, which takes the count to 65538, beyond 16 bits.
    mesh.triangles.insert(mesh.triangles.begin(), 21844, {0, 0, 0});
    dress(mesh);
    EXPECT_NEAR(room.look().count(kRed), kPanel.area(), 150);
}

TEST_P(EitherMesh, TakesShadeTintAndTranslucency) {
    const int id = dress(sliding_panel());
    makepalookup(3, {palookup[0], 256}, 0, 0, 0, true);
    hicsetpalettetint(3, 255, 128, 255, kTintInvert);
    md_setmisc(id, 6, 1, 0);
    subject.pal = 3;
    subject.shade = 10;
    // The sprite's shade of 10 and the model's 6 add up to 16, half brightness. Red inverts to (0,
    // 255, 255), the tint makes that (0, 128, 255), and half of it is (0, 64, 128).
    EXPECT_TRUE(is_near(room.look().at(170, 110), {0, 64, 128}));

    curpalette[PlainRoom::kFar] = {90, 0, 0};
    polyrend_texinvalidateall();
    subject.cstat = kSpriteTranslucent | kSpriteReverseBlend;
    // The model counts for 0.33 and the wall behind it for 0.67: 0.67 * 90 = 60, 0.33 * 64 = 21
    // and 0.33 * 128 = 42.
    EXPECT_TRUE(is_near(room.look().at(170, 110), {60, 21, 42}));
}

TEST_F(Models, AnMd2WearsItsOwnSkinOrGivesWayToTheTile) {
    dress("guard/body.md2", md2_file(sliding_panel(), {"skin.png"}), nullptr);
    subject.cstat = kSpriteModelInFront;
    CapturedLog log;
    EXPECT_GT(room.look().count(palette_rgb(kTile)), 0);
    EXPECT_EQ(log.take(), "MDSprite: guard/skin.png not found\n");

    GLint culling = 0, depth_test = 0;
    glfunc.glGetIntegerv(GL_CULL_FACE, &culling);
    glfunc.glGetIntegerv(GL_DEPTH_FUNC, &depth_test);
    // Giving up on the model must still leave this state for whatever is drawn next.
    EXPECT_FALSE(culling);
    EXPECT_EQ(depth_test, GL_LEQUAL);

    put_file("guard/skin.png", file_bytes("green.png"));
    // The missing skin is looked for again, without loading the model anew.
    EXPECT_TRUE(is_near(box_of(kGreen), kPanel));
}

TEST_F(Models, EachSurfaceOfAnMd3HasItsSkin) {
    TestMesh beside = sliding_panel(4);
    // Only the last frame stays, slid by 60 units or 96 columns, so both surfaces have one frame
    // and do not overlap.
    beside.frames.erase(beside.frames.begin(), beside.frames.end() - 1);
    md_defineskin(dress("two.md3", md3_file({sliding_panel(), beside})), "green.png", 0, 0, 1);
    EXPECT_TRUE(is_near(box_of(kRed), kPanel));
    EXPECT_TRUE(is_near(box_of(kGreen), {64, 143, 100, 163}));
}

TEST_F(Models, AFloorSpritesModelLiesOnItsBack) {
    dress("a.md3", md3_file({sliding_panel()}));
    subject.cstat = kSpriteFloor;
    subject.yrepeat = 32;
    EXPECT_TRUE(is_near(box_of(kRed), {84, 159, 151, 160}));  // from the tile's far end, at 1280, to 1075
}

TEST_F(Models, AnAnimatedTileKeepsItsModelInEveryFrame) {
    dress("panel.md3", md3_file({sliding_panel()}));
    stage.put_tile(kTile + 1, flat_tile(64, 64, kTile));
    picanm[kTile].bits = TileMotion{.frames = 1, .playback = Playback::Forward}.word();
    for (const int32_t clock : {0, 1}) {
        totalclock = clock;
        EXPECT_TRUE(is_near(box_of(kRed), kPanel)) << clock;
        // This shows that the tile did advance, though the model is defined for the first one
        // only.
        EXPECT_EQ(animateoffs(kTile), clock);
    }
}

TEST_F(Models, AScreenSpriteIsHeldAsItsModel) {
    const int id = dress("gun.md3", md3_file({sliding_panel()}));
    const auto held = [&] {
        room.look(kQuarterTurn);
        rotatesprite(160 << 16, 100 << 16, 65536, 0, kTile, 0, 0, 2, 0, 0, xdim - 1, ydim - 1);
        return take_picture();
    };
    // With the sprite itself hidden, red can come only from the held model.
    subject.cstat = kSpriteInvisible;
    md_definehud(id, kTile, 0, 0, 0, 1, kHalfTurn);
    EXPECT_TRUE(is_near(held().box_around(kRed), {160, 199, 60, 99}));
    md_definehud(id, kTile, kHudHidden, 0, 0, 1, kHalfTurn);
    EXPECT_EQ(held().count(kRed) + held().count(palette_rgb(kTile)), 0);
}

// ---- Voxels

constexpr uint8_t kCellColours[] = {20, 120, 150, 170};

uint8_t quartered(Point3 at) {
    // Valid only for x and z of 0 or 1, which give the indexes 0 to 3; y plays no part.
    return kCellColours[at.x + 2 * at.z];
}

Rgb voxel_rgb(int index) {
    const auto part = [&](int i) { return static_cast<uint8_t>(sample_palette()[3 * index + i] * 4); };
    return {part(0), part(1), part(2)};
}

TEST_F(Models, AVoxelBlockShowsItsColoursInEachFormat) {
    const std::pair<const char*, Bytes> files[] = {{"a.vox", vox_file({2, 2, 2}, quartered, sample_palette())},
                                                   {"a.kvx", voxel_file({2, 2, 2}, 1, quartered)},
                                                   {"a.kv6", kv6_file({2, 2, 2}, quartered, sample_palette())}};
    // At this scale a cell is 256 map units wide and 5120 z units high; the front is brought to 1024.
    subject.x += 256;
    for (const auto& [name, file] : files) {
        dress(name, file, nullptr, 20);
        const Picture picture = room.look();
        EXPECT_TRUE(is_near(picture.box_around(voxel_rgb(kCellColours[0])), {120, 159, 84, 123})) << name;
        EXPECT_TRUE(is_near(picture.box_around(voxel_rgb(kCellColours[3])), {160, 199, 124, 163})) << name;
    }
}

TEST_F(Models, AVoxelSlotFollowsThePaletteAndLeavesFloorSpritesFlat) {
    put_file("a.kvx", voxel_file({8, 8, 8}, 1, [](Point3) { return kCellColours[0]; }));
    ASSERT_EQ(qloadkvx(5, "a.kvx"), 0);
    tiletovox[kTile] = 5;
    const int area = room.look().count(voxel_rgb(kCellColours[0]));
    EXPECT_GT(area, 200);

    Remap remap;
    remap.fill(kCellColours[1]);
    makepalookup(3, remap, 0, 0, 0, true);
    subject.pal = 3;
    stage.resize(320, 200);
    EXPECT_EQ(room.look().count(voxel_rgb(kCellColours[1])), area);

    subject.pal = 0;
    subject.cstat = kSpriteFloor;
    EXPECT_GT(room.look().count(palette_rgb(kTile)), 0);
}

TEST_F(Models, AVoxelModelBeyondSixteenBitIndexesIsDrawnWhole) {
    // Lone cells, behind a wall that faces along x and so comes among the last quads.
    const auto walled = [](Point3 at) -> uint8_t {
        // The 15 * 16 * 16 = 3840 lone cells with 6 faces each make 23040 quads, or 92160 corners,
        // more than 16 bits can number. If the late wall were lost, the cells behind it would
        // show.
        return at.x == 0 ? kCellColours[0] : at.x % 2 + at.y % 2 + at.z % 2 == 0 ? kCellColours[1] : kClearIndex;
    };
    const Bytes file = vox_file({32, 32, 32}, walled, sample_palette());
    ASSERT_GT(mesh_voxels(*voxel_reader_for("a.vox")(file))->quads.size(), 20000u);
    dress("a.vox", file, nullptr, 1.25f);
    subject.x += 256;
    subject.ang = kQuarterTurn;
    EXPECT_TRUE(is_near(box_of(voxel_rgb(kCellColours[0])), {120, 199, 84, 163}));
    EXPECT_EQ(room.look().count(voxel_rgb(kCellColours[1])), 0);
}

}  // namespace
