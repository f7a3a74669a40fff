// A walk through the showcase at every size of screen. Under the sanitizers it finds reads and writes out of bounds.
// The checksums, of pictures that have been looked at, hold the sanitised and the optimised build to the same pixels.
#include <gtest/gtest.h>

#include "engine/art/palette.h"
#include "engine/base/crc32.h"
#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/timer.h"
#include "engine/world/automap.h"
#include "tests/support/stage/showcase.h"

namespace {

struct Screen {
    int width, height, views_per_place;
    uint32_t checksum;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << 'x' << screen.height;
}

// Tables that owe nothing to the sample palette, so that retouching it leaves the checksums alone.
void use_arithmetic_tables() {
    for (int i = 0; i < numpalookups * 256; ++i) palookup[0][i] = static_cast<uint8_t>(i + i / 256);
    for (int i = 0; i < 256 * 256; ++i) transluc[i] = static_cast<uint8_t>(i + i / 256 * 3);
}

class Walk : public testing::TestWithParam<Screen> {};

TEST_P(Walk, DrawsTheKnownPictures) {
    const Screen screen = GetParam();
    Stage stage(screen.width, screen.height);
    use_arithmetic_tables();
    std::vector<uint32_t> frames;
    for (const MapStart& place : showcase::install(stage)) {
        for (int view = 0; view < screen.views_per_place; ++view) {
            const int number = static_cast<int>(frames.size());
            totalclock = number;
            clearallviews(0);
            drawrooms(place.x, place.y, place.z, number * 791, number * 3 % 5 * 100 - 100, place.sectnum);
            drawmasks();
            rotatesprite(160 << 16, 150 << 16, 40000, number * 97, number % showcase::kStatue, 0, 0,
                         kScreenScaled | number % 2 * kScreenOpaque, 0, 0, xdim - 1, ydim - 1);
            frames.push_back(frame_crc());
        }
        show2dsector.set_all();
        drawmapview(place.x, place.y, 4 * screen.width, place.x);
        frames.push_back(frame_crc());
    }
    EXPECT_EQ(crc32once(frames.data(), frames.size() * sizeof frames[0]), screen.checksum);
}

INSTANTIATE_TEST_SUITE_P(Screens, Walk,
                         testing::Values(Screen{320, 200, 60, 0x25f5338c}, Screen{1920, 1080, 6, 0xa0b07723},
                                         Screen{2560, 1080, 6, 0xd65b127c}, Screen{3840, 2160, 2, 0x0fe04c9f},
                                         Screen{3840, 200, 6, 0x9654abad}));

}  // namespace
