// The mode list, filled by hand with two displays' worth of modes.
#include "engine/platform/video_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/text.h"
#include "engine/platform/opengl.h"
#include "engine/platform/software_presenter.h"

namespace {

constexpr int kWindow = 0;
constexpr int kFirstDisplay = fullscreen_word(1, 0);
constexpr int kSecondDisplay = fullscreen_word(1, 1);

// As "640x480x8 window" or "640x480x8 on 1".
std::string name_of(int entry) {
    if (entry < 0) return "none";
    const validmodeentry& mode = validmode.at(entry);
    return format_text("%dx%dx%d ", mode.width, mode.height, mode.depth) +
           (mode.fullscreen ? format_text("on %d", mode.display) : "window");
}

// Width and height are copies: checkvideomode writes the size that it settled on through the
// pointers, and here that is dropped.
int entry_for(int width, int height, int depth, int screen) {
    return checkvideomode(&width, &height, depth, screen, true);
}

// The mode list, the refresh limit and the OpenGL state are globals that other tests share, so
// each test builds them afresh and puts them back afterwards.
class VideoModes : public testing::Test {
    // The list as a platform with OpenGL and no limit of refresh rate would make it.
    void SetUp() override {
        forget_valid_modes();
        setmaxrefreshfreq(0);
        glunavailable = kGlUsable;
        addstandardvalidmodes({800, 600, 8, 1, 1});
        addvalidmode({1024, 768, 32, 1, 0, 60, -1, 7});
        addstandardvalidmodes({1440, 900, 8, 1, 0});
        addstandardvalidmodes({1024, 768, 32, 0, 0});
        addstandardvalidmodes({1024, 768, 8, 0, 0});
        // The modes above go in out of order, and stepping relies on the sorted list: windows
        // before fullscreen, then by display, by depth with 8 bits before 32, and by size. The
        // entry after the largest 8-bit window is thus the smallest 32-bit one.
        sortvalidmodes();
    }

    // As a new start of the platform finds them again.
    void TearDown() override {
        forget_valid_modes();
        setmaxrefreshfreq(refresh_limit);
        glunavailable = gl_state;
    }

    // Read when the fixture is constructed, before SetUp changes either value.
    int refresh_limit = getmaxrefreshfreq();
    int32_t gl_state = glunavailable;
};

TEST_F(VideoModes, ARequestIsClampedAndMatched) {
    // A window may have a size that is not listed, within 320x200 and 3840x2160; 1003 is lowered
    // to 1000 while 597 stays. Fullscreen takes a listed mode of the same display and depth, or
    // none: the second display has no 32-bit mode. 1280x200 gets 320x200 because the heights are
    // equal.
    const struct {
        int width, height, depth, screen;
        std::string result;
    } cases[] = {
        {640, 480, 8, kWindow, "640x480x8 window"},
        {1003, 597, 8, kWindow, "free 1000x597"},
        {100, 100, 8, kWindow, "320x200x8 window"},
        {5000, 3000, 32, kWindow, "free 3840x2160"},
        {1003, 597, 8, kFirstDisplay, "800x600x8 on 0"},
        {1280, 200, 8, kSecondDisplay, "320x200x8 on 1"},  // one equal side wins
        {1366, 768, 32, kFirstDisplay, "1024x768x32 on 0"},
        {640, 480, 32, kSecondDisplay, "none"},
        {640, 480, 16, kWindow, "none"},
    };
    // Bound by value, because checkvideomode changes width and height. The size written back must
    // be the one that the result names.
    for (auto [width, height, depth, screen, result] : cases) {
        const int entry = checkvideomode(&width, &height, depth, screen, false);
        EXPECT_EQ(entry == kFreeVideoSize ? format_text("free %dx%d", width, height) : name_of(entry), result);
        if (result != "none") {
            EXPECT_NE(result.find(format_text("%dx%d", width, height)), std::string::npos) << result;
        }
    }
    // The 32-bit windows are still in the list, but without OpenGL they must not be given out.
    glunavailable = kGlSwitchedOff;
    EXPECT_EQ(entry_for(640, 480, 32, kWindow), -1);
}

TEST_F(VideoModes, TheFastestAllowedRefreshRateIsKept) {
    const int count = validmodecnt;
    // The list already holds this mode at 60 Hz. 120 is over the limit, 75 takes the place of 60,
    // and 50 is slower than what is kept. The 5120 wide mode is too large, so the count stays the
    // same.
    setmaxrefreshfreq(75);
    addvalidmode({1024, 768, 32, 1, 0, 120, -1, 1});
    addvalidmode({1024, 768, 32, 1, 0, 75, -1, 2});
    addvalidmode({1024, 768, 32, 1, 0, 50, -1, 3});
    addvalidmode({5120, 2160, 32, 1, 0, 60, -1, 4});
    EXPECT_EQ(validmodecnt, count);
    const validmodeentry& kept = validmode[entry_for(1024, 768, 32, kFirstDisplay)];
    EXPECT_EQ(kept.refresh, 75);
    EXPECT_EQ(kept.platform_mode, 2);
}

TEST_F(VideoModes, SteppingFollowsOneAxis) {
    const int window = entry_for(1024, 768, 8, kWindow);
    const int deep_fullscreen = entry_for(1024, 768, 32, kFirstDisplay);
    // Steps past an end stop at the last choice. A change of display keeps size and depth where it
    // can: the second display has only 8-bit modes up to 800x600, so a 1024x768x32 mode lands
    // there. An entry one past the list gives none.
    const struct {
        int from;
        ModeSearch search;
        int steps;
        std::string result;
    } cases[] = {
        {window, ModeSearch::WholeList, 1, "320x200x32 window"},
        {window, ModeSearch::WholeList, 999, "800x600x8 on 1"},
        {window, ModeSearch::Size, 1, "1024x768x8 window"},
        {window, ModeSearch::Size, -2, "640x480x8 window"},
        {window, ModeSearch::Depth, 5, "1024x768x32 window"},
        {window, ModeSearch::Display, 1, "1024x768x8 on 0"},
        {window, ModeSearch::Display, 2, "800x600x8 on 1"},
        {deep_fullscreen, ModeSearch::Display, -1, "1024x768x32 window"},
        {deep_fullscreen, ModeSearch::Display, 1, "800x600x8 on 1"},
        {validmodecnt, ModeSearch::Size, 1, "none"},
    };
    for (const auto& [from, search, steps, result] : cases)
        EXPECT_EQ(name_of(findvideomode(search, from, steps)), result);
}

TEST_F(VideoModes, TheListAndItsSetsStopAtTheirLimits) {
    // These 68 further displays bring more modes and more sets than the list has room for. What
    // does not fit is dropped, and a step from entry 255 gives that entry back.
    for (uint8_t display = 2; display < 70; ++display) addstandardvalidmodes({640, 480, 8, 1, display});
    sortvalidmodes();
    EXPECT_EQ(validmodecnt, 256);
    EXPECT_EQ(validmodesetcnt, 32);
    EXPECT_EQ(validmodeset[31].first, validmodeset[31].last);
    EXPECT_EQ(findvideomode(ModeSearch::Display, 255, -1), 255);
}

TEST(SoftwarePresenter, FitsTheFrameWithTruncation) {
    const auto fit = [](platform::Size frame, platform::Size output) {
        const SDL_Rect place = platform::fit_frame(frame, output);
        return format_text("%dx%d+%d+%d", place.w, place.h, place.x, place.y);
    };
    // The frame's shape is cut to 16.16: 640/480 becomes 87381/65536, and 900 times that is
    // 1199.99, cut to 1199. The bar is (1440 - 1199) / 2 = 120.
    EXPECT_EQ(fit({640, 480}, {1440, 900}), "1199x900+120+0");
    EXPECT_EQ(fit({320, 200}, {1024, 768}), "1024x640+0+64");
    // 40000 * 65536 is 2,621,440,000, more than a signed 32-bit number holds, so the fit needs
    // wider arithmetic.
    EXPECT_EQ(fit({3840, 200}, {40000, 4000}), "40000x2083+0+958");
}

}  // namespace
