// Screenshots, with ImageMagick as the reader.
#include "engine/frame/screenshot.h"

#include <gtest/gtest.h>

#include "engine/frame/drawing.h"
#include "engine/frame/image_writers.h"
#include "engine/frame/video.h"
#include "tests/support/captured_log.h"
#include "tests/support/full_disk.h"
#include "tests/support/shell.h"
#include "tests/support/stage/stage.h"
#include "tests/support/virtual_display.h"

namespace fs = std::filesystem;

namespace {

// Captures frames to PNG, TGA and PCX files and compares what ImageMagick reads from them with
// what was drawn. In 8-bit modes the expected picture comes from the frame's indexes and the faded
// palette; under OpenGL a white block painted at a known place tells which frame was captured. A
// null pattern goes on with the pattern and numbering of the call before, so the order of captures
// within a test decides the file names.
Bytes rgb_of(const std::string& file) {
    return output_of("convert " + file + " -auto-orient -depth 8 rgb:-");
}

Bytes frame_rgb(uint8_t invert = 0) {
    Bytes rgb;
    for (const uint8_t index : frame_pixels()) {
        // The inversion flips bits of the palette index, not of the colour: with 15, index 3 takes
        // the colour of index 12.
        const palentry colour = curpalettefaded[index ^ invert];
        rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
    return rgb;
}

// Runs of every length, in every colour.
void paint_frame() {
    for (int y = 0; y < ydim; ++y) {
        // Row y holds runs of 1 + y % 140 pixels, so their lengths go from 1 to 140, past the 63
        // that one PCX count can hold.
        for (int x = 0; x < xdim; ++x) plotpixel(x, y, static_cast<uint8_t>(x / (1 + y % 140) + y));
    }
}

TEST(Screenshot, TakesTheNextFreeNumberAndHoldsTheFrameInEveryFormat) {
    const Stage stage(640, 480);
    paint_frame();
    put_file("capt0000.png", "mine");
    put_file("capt0001.png", "also mine");
    // A file that cannot be read still occupies its number.
    fs::permissions("capt0001.png", fs::perms::owner_write);

    CapturedLog log;
    // The extension in the pattern gives way to that of captureformat, and the inversion has no
    // effect in 3D, so the plain frame is expected below.
    ASSERT_EQ(screencapture("captxxxx.pcx", kCaptureInverted), 0);
    EXPECT_EQ(log.take(), "Saved screenshot to capt0002.png\n");
    for (const int32_t format : {kCaptureTga, kCapturePcx}) {
        captureformat = format;
        ASSERT_EQ(screencapture(nullptr, 0), 0);
    }

    const Bytes expected = frame_rgb();
    for (const char* file : {"capt0002.png", "capt0003.tga", "capt0004.pcx"})
        EXPECT_TRUE(rgb_of(file) == expected) << file;
    EXPECT_EQ(fs::file_size("capt0001.png"), 9u);
    EXPECT_EQ(fs::file_size("capt0002.png"), 310928u);
    // 18 bytes of header, 768 of palette and 640 * 480 pixels make 307986.
    EXPECT_EQ(fs::file_size("capt0003.tga"), 307986u);
}

TEST(Screenshot, TrueColourFramesOfAwkwardWidthsSurviveEveryFormat) {
    const ScratchFolder folder;
    for (const int width : {1, 131, 1366}) {
        CapturedFrame frame{width, 5, nullptr, Bytes(width * 5 * 3)};
        // Red, green and blue lie 100 apart, so a swapped order shows, and each value holds for
        // about 66 pixels, which gives runs longer than 63.
        for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint8_t>(i % 3 * 100 + i / 200);
        for (const auto& [file, encode] : {std::pair{"a.tga", &tga_file}, {"a.pcx", pcx_file}, {"a.png", png_file}}) {
            put_file(file, encode(frame));
            EXPECT_TRUE(rgb_of(file) == frame.pixels) << file << ' ' << width;
        }
    }
}

TEST(Screenshot, InvertsOnlyIn2dAndDefersOnlyIn3d) {
    const Stage stage;
    paint_frame();
    ASSERT_EQ(screencapture("shotxxxx.png", kCaptureDeferred), 0);
    EXPECT_FALSE(fs::exists("shot0000.png"));
    nextpage();
    EXPECT_TRUE(fs::exists("shot0000.png"));

    qsetmode = 480;
    // In 2D the capture happens at once in spite of the deferral, so the file can be read without
    // nextpage.
    ASSERT_EQ(screencapture(nullptr, kCaptureDeferred | kCaptureInverted), 0);
    EXPECT_TRUE(rgb_of("shot0001.png") == frame_rgb(15));
}

// A pattern that breaks the rules is the program's own mistake; what the user asked for and did not get is said.
TEST(Screenshot, FailureIsSaidWithItsReasonAndLeavesNoFile) {
    const Stage stage;
    CapturedLog log;
    for (const char* pattern : {"", "nodot", "abc.png", "abcd.pn", "twenty_letters_x.png"})
        EXPECT_EQ(screencapture(pattern, 0), -1) << pattern;
    EXPECT_EQ(log.take(), "");

    EXPECT_EQ(screencapture("none/xxxx.png", 0), -1);
    EXPECT_EQ(screenshot_failure(), "No such file or directory");
    {
        // The limit ends with this block, before the folder is listed to show that no part of the
        // picture remains.
        const FullDisk disk(1000);
        EXPECT_EQ(screencapture("captxxxx.png", 0), -1);
    }
    EXPECT_EQ(screenshot_failure(), "File too large");
    EXPECT_EQ(log.take(),
              "Screenshot not saved as none/0000.png: No such file or directory.\n"
              "Screenshot not saved as capt0000.png: File too large.\n");
    EXPECT_EQ(run_shell("ls").output, "palette.dat\n");
}

constexpr uint8_t kWhite = 31;

// A white block of 100 x 50 pixels on black.
void paint_block(int left, int top) {
    setview(left, top, left + 99, top + 49);
    clearallviews(0);
    clearview(kWhite);
}

std::string block_in(const std::string& file) {
    return run_shell("convert " + file + " -auto-orient -format '%@' info:").output;
}

// The game takes its screenshots after nextpage. A width that is no multiple of 4 comes only with a full screen.
TEST(Screenshot, OpenGlGivesTheShownFrameAtOnceAndAtAnyWidth) {
    const VirtualDisplay display(1366, 768);
    const Stage stage(640, 480, 32, "x11");
    nextpage();  // the copy of this frame must not outlive its mode
    ASSERT_EQ(setgamemode(1, 1366, 768, 32), 0);
    ASSERT_EQ(xdim, 1366);

    paint_block(1000, 20);
    nextpage();
    paint_block(300, 400);  // whatever the back buffer holds now must not matter
    for (const int32_t format : {kCapturePng, kCaptureTga, kCapturePcx}) {
        captureformat = format;
        ASSERT_EQ(screencapture("captxxxx.png", 0), 0);
    }
    EXPECT_EQ(block_in("capt0000.png"), "100x50+1000+20");
    const Bytes expected = rgb_of("capt0000.png");
    for (const char* file : {"capt0001.tga", "capt0002.pcx"}) EXPECT_TRUE(rgb_of(file) == expected) << file;

    ASSERT_EQ(screencapture(nullptr, kCaptureDeferred), 0);
    // The deferred capture takes the frame that this call shows, so the block painted second
    // appears.
    nextpage();
    EXPECT_EQ(block_in("capt0003.pcx"), "100x50+300+400");
}

// The editor takes its screenshots between drawrooms and nextpage.
TEST(Screenshot, OpenGlGivesTheViewInProgressAndResolvesMultisampling) {
    const VirtualDisplay display(800, 600);
    // Multisampling belongs to the window's format, so it is set before the stage makes the
    // window.
    glmultisample = 2;
    const Stage stage(640, 480, 32, "x11");
    paint_block(10, 20);
    nextpage();
    ASSERT_EQ(screencapture("captxxxx.png", 0), 0);
    EXPECT_EQ(block_in("capt0000.png"), "100x50+10+20");

    // Starts a new view, so the capture gives the frame in progress; without it the shown frame
    // would be taken, as in the test above. paint_block then wipes the map itself.
    drawmapview(0, 0, 1024, 0);
    paint_block(300, 400);
    ASSERT_EQ(screencapture(nullptr, 0), 0);
    EXPECT_EQ(block_in("capt0001.png"), "100x50+300+400");
}

}  // namespace
