// Starting the engine, the view window, clearing, and the end of a frame.
#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art/tiles.h"
#include "engine/frame/engine.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/resource/cache.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/palette.h"

using testing::ElementsAre;

namespace {
// Starts and stops the engine, changes video modes and checks the state that drawing relies on:
// projection, view window, renderer, frame address and cache ages. The fixtures build on one
// another: EngineStart picks the SDL driver, VideoState brings the engine up in a 320 x 200 8-bit
// mode, and OpenGlVideoState does the same on the offscreen driver. This variable and the
// SDL_CreateWindow below let a test refuse windows of at least a given width; at INT32_MAX
// ordinary widths pass.
int narrowest_refused_window = INT32_MAX;
}

// Stands in front of SDL's own, so that a change of mode can fail after the old window has gone.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    // RTLD_NEXT finds the definition that follows this one, which is SDL's; a plain call by name
    // would come back here without end.
    static const auto real = reinterpret_cast<decltype(&SDL_CreateWindow)>(dlsym(RTLD_NEXT, "SDL_CreateWindow"));
    return w >= narrowest_refused_window ? nullptr : real(title, x, y, w, h, flags);
}

namespace {

constexpr uint8_t kWhite = 31;

class EngineStart : public testing::Test {
protected:
    explicit EngineStart(const char* driver = "dummy") {
        setenv("SDL_VIDEODRIVER", driver, 1);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~EngineStart() override {
        setrendermode(kRenderClassic);  // the choice outlives the engine, as a program's setting would
        uninitengine();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        narrowest_refused_window = INT32_MAX;
    }

    // A member outlives the destructor's body, so the engine stops while its folder is still
    // there.
    ScratchFolder folder;
};

class VideoState : public EngineStart {
protected:
    using EngineStart::EngineStart;

    void SetUp() override {
        put_file("palette.dat", sampledata::palette_file());
        ASSERT_EQ(initengine(), 0);
        ASSERT_EQ(loadpics("tiles000.art", 65536), 0);
        ASSERT_EQ(setgamemode(0, 320, 200, 8), 0);
    }

    // The size and place of what is not black in a screenshot, and how many pixels it has.
    static std::string lit_part_of_screenshot() {
        screencapture("shotxxxx.png", kCaptureDeferred);
        nextpage();
        // Gives the bounding box of the lit pixels and then their number. The wildcard would match
        // the shots of earlier calls too, so a test may call this once.
        return run_shell("convert shot*.png -threshold 50% -format '%@ %[fx:round(mean*w*h)]' info:").output;
    }

    static void expect_clearview_to_fill_just_the_window() {
        clearallviews(0);
        setview(10, 5, 19, 9);
        clearview(kWhite);
        EXPECT_EQ(lit_part_of_screenshot(), "10x5+10+5 50");
    }
};

class OpenGlVideoState : public VideoState {
protected:
    OpenGlVideoState() : VideoState("offscreen") {}
};

TEST_F(EngineStart, FailsWithoutAPaletteAndCanStillBeStopped) {
    // Stopping must work before any start, and the destructor stops the engine once more after the
    // failed start.
    uninitengine();
    EXPECT_EQ(initengine(), 1);
    EXPECT_STREQ(engineerrstr, "Failed to load PALETTE.DAT!");
}

TEST_F(VideoState, TheProjectionFollowsTheShapeOfTheScreen) {
    // Here 65536 stands for 1. On 1280 x 720 the range is 16/9 divided by 4/3, which is 4/3 and
    // gives 87381, and the aspect of 1.2 gives 78643.
    const struct {
        int width, height, pixelaspect, viewingrange;
        bool wide, tall;
    } cases[] = {
        {640, 400, 65536, 65536, false, false},
        {1280, 720, 78643, 87381, true, false},
        {1280, 1024, 83886, 65536, false, true},
        {640, 480, 78643, 65536, false, false},
    };
    for (const auto& screen : cases) {
        ASSERT_EQ(setgamemode(0, screen.width, screen.height, 8), 0);
        EXPECT_THAT((std::array<int, 4>{pixelaspect, viewingrange, widescreen, tallscreen}),
                    ElementsAre(screen.pixelaspect, screen.viewingrange, screen.wide, screen.tall));
    }
    EXPECT_EQ(xdimenscale, 2 * 78643);
    EXPECT_EQ(ydimenscale, 78643 * 480 / 239);
}

TEST_F(VideoState, TheViewWindowStaysOnTheScreen) {
    setview(-50, -50, 9000, 9000);
    EXPECT_THAT((std::array{windowx1, windowy1, windowx2, windowy2}), ElementsAre(0, 0, 319, 199));
    setview(200, 150, 100, 50);
    EXPECT_THAT((std::array{xdimen, ydimen}), ElementsAre(1, 1));
    // The reversed window shrinks to the pixel (200, 150). Its column is open from 150 up to but
    // not including 151, and the neighbours, with a top of 1 and a bottom of 0, are closed.
    EXPECT_THAT(std::span(&startumost[199], 3), ElementsAre(1, 150, 1));
    EXPECT_THAT(std::span(&startdmost[199], 3), ElementsAre(0, 151, 0));
}

TEST_F(VideoState, ClearingTheViewTouchesNothingElse) {
    expect_clearview_to_fill_just_the_window();
}

TEST_F(OpenGlVideoState, ClearingTheViewTouchesNothingElse) {
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    expect_clearview_to_fill_just_the_window();
}

TEST_F(OpenGlVideoState, TheRendererFollowsTheColourDepth) {
    setrendermode(kRenderOpenGl);
    ASSERT_EQ(setgamemode(0, 640, 480, 8), 0);
    EXPECT_EQ(getrendermode(), kRenderSoftwarePolygons);
    ASSERT_EQ(setgamemode(0, 640, 480, 32), 0);
    // The choice of classic cannot take effect at 32 bits, but it is kept and returns with the
    // 8-bit mode.
    setrendermode(kRenderClassic);
    EXPECT_EQ(getrendermode(), kRenderOpenGl);
    ASSERT_EQ(setgamemode(0, 640, 480, 8), 0);
    EXPECT_EQ(getrendermode(), kRenderClassic);
}

TEST_F(VideoState, AFailedChangeOfModeBringsTheOldOneBackOrEndsTheProgram) {
    // The new window is refused, but the old one, 320 wide, can be made again. At 0 neither can,
    // so the program exits with 1.
    narrowest_refused_window = 640;
    EXPECT_EQ(setgamemode(0, 640, 480, 8), -1);
    EXPECT_EQ(xdim, 320);
    expect_clearview_to_fill_just_the_window();

    narrowest_refused_window = 0;
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(setgamemode(0, 640, 480, 8), testing::ExitedWithCode(1), "");
}

TEST_F(OpenGlVideoState, AFailedChangeOfModeBringsBackAWorkingContext) {
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    narrowest_refused_window = 640;
    EXPECT_EQ(setgamemode(0, 640, 480, 32), -1);
    EXPECT_EQ(getrendermode(), kRenderOpenGl);
    expect_clearview_to_fill_just_the_window();
}

// A stopped engine has stopped the platform too, so its next start finds the driver again and makes a new window
// even for the mode it had.
TEST_F(OpenGlVideoState, AStoppedEngineStartsAgainInTheSameMode) {
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    uninitengine();
    ASSERT_EQ(initengine(), 0);
    ASSERT_EQ(loadpics("tiles000.art", 65536), 0);
    ASSERT_EQ(setgamemode(0, 320, 200, 32), 0);
    EXPECT_EQ(getrendermode(), kRenderOpenGl);
    expect_clearview_to_fill_just_the_window();
}

TEST_F(VideoState, DrawingIntoTilesNestsAndIsUndone) {
    setview(10, 5, 19, 9);
    setrendermode(kRenderFlatPolygons);
    uint8_t* const screen = frameplace;
    const std::span outer(allocatepermanenttile(1, 3, 2), 6), inner(allocatepermanenttile(2, 1, 4), 4);

    ASSERT_TRUE(setviewtotile(1, 3, 2));
    EXPECT_EQ(rendmode, kRenderClassic);
    clearallviews(1);
    setview(1, 1, 99, 99);
    ASSERT_TRUE(setviewtotile(2, 1, 4));
    clearview(2);
    setviewback();
    clearview(3);
    setviewback();

    // Tiles are stored by columns, so the window from (1, 1), cut to the 3 x 2 tile, covers bytes
    // 3 and 5. The 3s there show that the first setviewback restored the outer tile's window.
    EXPECT_THAT(outer, ElementsAre(1, 1, 1, 3, 1, 3));
    EXPECT_THAT(inner, testing::Each(2));
    EXPECT_EQ(frameplace, screen);
    EXPECT_THAT((std::array{rendmode, xdimen, ylookup[2]}), ElementsAre(kRenderFlatPolygons, 10, 2 * bytesperline));
}

TEST_F(VideoState, TheCacheAgesEveryEightTicksAndAfterTheClockIsReset) {
    allocatepermanenttile(1, 256, 256);  // the cache's only block, so every ageing reaches it
    totalclock = 95;
    nextpage();
    // Set after the call at 95, so the next ageing is due at 103: 102 is too early, 110 is 7 ticks
    // after 103, and the clock's fall to 0 ages the cache at once.
    walock[1] = kLockIdle;
    for (const auto& [clock, age] : {std::pair{102, 0}, {103, 1}, {110, 1}, {0, 2}}) {
        totalclock = clock;
        nextpage();
        EXPECT_EQ(walock[1], kLockIdle - age) << clock;
    }
}

}  // namespace
