// A real window on a private X server: what ImageMagick sees in it, and what xdotool types into it.
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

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
#include "tests/support/captured_log.h"
#include "tests/support/environment.h"
#include "tests/support/virtual_display.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Neighbours differ both ways, so that a shift by a pixel or a flip shows.
uint8_t pattern_at(int x, int y) {
    return static_cast<uint8_t>(x + 3 * y);
}

void draw_pattern() {
    for (int index = 0; index < 256; ++index)
        curpalettefaded[index] = {uint8_t(index), uint8_t(255 - index), uint8_t(index * 7)};
    setpalette();
    for (int y = 0; y < yres; ++y)
        for (int x = 0; x < xres; ++x) frameplace[ylookup[y] + x] = pattern_at(x, y);
}

palentry pixel_at(const Bytes& picture, int index) {
    return {picture.at(index * 3), picture.at(index * 3 + 1), picture.at(index * 3 + 2)};
}

class RealWindow : public testing::Test {
protected:
    void start(std::initializer_list<const char*> variables = {}) {
        for (const char* name : variables) environment.set(name, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        baselayer_init();
        initsystem();
        initinput();
        initmouse();
    }

    // The console and the refresh limit are a program's for its whole run: the next test finds them as they were.
    void TearDown() override {
        OSD_ShowDisplay(kConsoleHide);
        OSD_CaptureKey(console_key);
        setmaxrefreshfreq(refresh_limit);
        uninitsystem();
        SDL_Quit();
    }

    // Pumps events and shows the frame until the condition holds.
    static bool run_until(const std::function<bool()>& condition) {
        return eventually([&] {
            handleevents();
            OSD_DispatchQueued();
            showframe();
            return condition();
        });
    }

    // The window is centred.
    Bytes picture() const { return display.capture((1440 - xres) / 2, (900 - yres) / 2, xres, yres); }

    bool shows_the_pattern_exactly() const {
        const Bytes seen = picture();
        for (int y = 0; y < yres; ++y)
            for (int x = 0; x < xres; ++x)
                if (pixel_at(seen, y * xres + x) != curpalettefaded[pattern_at(x, y)]) return false;
        return true;
    }

    Environment environment;
    const int console_key = OSD_CaptureKey(-1);
    const int refresh_limit = getmaxrefreshfreq();
    CapturedLog log;
    VirtualDisplay display;
};

TEST_F(RealWindow, OpenGlShowsThePaletteExactlyAndThenGamma) {
    start();
    setpalette();  // harmless before there is a presenter
    showframe();
    ASSERT_EQ(setvideomode(640, 480, 8, 0), 0);
    EXPECT_THAT(log.take(), HasSubstr("Setting video mode 640x480 (8-bit windowed)\n"));
    EXPECT_EQ(glunavailable, 0);
    EXPECT_EQ(bytesperline, 644);
    EXPECT_EQ(ylookup[480], imageSize);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));

    setsysgamma(2, -1);
    EXPECT_TRUE(run_until([&] { return pixel_at(picture(), 64).r == 128; }));  // the root of a quarter

    ASSERT_EQ(setvideomode(800, 600, 32, 0), 0);
    EXPECT_EQ(frameplace, nullptr);
    EXPECT_EQ(numpages, 127);
    setpalette();
    EXPECT_EQ(glfunc.glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_TRUE(mouseacquired);
}

TEST_F(RealWindow, OpenGlPutsBlackBarsBesideAFullscreenFrame) {
    start();
    wm_setwindowtitle("Bars");
    ASSERT_EQ(setvideomode(640, 480, 8, fullscreen_word(1, 3)), 0);
    EXPECT_THAT(log.take(), HasSubstr("Setting video mode 640x480 (8-bit fullscreen, display 0)\n"));
    curpalettefaded.fill({255, 255, 255});
    setpalette();
    // With no window manager to make it fill the screen, the test does that.
    ASSERT_TRUE(display.focus_window("^Bars$"));
    display.xdotool("getwindowfocus windowsize 1440 900 windowmove 0 0");
    Bytes row(1440 * 3, 0);
    std::fill(row.begin() + 120 * 3, row.end() - 120 * 3, 255);
    EXPECT_TRUE(run_until([&] { return display.capture(0, 5, 1440, 1) == row; }));
}

TEST_F(RealWindow, WithoutOpenGlThereAreOnlyPalettedModes) {
    start({"WRENK_NOGL"});
    EXPECT_THAT(log.take(), HasSubstr("OpenGL disabled.\n"));
    OSD_Dispatch("listvidmodes;maxrefreshfreq 60;listvidmodes");
    EXPECT_THAT(log.take(), EndsWith("21) 1440x900  8-bit fullscreen, display 0\n22 modes identified\n"));

    ASSERT_EQ(setvideomode(640, 480, 8, 0), 0);
    EXPECT_EQ(setvideomode(640, 480, 32, 0), -1);
    draw_pattern();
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
    start({"WRENK_NOGL", "WRENK_USESDLRENDERER"});
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, WithoutACoreContextDeepModesFailAndPalettedOnesFallBack) {
    environment.set("MESA_GL_VERSION_OVERRIDE", "2.1");
    start();
    EXPECT_EQ(setvideomode(600, 400, 32, 0), -1);
    EXPECT_THAT(log.take(), HasSubstr("Error creating OpenGL context: "));

    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_THAT(log.take(),
                EndsWith("Falling back to non-OpenGL render.\nSetting video mode 600x400 (8-bit windowed)\n"));
    EXPECT_EQ(glunavailable, 1);
    EXPECT_TRUE(mouseacquired);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, AfterAFailedChangeTheOldModeCanBeSetAgain) {
    start({"WRENK_NOGL"});
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    log.take();
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_EQ(log.take(), "");

    environment.set("MESA_GL_VERSION_OVERRIDE", "2.1");
    glunavailable = kGlUsable;  // so that the request is accepted, and fails only at the context
    forget_valid_modes();
    ASSERT_EQ(setvideomode(800, 600, 32, 0), -1);
    EXPECT_EQ(frameplace, nullptr);
    showframe();

    glunavailable = kGlSwitchedOff;
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_TRUE(mouseacquired);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, MultisamplingIsGivenUpWhenNoWindowHasIt) {
    start();
    glmultisample = 10;
    ASSERT_EQ(setvideomode(640, 480, 32, 0), 0);
    EXPECT_THAT(log.take(), HasSubstr("Retrying without multisampling.\n"));
    EXPECT_EQ(glmultisample, 0);
}

// X11's keycodes are the kernel's plus 8, and the kernel's first 88 are set 1 itself: an outside judge of the table.
TEST_F(RealWindow, EveryPlainKeyArrivesWithItsSetOneCode) {
    start({"WRENK_NOGL"});
    ASSERT_EQ(setvideomode(320, 200, 8, 0), 0);
    OSD_CaptureKey(kKeyNone);
    ASSERT_TRUE(run_until([] { return SDL_GetKeyboardFocus() != nullptr; }));

    for (int code = kKeyEscape; code <= kKeyF12; ++code) {
        if (code > kKeyPadPeriod && code < kKeyF11) continue;
        display.xdotool(format_text("key --delay 0 %03d", code + 8));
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
    const auto before_start = std::chrono::steady_clock::now();
    inittimer(120);
    const auto after_start = std::chrono::steady_clock::now();
    log.take();

    display.xdotool("key Num_Lock type 'screencaptureformat pcx;maxrefreshfreq -5;maxrefreshfreq;nosuch;usevoxels'");
    display.xdotool("key Return");
    std::string answer;
    ASSERT_TRUE(run_until([&] { return !(answer = log.take()).empty(); }));
    EXPECT_EQ(answer, "screencaptureformat is PCX\nmaxrefreshfreq is 0 (no maximum)\n");
    EXPECT_FALSE(bkeyhit());
    EXPECT_THAT(keystatus, testing::Each(0));

    using Ticks = std::chrono::duration<double, std::ratio<1, 120>>;
    const Ticks least = std::chrono::steady_clock::now() - after_start;
    sampletimer();
    const Ticks most = std::chrono::steady_clock::now() - before_start;
    EXPECT_GE(totalclock, least.count() - 1);
    EXPECT_LE(totalclock, most.count() + 1);
}

}  // namespace
