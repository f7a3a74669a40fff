// The palette file, the tables made from it, and the colours that are shown.
#include "engine/art/palette.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/art/art_hooks.h"
#include "engine/art/brightness.h"
#include "engine/platform/opengl.h"
#include "tests/support/captured_log.h"
#include "tools/sampledata/kit/palette.h"

using namespace sampledata;

namespace {

// Colours 0 to 63 are the greys, each at its own level, and so on through the reds, greens and blues.
Palette four_ramps() {
    // Colour 74, for example, is in block 74 / 64 = 1, so its red is 74 % 64 = 10 and the rest
    // stay 0.
    Palette colours{};
    for (int i = 0; i < 256; ++i)
        for (int component = 0; component < 3; ++component)
            if (i < 64 || i / 64 == component + 1) colours[3 * i + component] = i % 64;
    return colours;
}

// Just the colours, followed by zeros up to a length that stands for the number of shades. With -1
// the file is 256 bytes shorter than with none.
Bytes old_format(const Palette& colours, int shades) {
    Bytes file(colours.begin(), colours.end());
    file.resize(33408 + 256 * shades);
    return file;
}

// Colour 40 with an offset of 64 becomes 104, the red of the same level.
Remap shifted_by(int offset) {
    Remap remap;
    std::iota(remap.begin(), remap.end(), offset);
    return remap;
}

// A table has a row of 256 colours for each shade.
int shaded(int palnum, int shade, int colour) {
    return palookup[palnum][shade * 256 + colour];
}

TEST(PaletteFile, TablesAreTakenAsStoredAndTrailingBytesIgnored) {
    Bytes file = palette_file();
    file.resize(file.size() + 512);
    ASSERT_TRUE(load_palette_image(file));
    EXPECT_EQ(palette, sample_palette());
    ASSERT_EQ(numpalookups, 32);
    // The 768 bytes of colours and a two-byte shade count come first, so the shades start at 770
    // and the translucency table follows 32 rows later.
    EXPECT_TRUE(std::equal(palookup[0], palookup[0] + 32 * 256, &file[770]));
    EXPECT_TRUE(std::equal(transluc, transluc + 65536, &file[770 + 32 * 256]));
}

TEST(PaletteFile, TheOldFormatHasItsTablesComputed) {
    CapturedLog log;
    ASSERT_TRUE(load_palette_image(old_format(four_ramps(), 32)));
    EXPECT_EQ(log.take(), "loadpalette: old format palette (32 shades)\n");
    EXPECT_EQ(shaded(0, 0, 63), 63);
    // Half of 63 is 31.5 and gives 32, still within the reds. At shade 31 the grey keeps 63 / 32,
    // which rounds to 2.
    EXPECT_EQ(shaded(0, 16, 64 + 63), 64 + 32);
    EXPECT_EQ(shaded(0, 31, 63), 2);
    // The mean of 10 and 21 is 15.5, and the order of the two colours makes no difference.
    EXPECT_EQ(transluc[10 * 256 + 21], 16) << "halves round up";
    EXPECT_EQ(transluc[21 * 256 + 10], 16);
}

TEST(PaletteFile, ADamagedFileLeavesThePaletteAsItWas) {
    // A good palette has to be in place first, so that the checks at the end can tell whether a
    // refused file touched it.
    ASSERT_TRUE(load_palette_image(palette_file()));
    // A sound file but for its shade count, the two bytes after the 768 of colours.
    const auto with_shade_count = [](int16_t count) {
        Bytes file = palette_file();
        file[0] = 63;  // would show in `palette` if the file were taken
        store_unaligned(&file[768], count);
        return file;
    };
    // 767 bytes are one short of 256 colours. The counts lie just outside the range of 1 to 32,
    // and the old format gets its bad counts from the file's length.
    const std::pair<Bytes, const char*> cases[] = {{Bytes(767), "truncated"},         {Bytes(1000), "damaged"},
                                                   {with_shade_count(0), "damaged"},  {with_shade_count(33), "damaged"},
                                                   {with_shade_count(-1), "damaged"}, {old_format({}, 0), "damaged"},
                                                   {old_format({}, -1), "damaged"}};
    for (const auto& [file, verdict] : cases) {
        CapturedLog log;
        EXPECT_FALSE(load_palette_image(file));
        EXPECT_EQ(log.take(), std::string("loadpalette: ") + verdict + " palette\n");
        EXPECT_STREQ(engineerrstr, "Failed to load PALETTE.DAT!");
    }
    EXPECT_EQ(palette, sample_palette());
    EXPECT_EQ(numpalookups, 32);
}

TEST(ColourSearch, FindsAColourAsNearAsAPlainSearchDoes) {
    Palette colours = sample_palette();
    // Levels have six bits, so the two upper ones must be masked off. The distances below are
    // measured against the palette without them.
    for (size_t i = 0; i < colours.size(); i += 5) colours[i] |= 0xC0;  // bits that never reach the screen
    ASSERT_TRUE(load_palette_image(old_format(colours, 1)));

    // `wanted` packs three levels of six bits. 4240 = 4096 + 2 * 64 + 16, for example, is red 1,
    // green 2 and blue 16. The step of 53 samples the whole cube without trying each colour.
    for (int wanted = 0; wanted < 64 * 64 * 64; wanted += 53) {
        const int red = wanted >> 12, green = wanted >> 6 & 63, blue = wanted & 63;
        const auto distance = [&](int index) {
            const uint8_t* colour = &sample_palette()[3 * index];
            const int r = colour[0] - red, g = colour[1] - green, b = colour[2] - blue;
            return 30 * r * r + 59 * g * g + 11 * b * b;
        };
        int nearest = distance(0);
        for (int index = 1; index < 256; ++index) nearest = std::min(nearest, distance(index));
        // Compares distances and not indices, since several colours may be equally near.
        ASSERT_EQ(distance(getclosestcol(red, green, blue)), nearest) << wanted;
    }
}

TEST(ColourSearch, OfEqualColoursTheLowestWinsNearbyAndTheHighestFromAfar) {
    // All 256 colours are black, so each is as near as the next, and the result shows nothing but
    // how ties are settled.
    ASSERT_TRUE(load_palette_image(old_format({}, 1)));
    EXPECT_EQ(getclosestcol(1, 1, 1), 0);
    EXPECT_EQ(getclosestcol(63, 63, 63), 255);
}

TEST(ShadeTables, RemapAndThenDarkenOrFadeIntoFog) {
    ASSERT_TRUE(load_palette_image(old_format(four_ramps(), 32)));
    EXPECT_EQ(makepalookup(3, shifted_by(64), 0, 0, 0, true), 0);
    // The remap turns grey 40 into red 40, and shade 16 of 32 halves it.
    EXPECT_EQ(shaded(3, 16, 40), 64 + 20);

    EXPECT_EQ(makepalookup(3, shifted_by(64), 32, 0, 0, true), 0);
    EXPECT_EQ(palookupfog[3], (palentry{32, 0, 0}));
    EXPECT_EQ(shaded(3, 0, 60), 64 + 60);
    // Halfway into the fog it is 60 / 2 + 32 / 2 = 46. At shade 31 the sum is 1.875 + 31 = 32.875,
    // which ends up as 32.
    EXPECT_EQ(shaded(3, 16, 60), 64 + 46);
    EXPECT_EQ(shaded(3, 31, 60), 64 + 32);

    // A fog level of 64 is one more than six bits hold, and table 5 is made with filling switched
    // off. Both calls succeed, but leave a table of zeros.
    EXPECT_EQ(makepalookup(4, shifted_by(0), 64, 0, 0, true), 0);
    EXPECT_EQ(makepalookup(5, {}, 0, 0, 0, false), 0);
    for (const int unfilled : {4, 5}) EXPECT_THAT(std::span(palookup[unfilled], 32 * 256), testing::Each(0));
    // Table numbers end at 255, so this one is refused.
    EXPECT_EQ(makepalookup(256, shifted_by(0), 0, 0, 0, true), 1);
}

TEST(Brightness, RampsKeepTheirRounding) {
    // Level 0 changes nothing. Level 15 lifts 1 to 37 and keeps 255, while levels 3 and 9 lose one
    // at the top.
    EXPECT_EQ(britable[0], shifted_by(0));
    EXPECT_THAT((std::array{britable[15][1], britable[15][255], britable[3][255], britable[9][255]}),
                testing::ElementsAre(37, 255, 254, 254));
}

TEST(Brightness, IsAppliedToThePaletteOnlyByThatMethod) {
    usegammabrightness = kBrightnessByPalette;
    // 20 is brought down to 15, the highest level. The stored red of 10 becomes 10 * 4 = 40 before
    // the table is applied.
    setbrightness(20, four_ramps(), 0);
    EXPECT_EQ(curgamma, 2.5f);
    EXPECT_EQ(curpalettefaded[64 + 10], (palentry{britable[15][40], 0, 0}));

    usegammabrightness = kBrightnessByShader;
    glunavailable = kGlUsable;
    // With kBrightnessKeepLevel the -3 is ignored. The empty palette keeps the ramps loaded above,
    // and the colour stays at a plain 40 because the shader is to do the brightening.
    setbrightness(-3, {}, kBrightnessKeepLevel);
    EXPECT_EQ(curbrightness, 15);
    EXPECT_EQ(curpalettefaded[64 + 10], (palentry{40, 0, 0}));

    // Without OpenGL there is no shader to do it, so another method must take over. This time the
    // level counts, and -3 is raised to 0.
    glunavailable = kGlSwitchedOff;
    setbrightness(-3, {}, 0);
    EXPECT_EQ(curbrightness, 0);
    EXPECT_NE(usegammabrightness, kBrightnessByShader);
}

TEST(Brightness, AFadeLastsUntilTheNextPalette) {
    setbrightness(0, four_ramps(), 0);
    // The 64 is cut to 63, and levels are multiplied by four: 252, 248 and 0. The strength of 32
    // becomes 128, half of the way.
    setpalettefade(64, 62, 0, 32);
    EXPECT_EQ(palfadergb, (palentry{252, 248, 0}));
    EXPECT_EQ(palfadedelta, 128);
    // Black moves halfway to the fade colour. White, at 252, does the same: (252 + 248) / 2 = 250
    // in green and 252 / 2 = 126 in blue.
    EXPECT_EQ(curpalettefaded[0], (palentry{126, 124, 0}));
    EXPECT_EQ(curpalettefaded[63], (palentry{252, 250, 126}));

    setbrightness(0, {}, 0);
    EXPECT_EQ(palfadedelta, 0);
    EXPECT_EQ(curpalettefaded[0], palentry{});
}

TEST(Brightness, TexturesAreReloadedOnlyWhenTheirColoursChange) {
    // Static, so that the hook can count without capturing anything.
    static int reloads = 0;
    art_hooks.draws_with_opengl = [] { return true; };
    art_hooks.palette_changed = [] { ++reloads; };
    setbrightness(0, four_ramps(), 0);
    setbrightness(0, four_ramps(), 0);
    setbrightness(0, sample_palette(), kBrightnessKeepTextures);
    // The second call brings the same colours, and the third brings new ones but asks to keep the
    // textures. That leaves the reload of the first call.
    EXPECT_EQ(reloads, 1);
    // The hooks are global and would otherwise stay in place for the tests that follow.
    art_hooks = {};
}

}  // namespace
