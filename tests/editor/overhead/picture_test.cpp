// What the 2D mode draws.
#include <gmock/gmock.h>

#include "editor/app/camera.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/platform/video.h"
#include "tests/editor/overhead/plan_editor.h"
#include "tests/support/shell.h"

using namespace sampledata;
using testing::ElementsAre;

namespace {

// Scans row by row from the top, so the points come in reading order. The ElementsAre lists below
// depend on that order.
std::vector<Point2> pixels_in(int colour) {
    std::vector<Point2> found;
    for (int y = 0; y < yres; ++y)
        for (int x = 0; x < xres; ++x)
            if (pixel_at(x, y) == colour) found.push_back({x, y});
    return found;
}

TEST(OverheadPicture, AScreenshotShowsWallsPortalsAndTheStatusBar) {
    MapBuilder map;
    map.add_room(rectangle(-2048, -2048, 2048, 2048));
    map.add_room(rectangle(-4096, -2048, -2048, 2048));
    map.set_start({0, 0}, 0);
    PlanEditor editor;
    editor.open_plan(map);
    editor.press_at({0, -1900}, kKeyF12);

    const Bytes rgb = output_of("convert capt0000.png -depth 8 rgb:-");
    ASSERT_EQ(rgb.size(), 640u * 480 * 3);
    const auto at = [&](int x, int y) { return std::span(rgb).subspan((y * 640 + x) * 3, 3); };
    // At zoom 768 a distance of 2048 units is 2048 * 768 / 16384 = 96 pixels. The solid wall is
    // thus at 320 + 96 = 416 and the portal at 320 - 96 = 224, told apart by grey and red.
    EXPECT_THAT(at(416, 205), ElementsAre(168, 168, 168));
    EXPECT_THAT(at(417, 205), ElementsAre(0, 0, 0));
    EXPECT_THAT(at(224, 205), ElementsAre(168, 0, 0));
    EXPECT_THAT(at(417, 335), ElementsAre(0, 0, 0));
    EXPECT_THAT(at(417, 336), ElementsAre(168, 168, 168)) << "the bar's frame";
    EXPECT_THAT(at(417, 337), ElementsAre(84, 84, 84));
    EXPECT_EQ(panel_text(8, 128, 30, kLightCyan), "x=0 y=0 ang=0");
    EXPECT_EQ(panel_text(264, 128, 46, kYellow), "v7 2/1024 sect 8/8192 wall 0/4096 spri");
}

TEST(OverheadPicture, LinesAndTextAreClippedAndDashed) {
    constexpr int kInk = 99;
    PlanEditor editor;
    editor.open_empty_board();
    // Blanks the whole frame before drawing, so each result holds the pixels of that one call and
    // cases cannot affect each other.
    const auto drawn = [](auto draw) {
        std::fill_n(frameplace, imageSize, 0);
        draw();
        return pixels_in(kInk);
    };
    EXPECT_THAT(drawn([] { drawline16(-10, 5, 1, 5, kInk); }), ElementsAre(Point2{0, 5}, Point2{1, 5}));
    EXPECT_THAT(drawn([] { drawline16(7, 100000, 7, 335, kInk); }), ElementsAre(Point2{7, 335}));
    EXPECT_THAT(drawn([] { drawline16(3, 0, 0, 1, kInk); }),
                ElementsAre(Point2{2, 0}, Point2{3, 0}, Point2{0, 1}, Point2{1, 1}));
    // Every point of this line has x + y = -10, so no pixel shows although its bounding box
    // overlaps the screen.
    EXPECT_EQ(drawn([] { drawline16(-20, 10, 10, -20, kInk); }).size(), 0u) << "it passes outside the corner";
    // One pixel for each row from 0 to 335, the rows above the status bar.
    EXPECT_EQ(drawn([] { drawline16(-300000, -300000, 300000, 300000, kInk); }).size(), 336u);

    // Ink and background share a colour, so whole 8 by 8 cells count. Only a 4 by 4 corner of one
    // letter fits on the screen: the "A" here, the "B" in the next case.
    EXPECT_EQ(drawn([] { printext16(636, 476, kInk, kInk, "AB", kFontNormal); }).size(), 16u);
    EXPECT_EQ(drawn([] { printext16(-12, -4, kInk, kInk, "AB", kFontNormal); }).size(), 16u);
    const std::vector<Point2> circle = drawn([] { drawcircle16(0, 100, 50, kInk); });
    // A ring of radius 50 has about 283 pixels, and the left half lies off the screen, which
    // leaves about 141.
    EXPECT_GT(circle.size(), 130u);
    for (const Point2 pixel : circle) EXPECT_NEAR(std::hypot(pixel.x, pixel.y - 100), 50, 0.75);

    // Each byte is 10011001, which lights pixels 0, 3, 4 and 7. It reads the same both ways, so
    // the result does not depend on which end the pattern starts from.
    drawlinepat = 0x99999999;
    EXPECT_THAT(drawn([] { drawline16(7, 0, 0, 0, kInk); }),
                ElementsAre(Point2{0, 0}, Point2{3, 0}, Point2{4, 0}, Point2{7, 0}));
}

}  // namespace
