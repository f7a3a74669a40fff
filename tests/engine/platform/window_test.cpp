// A real window on a private X server: what ImageMagick sees in it, and what xdotool types into it.
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/base/text.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/system.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/platform/video_modes.h"
#include "tests/engine/platform/real_window.h"
#include "tests/support/captured_log.h"
#include "tests/support/environment.h"
#include "tests/support/virtual_display.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

TEST_F(RealWindow, OpenGlShowsThePaletteExactlyAndThenGamma) {
    start();
    setpalette();  // harmless before there is a presenter
    showframe();
    ASSERT_EQ(setvideomode(640, 480, 8, 0), 0);
    EXPECT_THAT(log.take(), HasSubstr("Setting video mode 640x480 (8-bit windowed)\n"));
    EXPECT_EQ(glunavailable, 0);
    // A row in memory is 4 bytes longer than the picture is wide, so pixels have to be reached
    // through ylookup and not by y * xres.
    EXPECT_EQ(bytesperline, 644);
    // The entry one past the last row marks the end of the frame.
    EXPECT_EQ(ylookup[480], imageSize);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));

    // Pixel 64 of the top row has palette index 64, whose red is 64. With a gamma of 2 it becomes
    // 255 * sqrt(64 / 255) = 127.7, shown as 128.
    setsysgamma(2, -1);
    EXPECT_TRUE(run_until([&] { return pixel_at(picture(), 64).r == 128; }));  // the root of a quarter

    // A 32-bit mode has no frame in memory to draw to, so frameplace is null. Setting the palette
    // must still be harmless there and leave no OpenGL error behind.
    ASSERT_EQ(setvideomode(800, 600, 32, 0), 0);
    EXPECT_EQ(frameplace, nullptr);
    EXPECT_EQ(numpages, 127);
    setpalette();
    EXPECT_EQ(glfunc.glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_TRUE(mouseacquired);
}

// The width of a 4:3 frame fitted to the screen's height.
constexpr int kFourByThreeWidth = VirtualDisplay::kHeight * 4 / 3;

TEST_F(RealWindow, AFullscreenFrameOnAMissingDisplayGoesToTheFirstBetweenBlackBars) {
    start();
    // Asks for display 3, which is not there; the log must name display 0, the one really used.
    ASSERT_EQ(setvideomode(640, 480, 8, fullscreen_word(1, 3)), 0);
    EXPECT_THAT(log.take(), HasSubstr("Setting video mode 640x480 (8-bit fullscreen, display 0)\n"));
    // With the whole palette white, whatever the frame holds shows as white, and only the bars
    // beside it can be black.
    curpalettefaded.fill({255, 255, 255});
    setpalette();
    // The expected row of the screen, three bytes a pixel: black, with the frame's width of white
    // in the middle.
    Bytes row(VirtualDisplay::kWidth * 3, 0);
    const int left = (VirtualDisplay::kWidth - kFourByThreeWidth) / 2;
    std::fill_n(row.begin() + left * 3, kFourByThreeWidth * 3, 255);
    EXPECT_TRUE(run_until([&] { return display.capture(0, 5, VirtualDisplay::kWidth, 1) == row; }));
}

// The display has no window manager, so nobody but the program makes the window fill the screen.
struct Presenter {
    const char* name;
    std::vector<const char*> variables;  // that choose it; none for OpenGL's
    int picture_width;                   // of a 4:3 frame on the 16:10 screen; the software fit truncates in 16.16
};

// GoogleTest finds this by its argument's type and so names the presenter in a failure instead of
// dumping its bytes.
void PrintTo(const Presenter& presenter, std::ostream* out) {
    *out << presenter.name;
}

class FullscreenFrame : public RealWindow, public testing::WithParamInterface<Presenter> {};

TEST_P(FullscreenFrame, FillsTheScreenBetweenBarsWithNoWindowManager) {
    // Has to come before start(), as the presenter is chosen from these variables.
    for (const char* name : GetParam().variables) environment.set(name, "1");
    start();
    ASSERT_EQ(setvideomode(1024, 768, 8, 1), 0);
    curpalettefaded.fill({255, 255, 255});
    setpalette();
    Bytes row(VirtualDisplay::kWidth * 3, 0);
    // The exact width gives the left edge for the software fit too, though that is a pixel
    // narrower: on a 1440x900 screen (1440 - 1200) / 2 and (1440 - 1199) / 2 are both 120. The
    // missing pixel is on the right.
    const int left = (VirtualDisplay::kWidth - kFourByThreeWidth) / 2;
    std::fill_n(row.begin() + left * 3, GetParam().picture_width * 3, 255);
    // The top and bottom rows together show that the frame reaches both edges; a window that was
    // shifted or too low would miss one of them.
    EXPECT_TRUE(run_until([&] {
        return display.capture(0, 0, VirtualDisplay::kWidth, 1) == row &&
               display.capture(0, VirtualDisplay::kHeight - 1, VirtualDisplay::kWidth, 1) == row;
    }));
}

// The lambda gives the names that follow the slash in the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachPresenter, FullscreenFrame,
    testing::Values(Presenter{"OpenGl", {}, kFourByThreeWidth},
                    Presenter{"Surface", {"WRENK_NOGL"}, kFourByThreeWidth - 1},
                    Presenter{"SdlRenderer", {"WRENK_NOGL", "WRENK_USESDLRENDERER"}, kFourByThreeWidth - 1}),
    [](const auto& presenter) { return std::string(presenter.param.name); });

TEST_F(RealWindow, WithoutOpenGlThereAreOnlyPalettedModes) {
    start({"WRENK_NOGL"});
    EXPECT_THAT(log.take(), HasSubstr("OpenGL disabled.\n"));
    // The second listing comes after the refresh limit has changed. Entries count from 0, so the
    // last of the 22 is number 21.
    OSD_Dispatch("listvidmodes;maxrefreshfreq 60;listvidmodes");
    EXPECT_THAT(log.take(), EndsWith("21) 1440x900  8-bit fullscreen, display 0\n22 modes identified\n"));

    ASSERT_EQ(setvideomode(640, 480, 8, 0), 0);
    // The refused request must leave the 8-bit mode in use, as the drawing after it shows.
    EXPECT_EQ(setvideomode(640, 480, 32, 0), -1);
    draw_pattern();
    // The software fit makes a 640x480 frame 639 pixels wide, since 480 * 87381 / 65536 is just
    // under 640. Column 638 is therefore still picture and column 639 black. The frame is scaled,
    // so only its first pixel is compared exactly.
    EXPECT_TRUE(run_until([&] {
        const Bytes seen = picture();
        return pixel_at(seen, 0) == curpalettefaded[0] && pixel_at(seen, 638) != palentry{} &&
               pixel_at(seen, 639) == palentry{};
    }));

    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);  // a shape that 16.16 holds exactly
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, SdlsRendererShowsThePaletteExactly) {
    // The first variable alone would choose the surface presenter; it takes both to get SDL's
    // renderer.
    start({"WRENK_NOGL", "WRENK_USESDLRENDERER"});
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, MultisamplingIsGivenUpWhenNoWindowHasIt) {
    start();
    // More samples than the display's windows offer. The mode must still be set, and the variable
    // must then tell what was really got.
    glmultisample = 10;
    ASSERT_EQ(setvideomode(640, 480, 32, 0), 0);
    EXPECT_THAT(log.take(), HasSubstr("Retrying without multisampling.\n"));
    EXPECT_EQ(glmultisample, 0);
}

// X11's keycodes are the kernel's plus 8, and the kernel's first 88 are set 1 itself: an outside judge of the table.
TEST_F(RealWindow, EveryPlainKeyArrivesWithItsSetOneCode) {
    start({"WRENK_NOGL"});
    ASSERT_EQ(setvideomode(320, 200, 8, 0), 0);
    // Without this the console would take its own key, and that key's code would not reach the
    // queue. TearDown gives the console its key back.
    OSD_CaptureKey(kKeyNone);
    // xdotool's keys go to the window that has the focus, so typing any earlier would lose them.
    ASSERT_TRUE(run_until([] { return SDL_GetKeyboardFocus() != nullptr; }));

    for (int code = kKeyEscape; code <= kKeyF12; ++code) {
        // The codes between the keypad's period and F11 are not plain keys and are passed over.
        if (code > kKeyPadPeriod && code < kKeyF11) continue;
        // Escape has code 1 and so keycode 9, sent as "009"; a bare "9" would be taken for the
        // digit key.
        display.xdotool(format_text("key --delay 0 %03d", code + 8));
        // A press and a release take two entries each, hence 4. The queue is a ring, and its size
        // is added because the end may have wrapped round to below the reading place.
        ASSERT_TRUE(run_until([] { return (keyfifoend - keyfifoplc + kKeyFifoSize) % kKeyFifoSize >= 4; })) << code;
        EXPECT_EQ(bgetkey(), code);
        EXPECT_EQ(bgetkey(), -code);
        EXPECT_EQ(bgetkey(), 0);
    }
}

TEST_F(RealWindow, TheConsoleRunsATypedLineWhileTheClockKeepsTime) {
    start();
    ASSERT_EQ(setvideomode(640, 480, 8, 0), 0);
    ASSERT_TRUE(run_until([] { return SDL_GetKeyboardFocus() != nullptr; }));
    // The timer starts at some moment between these two readings, which bound the time that it can
    // have counted.
    const auto before_start = std::chrono::steady_clock::now();
    inittimer(120);
    const auto after_start = std::chrono::steady_clock::now();
    // Drops what starting up has logged, so that the first text found below is the console's
    // answer.
    log.take();

    display.xdotool("key Num_Lock type 'screencaptureformat pcx;maxrefreshfreq -5;maxrefreshfreq;nosuch;usevoxels'");
    display.xdotool("key Return");
    std::string answer;
    // The typed line arrives over several rounds of events. The log stays empty until Return runs
    // it, and its commands then leave just the two lines expected.
    ASSERT_TRUE(run_until([&] { return !(answer = log.take()).empty(); }));
    EXPECT_EQ(answer, "screencaptureformat is PCX\nmaxrefreshfreq is 0 (no maximum)\n");
    // Keys typed into the console must not reach the program as well: none is queued, and none is
    // left held down.
    EXPECT_FALSE(bkeyhit());
    EXPECT_THAT(keystatus, testing::Each(0));

    using Ticks = std::chrono::duration<double, std::ratio<1, 120>>;
    // The shorter span ends before the sample and the longer one after it, so the clock must lie
    // between them. One tick either way allows for the fractions cut off at both ends.
    const Ticks least = std::chrono::steady_clock::now() - after_start;
    sampletimer();
    const Ticks most = std::chrono::steady_clock::now() - before_start;
    EXPECT_GE(totalclock, least.count() - 1);
    EXPECT_LE(totalclock, most.count() + 1);
}

}  // namespace
