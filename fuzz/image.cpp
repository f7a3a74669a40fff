// All eight image formats, probed and then decoded into a small buffer that the image overhangs.

#include "engine/image/image.h"

#include "fuzz/support/fuzz_target.h"
#include "tests/support/shell.h"

// Probes each input for its size, then decodes it whatever the probe found, since neither result
// is looked at. The seeds are one hand-made image and a small picture converted to the other
// formats.
std::vector<Bytes> fuzz_seeds() {
    Bytes cel{0x19, 0x91, 4, 0, 4, 0, 0, 0, 0, 0, 8, 0};
    cel.resize(816);
    std::vector<Bytes> seeds{cel};
    for (const std::string format : {"png32:-", "-interlace PNG png8:-", "-monochrome png:-", "-interlace GIF gif:-",
                                     "bmp:-", "-colors 16 bmp2:-", "pcx:-", "-compress RLE tga:-", "-colors 9 tga:-",
                                     "dds:-", "-alpha set dds:-", "-quality 50 jpg:-", "-interlace JPEG jpg:-"}) {
        seeds.push_back(output_of("convert -seed 1 -size 18x11 plasma:fractal -depth 8 -strip " + format));
    }
    return seeds;
}

void fuzz_one(ByteSpan input) {
    // Placed at -3, -1, an 18x11 seed spans columns -3 to 14 and rows -1 to 9, so it is cut at the
    // left, right and top.
    constexpr int kWidth = 13, kHeight = 40;
    int32_t width = 0, height = 0;
    kpgetdim(input, width, height);
    std::vector<bgrapixel> pixels(kWidth * kHeight);
    kprender(input, {pixels.data(), kWidth * 4, kWidth, kHeight, -3, -1});
}
