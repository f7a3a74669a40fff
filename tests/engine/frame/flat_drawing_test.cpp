// Text, lines, pixels and the overhead map.
#include <algorithm>
#include <set>

#include "engine/platform/video.h"
#include "engine/world/automap.h"
#include "tests/support/stage/one_room.h"

using namespace sampledata;

namespace {

// Draws text, lines, pixels and the overhead map into the frame and compares the outcome by
// bounding boxes, pixel counts and small character pictures. The map tests go through show_map,
// which installs the map with its latest changes, marks the sectors as seen and clears the frame
// before it draws. At zoom 1024 one pixel covers 16 map units, and the map's centre lies at pixel
// (160, 100).
constexpr int32_t kPixel = 4096;

class FlatDrawing : public OneRoom {
protected:
    // PixelBox lists left, right, top and bottom with both ends included, so {10, 17, 20, 25}
    // gives six rows of eight characters.
    static std::string picture_of(PixelBox box) {
        std::string picture;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) picture += getpixel(x, y) == kRed ? '#' : '.';
            picture += '\n';
        }
        return picture;
    }

    void show_map(int32_t zoom = 1024, Point2 centre = {0, 0}) {
        map.install();
        show2dsector.set_all();
        clearallviews(0);
        drawmapview(centre.x, centre.y, zoom, 1536);
    }
};

TEST_F(FlatDrawing, TextFillsItsCellsOnlyWhenGivenABackground) {
    printext256(10, 20, kRed, kNoBackground, "A0", kFontSmall);
    EXPECT_EQ(picture_of({10, 17, 20, 25}),
              "........\n"
              ".#..###.\n"
              "#.#.#.#.\n"
              "###.#.#.\n"
              "#.#.#.#.\n"
              "#.#.###.\n");
    EXPECT_EQ(count_pixels(0) + count_pixels(kRed), 320 * 200);

    printext256(50, 60, kRed, kBlue, "   ", 7);
    EXPECT_EQ(box_around(kBlue), (PixelBox{50, 73, 60, 73}));
}

TEST(Fonts, EveryPrintableCharacterAndBothCursorsHaveAShapeOfTheirOwn) {
    for (const textfontdesc& font : textfonts) {
        std::set<std::string> shapes;
        const auto shape_of = [&](uint8_t character) {
            std::string shape;
            for (int i = 0; i < font.cell_width * font.cell_height; ++i)
                shape += font.inked(character, i % font.cell_width, i / font.cell_width) ? '#' : '.';
            return shape;
        };
        // insert reports false for a shape it already holds, so two characters that look alike
        // fail.
        for (int character = ' '; character <= '~'; ++character)
            EXPECT_TRUE(shapes.insert(shape_of(character)).second) << font.cell_height << ' ' << character;
        EXPECT_TRUE(shapes.insert(shape_of(22)).second);
        EXPECT_EQ(shape_of(219).find('.'), std::string::npos);
    }
}

TEST_F(FlatDrawing, NothingIsDrawnOutsideTheFrame) {
    printext256(-4, -4, kRed, kRed, "x", kFontNormal);
    printext256(316, 196, kRed, kRed, "xyz", kFontTall);
    for (const Point2 outside : {Point2{-1, 5}, {320, 5}, {5, -1}, {5, 200}}) {
        plotpixel(outside.x, outside.y, kRed);
        EXPECT_EQ(getpixel(outside.x, outside.y), 0);
    }
    // Each text leaves a corner of 4 x 4 pixels in the frame. Counting the whole buffer also finds
    // pixels that a wrong x carried into another row.
    EXPECT_EQ(std::count(frameplace, frameplace + imageSize, kRed), 2 * 16);

    stage.resize(3840, 200);
    drawline256(INT32_MAX, 2048, INT32_MIN, 2048, kRed);
    EXPECT_EQ(std::count(frameplace, frameplace + imageSize, kRed), count_pixels(kRed));
    // The line runs leftwards from the frame's right edge, and pixel 0 is missing because a line
    // leaves out its last pixel.
    EXPECT_EQ(box_around(kRed), (PixelBox{1, 3839, 0, 0}));
}

TEST_F(FlatDrawing, LinesLeaveOutTheirLastPixelAndStopAtTheWindow) {
    // Line coordinates count 4096 to the pixel, so 2048 is the middle of row 0. The line ends at x
    // 10, and 9 is the last pixel drawn.
    drawline256(0, 2048, 10 * kPixel, 2048, kRed);
    EXPECT_EQ(box_around(kRed), (PixelBox{0, 9, 0, 0}));
    drawline256(9000, 9000, 9000, 9000, kBlue);
    EXPECT_EQ(count_pixels(kBlue), 0);

    drawline256(22 * kPixel, 24 * kPixel, 20 * kPixel, 20 * kPixel, kRed);
    EXPECT_EQ(picture_of({20, 22, 20, 24}), "...\n#..\n#..\n.#.\n.#.\n");

    setview(100, 50, 199, 149);
    drawline256(-1000 * kPixel, -1000 * kPixel, 1000 * kPixel, 1000 * kPixel, kBlue);
    EXPECT_EQ(box_around(kBlue), (PixelBox{100, 149, 100, 149}));
    EXPECT_EQ(count_pixels(kBlue), 50);
}

TEST_F(FlatDrawing, MapShowsTheFloorsOfSeenSectorsOnly) {
    show_map();
    EXPECT_EQ(box_around(kFloor), (PixelBox{32, 287, 36, 163}));
    EXPECT_EQ(count_pixels(kFloor), 256 * 128);

    // show_map would mark the sectors as seen again, so the map is drawn directly here.
    clear_automap();
    clearallviews(0);
    drawmapview(0, 0, 1024, 1536);
    EXPECT_EQ(count_pixels(kFloor), 0);
}

TEST_F(FlatDrawing, MapLeavesHolesEmptyEvenWhenTheWindowCutsThem) {
    map.add_hole(0, rectangle(-512, -256, 512, 256));
    show_map();
    EXPECT_EQ(count_pixels(kFloor), 256 * 128 - 64 * 32);

    for (const PixelBox window : {PixelBox{160, 319, 0, 199}, {0, 159, 0, 99}, {150, 169, 0, 199}}) {
        setview(window.left, window.top, window.right, window.bottom);
        show_map();
        const auto overlap = [&](PixelBox box) {
            return PixelBox{std::max(box.left, window.left), std::min(box.right, window.right),
                            std::max(box.top, window.top), std::min(box.bottom, window.bottom)}
                .area();
        };
        // setview moves the clipping but not the map's centre. For the window from 150 to 169,
        // which lies within the hole's columns, 20 * 128 pixels of floor less 20 * 32 of hole
        // leave 1920.
        EXPECT_EQ(count_pixels(kFloor), overlap({32, 287, 36, 163}) - overlap({128, 191, 84, 115})) << window;
    }
}

TEST_F(FlatDrawing, MapRowMayCrossAnyNumberOfEdges) {
    // Each hole is 32 units wide and 512 high, which is 2 x 32 pixels, and they stand side by
    // side, so one row crosses 120 hole edges besides the room's two.
    for (int hole = 0; hole < 60; ++hole) map.add_hole(0, rectangle(hole * 64 - 1920, -256, hole * 64 - 1888, 256));
    show_map();
    EXPECT_EQ(count_pixels(kFloor), 256 * 128 - 60 * 2 * 32);
}

TEST_F(FlatDrawing, MapDrawsFloorSpritesDarkerWithTheHighestOnTop) {
    spriterec& high = map.add_sprite({0, 0}, kRed);
    high.cstat = kSpriteFloor | kSpriteInvisible;
    high.z = 0;
    high.pal = 99;
    map.add_sprite({256, 0}, kBlue).cstat = kSpriteFloor;
    map.add_sprite({-1024, 0}, kSide).cstat = kSpriteFloor | kSpriteOneSided | kSpriteFlipY;
    show_map();
    EXPECT_EQ(box_around(kRed + 6), (PixelBox{128, 190, 68, 131}));  // a see-through span stops a pixel short
    // Blue lies 16 pixels to the right of red and shows just beyond red's right edge at 190.
    EXPECT_EQ(box_around(kBlue + 6), (PixelBox{191, 206, 68, 131}));
    EXPECT_EQ(count_pixels(kSide + 6), 0);
}

}  // namespace
