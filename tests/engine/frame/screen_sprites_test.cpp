// rotatesprite, and the queue of permanent sprites.
#include "engine/platform/video.h"
#include "tests/support/stage/one_room.h"

using namespace sampledata;

namespace {

// Draws tiles through rotatesprite and checks the pixels they leave, first for sprites drawn at
// once and then for those in the permanent queue. kRed, kBlue and the like serve both as tile
// numbers and as the colours of those 64 x 64 tiles. A permanent sprite drawn after the view
// leaves no pixels until nextpage, and next_frame clears the frame before that call so that the
// queue's work stands alone.
constexpr int32_t kOne = 1 << 16;
constexpr unsigned kPlain = kScreenIgnoreView | kScreenTopLeft;

class ScreenSprites : public OneRoom {
protected:
    static void draw(int x, int y, int tile, unsigned flags, int angle = 0, int32_t zoom = kOne) {
        rotatesprite(x * kOne, y * kOne, zoom, angle, tile, 0, 0, flags, 0, 0, xdim - 1, ydim - 1);
    }

    static uint8_t pattern(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 13); }

    // Whether the frame holds the pattern, pixel (x, y) of the frame showing texel from(x, y).
    template <class From>
    static bool shows_pattern(PixelBox box, From from) {
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                if (const Point2 texel = from(x, y); getpixel(x, y) != pattern(texel.x, texel.y)) return false;
            }
        }
        return true;
    }
};

TEST_F(ScreenSprites, UnscaledTileIsCopiedByteForByteAndTurnsAboutItsAnchor) {
    stage.put_tile(1, make_tile(320, 200, pattern));
    draw(0, 0, 1, kPlain | kScreenOpaque);
    EXPECT_TRUE(shows_pattern({0, 319, 0, 199}, [](int x, int y) { return Point2{x, y}; }));

    draw(160, 100, 1, kScreenIgnoreView | kScreenOpaque | kScreenFlipY, kHalfTurn);
    // The half turn mirrors both axes and the flip takes y back, so x alone is mirrored.
    EXPECT_TRUE(shows_pattern({0, 319, 0, 199}, [](int x, int y) { return Point2{319 - x, y}; }));

    draw(200, 0, 1, kPlain | kScreenOpaque, kQuarterTurn);
    EXPECT_TRUE(shows_pattern({0, 199, 0, 199}, [](int x, int y) { return Point2{y, 199 - x}; }));
}

TEST_F(ScreenSprites, VirtualScreenIsFittedToTheHeightOfAWideOne) {
    stage.resize(1920, 1080);
    stage.put_tile(1, flat_tile(320, 200, kRed));
    draw(160, 100, 1, kScreenScaled | kScreenIgnoreView | kScreenOpaque);
    // 1080 * 320 / 240 gives a width of 1440, and half of the 480 columns left over is the margin
    // of 240.
    EXPECT_EQ(box_around(kRed), (PixelBox{240, 1679, 0, 1079}));
    EXPECT_EQ(count_pixels(kRed), 1440 * 1080);
}

TEST_F(ScreenSprites, TurnedSpriteKeepsItsAreaAndStaysInItsRectangle) {
    for (int angle = 0; angle < kFullTurn; angle += 37) {
        clearallviews(0);
        draw(160, 100, kRed, kScreenIgnoreView, angle, 2 * kOne);
        EXPECT_NEAR(count_pixels(kRed), 128 * 128, 150) << angle;

        rotatesprite(160 * kOne, 100 * kOne, 9 * kOne, angle, kBlue, 0, 0, kScreenIgnoreView, 100, 70, 210, 120);
        EXPECT_EQ(box_around(kBlue), (PixelBox{100, 210, 70, 120})) << angle;
        // At zoom 9 the tile is 576 pixels square, so at any angle it covers the whole rectangle,
        // which is 111 x 51 pixels with both ends included.
        EXPECT_EQ(count_pixels(kBlue), 111 * 51) << angle;
    }
}

TEST_F(ScreenSprites, FlagsChooseTheClippingTheBlendAndTheStretch) {
    setview(20, 30, 299, 169);
    draw(0, 0, kRed, kScreenTopLeft);
    EXPECT_EQ(box_around(kRed), (PixelBox{20, 63, 30, 63}));

    transluc[kRed * 256 + kBlue] = 1;
    transluc[kBlue * 256 + kRed] = 2;
    draw(-24, 0, kBlue, kPlain | kScreenTranslucent);
    draw(40, 0, kBlue, kPlain | kScreenTranslucent | kScreenReverseBlend);
    // The usual blend looks up frame colour * 256 + sprite colour, and the reversed one swaps the
    // two. The blue sprites meet between x 39 and 40, both over red.
    EXPECT_EQ(std::pair(getpixel(39, 40), getpixel(40, 40)), (std::pair<uint8_t, uint8_t>(1, 2)));

    draw(160, 100, kFloor, kPlain | kScreenScaled | kScreenStretch);
    EXPECT_EQ(box_around(kFloor), (PixelBox{160, 236, 100, 163}));

    rotatesprite(0, 0, kOne, 0, kSide, 100, 99, kPlain, -50, -50, 5000, 5000);  // no such palette, and too dark
    EXPECT_EQ(getpixel(0, 0), kSide + numpalookups - 1);
}

TEST_F(ScreenSprites, NonsenseDrawsNothing) {
    stage.put_tile(1, flat_tile(5000, 5000, kRed));
    // 5000 * 16 / 65536 is still more than one pixel, so it is the zoom of 16 that is refused; 17
    // draws a pixel.
    draw(100, 100, 1, kPlain, 0, 16);
    draw(100, 100, 2, kPlain);
    draw(100, 100, -1, kPlain);
    draw(100, 100, 9216, kPlain);
    rotatesprite(0, 0, kOne, 0, kRed, 0, 0, kPlain, 10, 0, 9, 199);
    EXPECT_EQ(count_pixels(0), 320 * 200);
    draw(100, 100, 1, kPlain, 0, 17);
    EXPECT_EQ(count_pixels(kRed), 1);
}

// An 8-bit frame that claims to have OpenGL's many pages lets the test see what the queue draws.
class PermanentSprites : public ScreenSprites {
protected:
    PermanentSprites() {
        numpages = 127;
        look();
        clearallviews(0);
    }

    static void next_frame() {
        clearallviews(0);
        nextpage();
        // Draws that follow count as made after the view, so permanent ones wait for nextpage.
        beforedrawrooms = false;
    }
};

TEST_F(PermanentSprites, AreDrawnOnEveryFrameUntilFlushedOrReplacedByAWholeScreen) {
    draw(0, 0, kRed, kPlain | kScreenPermanent);
    EXPECT_EQ(count_pixels(kRed), 0);
    for (int frame = 0; frame < 130; ++frame) next_frame();
    EXPECT_EQ(count_pixels(kRed), 64 * 64);
    // Blue covers just 64 x 64 pixels, but being opaque, unturned, unscaled and centred at (160,
    // 100) it counts as a whole screen and empties the queue.
    draw(160, 100, kBlue, kScreenOpaque);
    next_frame();
    EXPECT_EQ(count_pixels(kRed), 0);

    beforedrawrooms = true;
    draw(0, 0, kRed, kPlain | kScreenPermanent);
    EXPECT_EQ(count_pixels(kRed), 64 * 64);
    clearallviews(0);
    draw_permanent_sprites_over_view();
    EXPECT_EQ(count_pixels(kRed), 0) << "it belongs under the view";
    draw_permanent_sprites_for_next_frame();
    EXPECT_EQ(count_pixels(kRed), 64 * 64);

    flushperms();
    numpages = 1;
    draw(0, 0, kRed, kPlain | kScreenPermanent);
    next_frame();
    EXPECT_EQ(count_pixels(kRed), 0);
}

TEST_F(PermanentSprites, FullQueueLosesCoveredEntriesFirstAndThenTheOldest) {
    stage.put_tile(1, flat_tile(1, 1, 1));
    draw(0, 0, 1, kPlain | kScreenPermanent);
    for (int i = 0; i < 3000; ++i) {
        // Each red tile hides the dot at (110, 110) and the red before it, so dropping covered
        // entries keeps room for the first dot.
        draw(110, 110, 1, kPlain | kScreenPermanent);
        draw(100, 100, kRed, kPlain | kScreenPermanent | kScreenOpaque);
    }
    next_frame();
    EXPECT_EQ(getpixel(0, 0), 1);

    flushperms();
    // Each entry has a pixel of its own, so the count gives the entries kept: 1023, with the
    // first, at (0, 0), gone.
    for (int i = 0; i < 1024; ++i) draw(i % 320, i / 320, 1, kPlain | kScreenPermanent);
    next_frame();
    EXPECT_EQ(count_pixels(1), 1023);
    EXPECT_EQ(getpixel(0, 0), 0);
}

}  // namespace
