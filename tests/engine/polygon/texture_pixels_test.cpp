// The pixel operations and the compressors, without OpenGL.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/polygon/settings.h"
#include "engine/polygon/textures/compression.h"
#include "engine/polygon/textures/pixels.h"
#include "engine/polygon/textures/replacements.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

namespace {

using Pixels = std::vector<bgrapixel>;

// The height follows from the pixel count, so the list must hold whole rows. Both pairs of sizes
// start equal, which means no margin.
PTMImage image_of(int width, const Pixels& pixels) {
    const int height = static_cast<int>(pixels.size()) / width;
    return {pixels, width, height, width, height};
}

TEST(TexturePixels, TintEffectsLeaveAlphaAlone) {
    const struct {
        int effects;
        Pixels result;
    } cases[] = {{0, {0xFFFF0000, 0x80FFFFFF}},
                 {kTintGreyscale, {0xFF4C4C4C, 0x80FFFFFF}},
                 {kTintInvert, {0xFF00FFFF, 0x80000000}},
                 {kTintGreyscale | kTintInvert, {0xFFB3B3B3, 0x80000000}}};
    for (const auto& [effects, result] : cases) {
        // The row without effects is also the source for the other cases. Pure red turns grey as
        // 0.299 * 255 = 76 = 0x4C, and inverting that gives 0xFF - 0x4C = 0xB3.
        PTMImage image = image_of(2, cases[0].result);
        ptm_applyeffects(image, effects);
        EXPECT_EQ(image.pixels, result) << effects;
        EXPECT_TRUE(image.has_alpha);
    }
}

TEST(TexturePixels, HalvingAveragesOnlyWhatIsVisible) {
    // Nine columns halve to four, and the white ninth must leave no trace. In columns 4 and 5 two
    // pixels are visible: alpha (0x80 + 0x41) / 2 rounds up to 0x61 and blue (0x10 + 0x21) / 2 to
    // 0x19, untouched by the white behind zero alpha.
    PTMImage image =
        image_of(9, {0xFF000001, 0xFF000002, 0xFF0000FF, 0xFF0000FF, 0x80000010, 0x00FFFFFF, 0x00FFFFFF, 0, ~0u,
                     0xFF000002, 0xFF000001, 0xFF0000FF, 0x00000000, 0x00FFFFFF, 0x41000021, 0x00FFFFFF, 0, ~0u});
    ptm_mipscale(image);
    EXPECT_EQ(image.pixels, (Pixels{0xFF000002, 0xFE0000FE, 0x61000019, 0}));
    // A single row still halves in width: (0x02 + 0xFE) / 2 = 0x80, while a lone visible pixel
    // passes unchanged.
    ptm_mipscale(image);
    EXPECT_EQ(image.pixels, (Pixels{0xFF000080, 0x61000019}));
}

TEST(TexturePixels, AClampedPictureBleedsOnePixelIntoItsMargin) {
    PTMImage image = image_of(4, {0xFF000010, 0x00FFFFFF, 0, 0,  //
                                  0xFF000020, 0xFF000031, 0, 0,  //
                                  0, 0, 0, 0});
    // Only the upper left 2 x 2 is picture now. Its transparent pixel takes (0x10 + 0x31) / 2,
    // rounded up to 0x21, from the visible neighbours left and below, and keeps alpha 0. Colour
    // that has bled does not bleed on, so pixel (2, 0) stays 0.
    image.tsizx = image.tsizy = 2;
    ptm_fixtransparency(image, true);
    EXPECT_EQ(image.pixels, (Pixels{0xFF000010, 0x21, 0, 0, 0xFF000020, 0xFF000031, 0x31, 0, 0x20, 0x31, 0, 0}));
}

TEST(TextureCompression, Etc1IsAsFaithfulAsAnOutsideEncoderAndMoreSoWithEffort) {
    constexpr int kWidth = 30, kHeight = 18;  // the last blocks overhang
    Pixels source;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The ripple runs from 0 to 24 in steps of 6. The hard edges at x = 14 and y = 6 cut
            // through 4 x 4 blocks, which are the difficult ones to encode.
            const int ripple = (x * 7 + y * 13) % 5 * 6;
            source.push_back(x < 14 ? make_bgra(x * 6 + ripple, 200 - y * 4 + ripple, 40 + ripple, 255)
                                    : make_bgra(y < 6 ? 220 : 20, 60 + ripple, y < 6 ? 30 : 190, 255));
        }
    }

    const ScratchFolder folder;
    const auto error_of_packed_file = [&] {
        const Bytes rgb = output_of("etc1tool packed.pkm --decode -o out.png && convert out.png -depth 8 rgb:-");
        double sum = 0;
        for (size_t i = 0; i < source.size(); ++i) {
            sum += std::pow(rgb.at(3 * i) - red_of(source[i]), 2) +
                   std::pow(rgb.at(3 * i + 1) - green_of(source[i]), 2) +
                   std::pow(rgb.at(3 * i + 2) - blue_of(source[i]), 2);
        }
        // The root mean square error per colour channel; alpha is not compared.
        return std::sqrt(sum / static_cast<double>(rgb.size()));
    };
    const auto error_at = [&](int quality) {
        gltexcomprquality = quality;
        Bytes blocks(ptcompress_getstorage(kWidth, kHeight, Compression::Etc1));
        EXPECT_EQ(ptcompress_compress(source, kWidth, kHeight, blocks, Compression::Etc1), 0);
        // The PKM header holds big-endian sizes, first rounded up to whole blocks (32 x 20), then
        // the real ones (30 x 18).
        Bytes file = {'P', 'K', 'M', ' ', '1', '0', 0, 0, 0, 32, 0, 20, 0, kWidth, 0, kHeight};
        file.insert(file.end(), blocks.begin(), blocks.end());
        put_file("packed.pkm", file);
        return error_of_packed_file();
    };
    const double fast = error_at(0);
    EXPECT_LT(error_at(kBestCompressionQuality), fast);

    put_file("source.bgra",
             ByteSpan(reinterpret_cast<const uint8_t*>(source.data()), source.size() * sizeof source[0]));
    // This overwrites packed.pkm with the outside encoder's result, so the errors of our own
    // blocks have to be measured before it.
    output_of("convert -size 30x18 -depth 8 source.bgra png24:source.png && etc1tool source.png -o packed.pkm");
    EXPECT_LT(fast, 1.05 * error_of_packed_file());
}

}  // namespace
