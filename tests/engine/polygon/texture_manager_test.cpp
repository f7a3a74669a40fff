// Which texture answers a request, and what reaches the screen from image files.
#include <gmock/gmock.h>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/polygon/textures/texture_loading.h"
#include "tests/engine/polygon/polygon_stage.h"
#include "tests/support/captured_log.h"

using namespace sampledata;

namespace {

constexpr int kTile = PlainRoom::kFar;

// An uncompressed 32-bit TGA whose pixel (x, y) is colour_at(x, y).
template <class ColourAt>
void put_image(const std::string& name, int width, int height, ColourAt colour_at, uint8_t alpha = 255) {
    const auto low = [](int size) { return static_cast<uint8_t>(size); };
    // Type 2 is plain true colour. The last byte, 0x28, declares 8 bits of alpha and a top-left
    // origin, so rows are written from the top down. Sizes are two bytes, low one first: 256
    // becomes 0, 1.
    Bytes file = {0,  0,   2, 0, 0, 0, 0, 0, 0, 0, 0, 0, low(width), low(width >> 8), low(height), low(height >> 8),
                  32, 0x28};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb colour = colour_at(x, y);
            // TGA keeps its channels in the order blue, green, red, alpha.
            file.insert(file.end(), {colour.b, colour.g, colour.r, alpha});
        }
    }
    put_file(name, file);
}

void put_image(const std::string& name, int width, int height, Rgb colour, uint8_t alpha = 255) {
    put_image(
        name, width, height, [&](int, int) { return colour; }, alpha);
}

// Asks OpenGL itself what was uploaded, as the record's own size need not match once levels are
// dropped. The texture stays bound afterwards.
GLint level_0(const PTMHead& record, GLenum property) {
    const auto query =
        reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(getglprocaddress("glGetTexLevelParameteriv"));
    GLint value = 0;
    glfunc.glBindTexture(GL_TEXTURE_2D, record.name);
    query(GL_TEXTURE_2D, 0, property, &value);
    return value;
}

class Textures : public testing::Test {
protected:
    Textures() {
        for (const int palnum : {3, 4}) makepalookup(palnum, identity_remap(), 0, 0, 0, true);
        // Setting up the stage may log; those lines must not mix with what a test expects.
        log.take();
    }

    static Bytes identity_remap() { return {palookup[0], palookup[0] + kPaletteColours}; }
    static void replace(int tile, int palnum, const char* file, uint8_t flags = kReplacementUncompressed) {
        hicsetsubsttex(tile, palnum, file, kUsualAlphaCut, flags);
    }
    // Loads the texture if need be. Tests compare the pointers: the same record means that the
    // texture is shared.
    static const PTMHead* texture(int tile, int palnum, unsigned flags = kTextureReplaced) {
        return PT_GetHead(tile, palnum, flags)->pic[kBaseSlot];
    }
    Rgb centre() const { return room.look().at(160, 100); }

    PolygonStage stage{kRenderOpenGl};
    PlainRoom room{stage};
    CapturedLog log;
};

TEST_F(Textures, OneFileIsSharedUntilEffectsOrClampingDiffer) {
    put_image("red.tga", 8, 8, Rgb{255, 0, 0});
    replace(kTile, 0, "red.tga");
    replace(kTile + 4096, 0, "red.tga");
    // Palette 3 only multiplies, which is done while drawing, so it can share the texture.
    // Greyscale for palette 4 changes the texels and needs a copy.
    hicsetpalettetint(3, 128, 255, 255, 0);
    hicsetpalettetint(4, 255, 255, 0, kTintGreyscale);

    const PTMHead* const shared = texture(kTile, 0);
    EXPECT_EQ(texture(kTile, 3), shared);
    EXPECT_EQ(texture(kTile + 4096, 0), shared);
    EXPECT_NE(texture(kTile, 4), shared);
    EXPECT_NE(texture(kTile, 0, kTextureReplaced | kTextureClamped), shared);
    EXPECT_EQ(PT_GetHead(kTile + 4096, 0, kTextureReplaced)->scalex, 1) << "that tile has no size";
    // The last argument only looks up and creates nothing, hence null for the tile's own art.
    EXPECT_EQ(PT_GetHead(kTile, 0, 0, true), nullptr) << "nobody has asked for the art";

    room.far_wall().pal = 3;
    EXPECT_TRUE(is_near(centre(), {128, 0, 0}));
    room.far_wall().pal = 4;
    // Red greys to 76 and is then multiplied by the tint (255, 255, 0), which removes blue.
    EXPECT_TRUE(is_near(centre(), {76, 76, 0}));
    usehirestile = 0;
    EXPECT_EQ(centre(), palette_rgb(kTile));
}

TEST_F(Textures, ABrokenFileIsReportedOnceAndTheTileShows) {
    put_image("whole.tga", 8, 8, Rgb{});
    Bytes cut = file_bytes("whole.tga");
    // A whole file has 18 + 8 * 8 * 4 = 274 bytes, so the header survives and the pixels break
    // off.
    cut.resize(100);
    put_file("cut.tga", cut);
    put_file("words.png", "these bytes are no picture of any kind");
    const struct {
        const char *file, *reason;
    } cases[] = {{"absent.png", "not found"}, {"words.png", "unrecognised format"}, {"cut.tga", "decode error"}};
    for (const auto& [file, reason] : cases) {
        PTClear();
        replace(kTile, 0, file);
        // The first look logs the failure; the second must show the tile without a second message.
        centre();
        EXPECT_EQ(centre(), palette_rgb(kTile));
        EXPECT_EQ(log.take(), format_text("PolyrendTex: %s (pic %d pal 0) %s\n", file, kTile, reason));
    }
}

TEST_F(Textures, AReplacementCoversItsTileWhetherPlainCompressedOrCached) {
    const auto stripe = [](int index) {
        return Rgb{static_cast<uint8_t>(index % 2 * 255), static_cast<uint8_t>(index / 2 * 255), 0};
    };
    // Bit 0 of the index is red and bit 1 green, so colours 0 to 3 are black, red, green and
    // yellow. The art and the file can then show the same four quarters.
    for (int index = 0; index < 4; ++index) curpalette[index] = {stripe(index).r, stripe(index).g, 0};
    stage.put_tile(kTile, make_tile(64, 64, [](int x, int y) { return x / 32 + y / 32 * 2; }));
    const Picture from_art = room.look(100);

    put_image("wall.tga", 96, 128, [&](int x, int y) { return stripe(x / 48 + y / 64 * 2); });
    polyrendtexverbosity = kLogEveryTexture;
    const struct {
        uint8_t flags;
        int width;
        const char* logged;
    } cases[] = {{kReplacementUncompressed, 96, ""},
                 {0, 128, "PolyrendTex: writing wall.tga (effects 0, flags 0) to cache\n"},
                 {0, 128, "PolyrendTex: loaded wall.tga (effects 0, flags 0, DXT1) from cache\n"}};
    for (const auto& [flags, width, logged] : cases) {
        PTClear();
        replace(kTile, 0, "wall.tga", flags);
        EXPECT_LT(mismatch(room.look(100), from_art), 0.004) << logged;
        EXPECT_EQ(texture(kTile, 0)->sizx, width);
        EXPECT_THAT(log.take(), testing::EndsWith(logged));
    }
}

TEST_F(Textures, BrightnessThatIsBakedInStaysOutOfTheCache) {
    put_image("grey.tga", 8, 8, Rgb{66, 65, 66});
    replace(kTile, 0, "grey.tga", 0);
    usegammabrightness = kBrightnessByPalette;
    // Were the texture for 10 cached, the round at 0 would read it back and come out too bright.
    // The tolerance of 6 allows for compression.
    for (const int brightness : {10, 0, 10}) {
        setbrightness(brightness, palette, 0);
        EXPECT_NEAR(centre().r, britable[brightness][66], 6) << brightness;
    }
}

TEST_F(Textures, SettingsDropTheFinestLevelsOfFilesOnly) {
    put_image("big.tga", 256, 64, Rgb{0, 0, 255}, 128);
    replace(kTile, 0, "big.tga", 0);
    const struct {
        // The first number drops levels, 256 >> 2 = 64, and leaves art alone. The second is a
        // power of two, 1 << 5 = 32, and limits art as well. Huge values stop at one texel and
        // negative ones count as 0.
        int32_t miplevel, maxsize, file_width, art_width;
    } cases[] = {{2, 0, 64, 64}, {0, 0, 256, 64}, {1, 5, 32, 32}, {INT32_MAX, INT32_MAX, 1, 64}, {-9, -9, 256, 64}};
    // With the cache on, the first case drops two levels and the second wants all 256 columns, so
    // the cache must hold every level whatever the settings were.
    for (const int32_t cached : {0, 1}) {
        for (const auto& [miplevel, maxsize, file_width, art_width] : cases) {
            // Loaded textures keep their size, so they must go before new settings can show.
            PTReset();
            glusetexcache = cached;
            gltexmiplevel = miplevel;
            gltexmaxsize = maxsize;
            EXPECT_EQ(level_0(*texture(kTile, 0), GL_TEXTURE_WIDTH), file_width) << miplevel;
            EXPECT_EQ(level_0(*texture(kTile, 0), GL_TEXTURE_INTERNAL_FORMAT), GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
            EXPECT_EQ(level_0(*texture(kTile, 0, 0), GL_TEXTURE_WIDTH), art_width) << miplevel;
        }
    }
}

TEST_F(Textures, ADefinitionsAlphaCutDecidesWhatIsDiscarded) {
    put_image("faint.tga", 8, 8, Rgb{255, 255, 255}, 51);
    room.map.add_sprite({1000, 0}, PlainRoom::kSprite);
    // This shade turns the wall behind black. A discarded sprite leaves black, and a blended one
    // gives its alpha of 51 / 255 in white, which is 51.
    room.far_wall().shade = 32;
    replace(PlainRoom::kSprite, 0, "faint.tga");
    EXPECT_EQ(centre(), Rgb{});
    usegoodalpha = 1;
    EXPECT_TRUE(is_near(centre(), {51, 51, 51}));
    usegoodalpha = 0;
    // A cut of 0.1 is below the sprite's alpha of 0.2, so it is drawn without usegoodalpha.
    hicsetsubsttex(PlainRoom::kSprite, 0, "faint.tga", 0.1f, kReplacementUncompressed);
    EXPECT_TRUE(is_near(centre(), {51, 51, 51}));
}

TEST_F(Textures, PrimingLoadsWhatIsMarkedAndDropsTheRest) {
    const PTMHead* const unwanted = texture(PlainRoom::kSide, 0);
    polyrend_precache_begin();
    // One tile is marked twice but counts once, so the total is 2.
    for (const int tile : {kTile, kTile, kTile + 4096}) polyrend_precache(tile, 0, 1);
    polyrend_precache(kTile, 99, 1);  // no such palette
    // Starting at 1 counts the last call too, the one that returns zero and ends the loop.
    int done = 0, total = 0, calls = 1;
    while (polyrend_precache_run(done, total)) ++calls;
    EXPECT_EQ(std::tuple(done, total, calls), std::tuple(2, 2, 4096));
    // The texture is gone but its record remains, so pointers to it can still be read.
    EXPECT_EQ(unwanted->name, 0);

    PTIter walk = PTIterNewMatch(kMatchPicnum | kMatchFlags, kTile, 0, kTextureReplaced, 0);
    EXPECT_NE(PTIterNext(walk)->pic[kBaseSlot]->name, 0);
    // A single record matches: neither the repeated mark nor palette 99 added another.
    EXPECT_EQ(PTIterNext(walk), nullptr);
}

// ---- Skyboxes

class Skybox : public Textures {
protected:
    static constexpr int kFront = 0, kTop = 4, kBottom = 5;

    // Red tells the face, green its right half and blue its lower half.
    static Rgb quarter(int face, bool right, bool lower) {
        // The right upper quarter of face 3 is (120, 255, 0).
        return {static_cast<uint8_t>(40 * face), static_cast<uint8_t>(255 * right), static_cast<uint8_t>(255 * lower)};
    }

    Skybox() {
        // Compression would shift the colours, and these tests compare them exactly.
        glusetexcompr = 0;
        for (int face = 0; face < 6; ++face) {
            faces[face] = format_text("face%d.tga", face);
            put_image(faces[face], 32, 32, [&](int x, int y) { return quarter(face, x >= 16, y >= 16); });
        }
        hicsetskybox(kTile, 0, faces);
        sectorrec& outside = room.map.room(0);
        outside.ceilingstat = outside.floorstat = kPlaneParallax;
        outside.ceilingpicnum = outside.floorpicnum = kTile;
        // The walls shrink to a sliver at the horizon, and nearly the whole view is sky.
        outside.ceilingz = -100;
        outside.floorz = 100;
    }

    hicskybox faces;
};

TEST_F(Skybox, EachFaceStandsUprightInItsDirection) {
    constexpr int16_t kNorth = 3 * kQuarterTurn;
    for (int face = kFront; face < 4; ++face) {
        const Picture view = room.look(static_cast<int16_t>(kNorth + face * kQuarterTurn));
        // A view is 90 degrees wide, just one face. Two points lie near its outer corners and two
        // close round its middle, so a shifted, turned or stretched face is caught.
        EXPECT_EQ(view.at(3, 3), quarter(face, false, false));
        EXPECT_EQ(view.at(157, 95), quarter(face, false, false));
        EXPECT_EQ(view.at(163, 105), quarter(face, true, true));
        EXPECT_EQ(view.at(316, 196), quarter(face, true, true));
    }
    // The lids join the front as a box that is folded up round it.
    const Picture up = room.look(kNorth + 100, 250), down = room.look(kNorth + 100, -50);
    // The top's lower half and the bottom's upper half adjoin the front, hence blue here and none
    // in the view down.
    EXPECT_EQ(up.at(250, 20), quarter(kTop, true, true));
    EXPECT_EQ(up.at(30, 20), quarter(kTop, false, true));
    EXPECT_EQ(down.at(250, 180), quarter(kBottom, true, false));
    EXPECT_EQ(up.count(palette_rgb(PolygonStage::kUnpainted)) + down.count(palette_rgb(PolygonStage::kUnpainted)), 0);
}

TEST_F(Skybox, EachPaletteKeepsItsOwnAndABrokenOneShowsTheTile) {
    // Palette 3 gets faces 1 and 2 exchanged. At angle 0 the view is towards face 1, so the
    // ceiling shows file 1 and the floor file 2.
    std::swap(faces[1], faces[2]);
    hicsetskybox(kTile, 3, faces);
    room.map.room(0).floorpal = 3;
    room.look();
    const Picture both = room.look();
    EXPECT_EQ(both.at(100, 50), quarter(1, false, false));
    EXPECT_EQ(both.at(100, 150), quarter(2, false, true));

    // The missing face is not the one in view, yet the whole box is given up and the tile is
    // drawn.
    faces[kTop] = "absent.tga";
    hicsetskybox(kTile, 4, faces);
    room.map.room(0).floorpal = 4;
    EXPECT_EQ(room.look().at(100, 150), palette_rgb(kTile));
}

}  // namespace
