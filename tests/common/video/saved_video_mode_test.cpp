#include "common/video/saved_video_mode.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The list of a display whose full-screen modes are larger than any window on its desktop, and whose windows are
// listed at two depths only. The test puts back the list that was there.
class ModeList : public testing::Test {
protected:
    ModeList() {
        forget_valid_modes();
        for (const uint8_t depth : {16, 32})
            addvalidmode({.width = 1920, .height = 1080, .depth = depth, .fullscreen = 1});
        for (const uint8_t depth : {8, 32}) {
            addvalidmode({.width = 1280, .height = 720, .depth = depth, .fullscreen = 0});
            addvalidmode({.width = 1024, .height = 1000, .depth = depth, .fullscreen = 0});
        }
        sortvalidmodes();
    }
    ~ModeList() override { std::tie(validmode, validmodecnt, validmodeset, validmodesetcnt) = before_; }

private:
    const std::tuple<decltype(validmode), int32_t, decltype(validmodeset), int32_t> before_{
        validmode, validmodecnt, validmodeset, validmodesetcnt};
};

TEST_F(ModeList, AWindowIsFittedInTheLargestWindowOfAnyDepthAndAFullScreenModeIsLeftAlone) {
    constexpr int32_t kWindowed = 0, kFullScreen = fullscreen_word(1, 0), kSecondScreen = fullscreen_word(1, 1);
    const struct {
        int32_t screen, width, height, fitted_width, fitted_height;
    } cases[] = {
        {kWindowed, 3840, 2160, 1280, 1000},  // each way on its own: no listed window is that size
        {kWindowed, 800, 2160, 800, 1000},     {kWindowed, 640, 480, 640, 480},
        {kFullScreen, 1920, 1080, 1920, 1080}, {kSecondScreen, 3840, 2160, 3840, 2160},
    };
    for (const auto& [screen, width, height, fitted_width, fitted_height] : cases) {
        int32_t fitted[] = {width, height};
        fit_on_desktop(screen, fitted[0], fitted[1]);
        EXPECT_EQ(std::tuple(fitted[0], fitted[1]), std::tuple(fitted_width, fitted_height))
            << screen << ": " << width << " x " << height;
    }
}

}  // namespace
