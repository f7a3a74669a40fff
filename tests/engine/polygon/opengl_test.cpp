// OpenGL mode's colours, overlays, shaders and state, read back from a real context.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/texture_loading.h"
#include "engine/polygon/viewport.h"
#include "tests/engine/polygon/polygon_stage.h"
#include "tests/support/captured_log.h"
#include "tests/support/stage/showcase.h"

using namespace sampledata;
using testing::HasSubstr;

namespace {

// Most tests change a setting, wall or sprite, draw the plain room again and compare pixels with
// colours worked out beforehand. centre() draws a new frame at each call, so calls count for their
// effect too: one loads the textures, and two in a row show the alternating frames of the red and
// blue glasses. The tests outside the fixture open their own stage, with settings made first or
// another renderer.
constexpr Rgb kBlack = {0, 0, 0};

class OpenGl : public testing::Test {
protected:
    OpenGl() {
        // The palette is changed before the first frame, so the textures are built from these
        // colours.
        curpalette[PlainRoom::kFar] = {200, 100, 48};
        curpalette[PlainRoom::kSprite] = {0, 0, 240};
    }

    Rgb centre() const { return room.look().at(160, 100); }

    spriterec& add_sprite_ahead(int cstat, int32_t distance = 1000) {
        spriterec& added = room.map.add_sprite({distance, 0}, PlainRoom::kSprite);
        added.cstat = static_cast<int16_t>(cstat);
        return added;
    }

    PolygonStage stage{kRenderOpenGl};
    PlainRoom room{stage};
};

TEST_F(OpenGl, ShadesDarkenEvenly) {
    const struct {
        int8_t shade;
        Rgb colour;
    } cases[] = {{-20, {200, 100, 48}}, {16, {100, 50, 24}}, {32, kBlack}, {100, kBlack}};
    // The light left is 1 - shade / 32, held between 0 and 1: shade 16 halves 200 to 100, and -20
    // brightens nothing.
    for (const auto& [shade, colour] : cases) {
        room.far_wall().shade = shade;
        EXPECT_TRUE(is_near(centre(), colour)) << +shade;
    }
}

TEST_F(OpenGl, FogThickensWithDistanceInTheFloorPalettesColour) {
    visibility = 300;
    room.map.room(0).visibility = 240;
    EXPECT_TRUE(is_near(centre(), {200, 100, 48}));

    // A room visibility of 240 gave no fog at all, while 239, just one less, does.
    room.map.room(0).visibility = 239;
    room.map.room(0).floorpal = 3;
    palookupfog[3] = {0, 63, 0};
    const double density = visibility * 1.25 * 0.0000384;
    const double distance = 2048.0 / 10240 * 200 * (1 + (1 - 10240.0 / 2048) / 200) / 2;  // z / w of the fragment
    // The density of 0.0144 times a distance of 19.6 is 0.28, which gives a fog of 0.077. So red
    // sinks from 200 to 185, green rises from 100 to 112, toward the fog's 255, and blue sinks
    // from 48 to 44.
    const double fog = 1 - std::exp(-std::pow(density * distance, 2));
    ASSERT_GT(fog, 0.05);
    const auto mixed = [&](double texel, double mist) {
        return static_cast<uint8_t>(std::lerp(texel, mist, fog) + 0.5);
    };
    EXPECT_TRUE(is_near(centre(), {mixed(200, 0), mixed(100, 255), mixed(48, 0)}, 2));
}

TEST_F(OpenGl, SpritesBlendAndAreHiddenByWhatIsNearer) {
    spriterec& ghost = add_sprite_ahead(kSpriteTranslucent);
    // The sprite counts for 0.66 and the wall for 0.34: 0.34 * 200 = 68 and 0.66 * 240 + 0.34 * 48
    // = 175. With reverse blending the weights are 0.33 and 0.67.
    EXPECT_TRUE(is_near(centre(), {68, 34, 175}));
    ghost.cstat |= kSpriteReverseBlend;
    EXPECT_TRUE(is_near(centre(), {134, 67, 111}));

    ghost.cstat = 0;
    // The hole's near side is at 600, in front of the sprite at 1000.
    room.map.add_hole(0, rectangle(600, -40, 700, 40));
    EXPECT_EQ(centre(), palette_rgb(PlainRoom::kSide));
}

TEST_F(OpenGl, ATileWithoutPixelsIsNotSeen) {
    room.far_wall().picnum = 3000;
    EXPECT_TRUE(is_near(centre(), palette_rgb(PolygonStage::kUnpainted)));
}

TEST_F(OpenGl, GammaAndFadesApplyToTheWholePicture) {
    clearallviews(0);
    setpalettefade(63, 0, 0, 32);
    polyrend_nextpage();
    // The fade covers half, 32 of 64, and 63 stands for 252, so black turns into 126. A corner is
    // read because the fade must reach the edges.
    EXPECT_TRUE(is_near(take_picture().at(319, 199), {126, 0, 0}));

    usegammabrightness = kBrightnessByShader;
    curgamma = 2;
    // Gamma 2 takes the square root: 255 * sqrt(200 / 255) = 226.
    EXPECT_TRUE(is_near(centre(), {226, 160, 111}));
}

TEST_F(OpenGl, AChangedTileOrPaletteShowsOnceInvalidated) {
    // This loads the wall's texture; otherwise the first one made would already hold the new
    // pixels.
    centre();
    std::fill_n(waloff[PlainRoom::kFar], 64 * 64, PlainRoom::kSprite);
    invalidatetile(PlainRoom::kFar, kAllPalettes, kClampedTextures);
    EXPECT_EQ(centre(), (Rgb{200, 100, 48})) << "a wall's texture repeats";
    invalidatetile(PlainRoom::kFar, 0, kRepeatingTextures);
    EXPECT_EQ(centre(), (Rgb{0, 0, 240}));

    PaletteBytes grey;
    grey.fill(20);
    // A new palette needs no separate invalidation. Its entries are all the same grey, so index 0
    // will do for the comparison.
    setbrightness(0, grey, 0);
    EXPECT_EQ(centre(), palette_rgb(0));
}

TEST_F(OpenGl, FullBrightColoursGlowInTheDark) {
    polyrendtexfullbright = PlainRoom::kFar;
    // Shade 32 turns ordinary colours black. The far wall's colour glows, while the side wall, at
    // column 10, does not.
    for (wallrec* edge : room.map.walls(0)) edge->shade = 32;
    const Picture picture = room.look();
    EXPECT_EQ(picture.at(160, 100), (Rgb{200, 100, 48}));
    EXPECT_EQ(picture.at(10, 100), kBlack);
}

TEST_F(OpenGl, APaddedWallTextureRepeatsAtTheTilesWidth) {
    stage.put_tile(PlainRoom::kFar, make_tile(96, 64, [](int x, int) { return 32 + x / 8; }));
    room.far_wall().xrepeat = 25;
    room.far_wall().xpanning = 5;
    for (const int32_t horizon : {kLevelHorizon, 130}) {
        // With texnpot the 96-pixel tile keeps its size and serves as the reference; without it
        // the tile is padded to 128 and must still repeat after 96. PTReset() comes after each
        // change so that the texture is made anew under that setting.
        glinfo.texnpot = true;
        PTReset();
        const Picture unpadded = room.look(120, horizon);
        glinfo.texnpot = false;
        PTReset();
        EXPECT_LT(mismatch(room.look(120, horizon), unpadded), 0.001);
        EXPECT_EQ(PT_GetHead(PlainRoom::kFar, 0, 0)->pic[kBaseSlot]->sizx, 128);
    }
}

TEST_F(OpenGl, RedBlueGlassesAlternateAndSwitchOff) {
    const Picture plain = room.look();
    glredbluemode = 1;
    const Rgb cleared = palette_rgb(PolygonStage::kUnpainted);
    // Each frame writes only its own channels, red first, and the others keep the cleared colour.
    EXPECT_EQ(centre(), (Rgb{200, cleared.g, cleared.b}));
    EXPECT_EQ(centre(), (Rgb{cleared.r, 100, 48}));
    glredbluemode = 0;
    room.look();
    EXPECT_TRUE(room.look() == plain);
}

TEST_F(OpenGl, PolygonModesDrawEdgesOrCornersAndClearEachFrame) {
    const auto painted = [&](int mode) {
        glpolygonmode = mode;
        return 320 * 200 - room.look().count(palette_rgb(PolygonStage::kUnpainted));
    };
    EXPECT_THAT(painted(kPolygonsAsEdges), testing::AllOf(testing::Gt(500), testing::Lt(5000)));
    EXPECT_THAT(painted(kPolygonsAsPoints), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_EQ(painted(3), 320 * 200);
    polyrend_aftershowframe();
    // While a polygon mode is set, the screen is cleared to white after the frame is shown.
    EXPECT_EQ(take_picture().count({255, 255, 255}), 320 * 200);
}

TEST_F(OpenGl, TheFrameAfterARestartOrAShaderReloadIsTheSame) {
    setbrightness(0, palette, 0);
    const MapStart place = showcase::install(stage)[0];
    const auto frame = [&] {
        stage.look(place);
        printext256(10, 10, 31, 0, "text", kFontTall);
        return take_picture();
    };
    const Picture before = frame();
    resetvideomode();
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    EXPECT_TRUE(frame() == before);
    polyrend_loadshaders();
    EXPECT_TRUE(frame() == before);

    // The software modes must leave alone the textures that OpenGL has left behind.
    ASSERT_EQ(setgamemode(0, 320, 200, 8), 0);
    setrendermode(kRenderSoftwarePolygons);
    // In a software mode the answer is the cautious one, that there may be alpha; back in OpenGL
    // the bricks prove opaque.
    EXPECT_TRUE(polyrend_texmayhavealpha(showcase::kBricks, 0));
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    EXPECT_FALSE(polyrend_texmayhavealpha(showcase::kBricks, 0));
}

TEST_F(OpenGl, AShaderFileOverridesTheBuiltInOneAndMayBeBroken) {
    CapturedLog log;
    put_file("polyrend_fs.glsl", "#glwrenk(3) #version 140\nout vec4 c; void main() { c = vec4(1, 0, 1, 1); }");
    polyrend_loadshaders();
    EXPECT_EQ(centre(), (Rgb{255, 0, 255}));
    const std::string messages = log.take();
    EXPECT_THAT(messages, HasSubstr("polyrend_load_shader: loaded polyrend_fs.glsl (74 bytes)\n"));
    // A uniform that the file does not use is reported but does not stop the drawing.
    EXPECT_THAT(messages, HasSubstr("could not get location of uniform \"u_gamma\"\n"));

    put_file("polyrend_fs.glsl", "");
    polyrend_loadshaders();
    // An empty file gives no working program, so nothing is painted over the background.
    EXPECT_EQ(centre(), palette_rgb(PolygonStage::kUnpainted));
}

TEST_F(OpenGl, ThumbnailsShrinkToTheirCell) {
    stage.put_tile(1, flat_tile(32, 128, PlainRoom::kFar));
    stage.put_tile(2, make_tile(20, 10, [](int x, int) { return x < 15 ? PlainRoom::kSprite : kTransparentColour; }));
    glinfo.texnpot = false;
    clearallviews(0);
    setpolyrend2dview();
    EXPECT_EQ(polyrend_drawtilescreen(10, 20, 1, 64), 0);
    EXPECT_EQ(polyrend_drawtilescreen(100, 20, 2, 64), 0);
    const Picture picture = take_picture();
    // The 32 by 128 tile is halved to fit 64, giving 16 by 64. The 20 by 10 tile already fits and
    // is not enlarged; its last five columns show the transparent index's colour, and none of its
    // padding is seen.
    EXPECT_EQ(picture.box_around(palette_rgb(PlainRoom::kFar)), (PixelBox{10, 25, 20, 83}));
    EXPECT_EQ(picture.box_around(palette_rgb(PlainRoom::kSprite)), (PixelBox{100, 114, 20, 29}));
    EXPECT_EQ(picture.box_around(palette_rgb(kTransparentColour)), (PixelBox{115, 119, 20, 29}));
}

// The softened edges themselves cannot be checked: Mesa's software driver reads back one sample of each pixel.
TEST(OpenGlMultisampling, FourShadedSamplesDrawTheSameView) {
    // The sample count is fixed when the context is opened, so both are set before the stage
    // exists. A setting of 2 means 1 << 2 = 4 samples.
    glmultisample = 2;
    glsampleshading = 1;
    PolygonStage stage(kRenderOpenGl);
    const auto state = [](GLenum name) {
        GLint value = 0;
        glfunc.glGetIntegerv(name, &value);
        return value;
    };
    EXPECT_EQ(state(GL_SAMPLES), 4);
    EXPECT_EQ(state(GL_SAMPLE_SHADING_ARB), GL_TRUE);
    EXPECT_TRUE(is_near(PlainRoom(stage).look().box_around(palette_rgb(PlainRoom::kFar)), {80, 239, 68, 131}));
}

TEST(OpenGlOverlay, TextAndPixelsAreTheSoftwareOnesExactly) {
    std::string every_character;
    for (int character = 1; character < 256; ++character) every_character += static_cast<char>(character);
    const auto draw = [&](int mode) {
        // The stage lives only inside this call, so one renderer is closed before the other opens.
        const PolygonStage stage(mode, 640, 400);
        clearallviews(200);
        printext256(0, 0, 31, 100, every_character.substr(0, 80), kFontNormal);
        printext256(3, 20, 140, kNoBackground, every_character.substr(100), kFontSmall);  // takes two draws
        printext256(0, 40, 56, kNoBackground, every_character.substr(175), 7);
        plotpixel(300, 300, 31);
        drawline256(10 << 12, 200 << 12, 50 << 12, 200 << 12, 31);
        return take_picture();
    };
    const Picture software = draw(kRenderClassic), opengl = draw(kRenderOpenGl);
    int differences = 0;
    for (size_t i = 0; i < software.pixels.size(); ++i) differences += software.pixels[i] != opengl.pixels[i];
    EXPECT_LE(differences, 1) << "only the line's last pixel is up to the driver";
}

TEST(PolygonSettings, CommandsStoreByTheirRulesAndReport) {
    OSD_Init();
    const PolygonStage stage(kRenderOpenGl);
    CapturedLog log;
    // Set after the stage is opened, so that the limit does not depend on the graphics driver.
    glinfo.max_anisotropy = 16;
    const struct {
        const char *line, *reply;
    } cases[] = {
        {"gltexturemode 9", "Texture filtering mode changed to GL_LINEAR_MIPMAP_LINEAR\n"},
        {"gltexturemode -3", "Texture filtering mode changed to GL_NEAREST\n"},
        {"gltexturemode gl_linear", "Texture filtering mode changed to GL_LINEAR\n"},
        {"gltexturemode blurry", "Texture filtering mode changed to GL_LINEAR\n"},
        {"gltextureanisotropy 4", "Texture anisotropy changed to 4\n"},
        {"gltextureanisotropy 64", "Texture anisotropy changed to 16\n"},
        {"glmultisample 7; glmultisample", "glmultisample is 2 (4x)\n"},
        {"glmultisample -1; glmultisample", "glmultisample is 0 (off)\n"},
        {"UseModels 7; USEMODELS", "usemodels is 1\n"},
        {"gltexcomprquality 3; gltexcomprquality", "gltexcomprquality is 0\n"},
        {"polyrendtexverbosity 5; polyrendtexverbosity", "polyrendtexverbosity is 1\n"},
        {"gltexturemiplevel -40x; gltexturemiplevel", "gltexturemiplevel is -40\n"},
    };
    // The order matters: "blurry" is no known mode and must leave the GL_LINEAR set just before
    // it. Numbers out of range may be cut to the limit, as 64 becomes 16, but gltexcomprquality
    // ends at 0 after a 3.
    for (const auto& [line, reply] : cases) {
        OSD_Dispatch(line);
        EXPECT_EQ(log.take(), reply) << line;
    }
}

TEST(PolygonSettings, DebuggingSwitchesAreHarmlessWithoutOpenGl) {
    OSD_Init();
    const PolygonStage stage(kRenderSoftwarePolygons);
    ASSERT_FALSE(gl_functions_loaded());
    // No OpenGL function is loaded here, so a command that called one would crash.
    EXPECT_EQ(OSD_Dispatch("debugreloadshaders; glpolygonmode 1; gltexturemode 3"), 0);
    nextpage();
    EXPECT_EQ(polyrend_drawtilescreen(0, 0, 0, 64), -1);
}

}  // namespace
