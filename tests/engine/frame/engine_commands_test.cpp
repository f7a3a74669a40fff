// The console commands that control the engine's settings.
#include <gmock/gmock.h>

#include "engine/art/brightness.h"
#include "engine/art/voxels.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/frame/screenshot.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/video.h"
#include "engine/platform/video_modes.h"
#include "engine/scene/view.h"
#include "tests/support/console_screen.h"

namespace {

// The commands change settings that the programs keep for the whole run; the next test gets them back.
class EngineCommands : public testing::Test {
protected:
    // The members are initialized before this body runs, so settings holds the values from before
    // the test.
    EngineCommands() { forget_valid_modes(); }
    ~EngineCommands() override {
        OSD_ShowDisplay(kConsoleHide);
        forget_valid_modes();
        setmaxrefreshfreq(settings.refresh);
        std::tie(captureformat, usevoxels, novoxmips, usegammabrightness, rendmode, glunavailable, bpp) =
            settings.values;
    }

    // The order of the values must match std::tie in the destructor: usevoxels and novoxmips are
    // both bool, so swapping them would compile and give each the other's value.
    struct {
        std::tuple<int32_t, bool, bool, int32_t, int32_t, int32_t, int32_t> values{
            captureformat, usevoxels, novoxmips, usegammabrightness, rendmode, glunavailable, bpp};
        int refresh = getmaxrefreshfreq();
    } settings;
};

TEST_F(EngineCommands, ShowAndChangeTheirSettings) {
    baselayer_init();
    OSD_ResizeDisplay(1024, 768);
    OSD_ShowDisplay(kConsoleShow);
    glunavailable = kGlSwitchedOff;
    // The renderer that results from setrendermode depends on the colour depth, so the depth is
    // fixed before the cases run.
    bpp = 8;
    addvalidmode({640, 480, 8, 0, 0});
    addvalidmode({1024, 768, 8, 1, 1});
    addvalidmode({1920, 1080, 32, 1, 1, 60});

    // The rows share state and depend on their order. The refused format 7 leaves PCX from the row
    // before, and after maxrefreshfreq 75 the mode list is empty although 75 Hz would admit the 60
    // Hz mode, so the rows that list modes come earlier. A filtered list keeps the numbers of the
    // full one, hence 2) for a single match.
    const struct {
        std::string_view line;
        std::vector<std::string> starts;  // of each line of output
    } cases[] = {
        {"ScreenCaptureFormat pcx", {"screencaptureformat is PCX"}},
        {"screencaptureformat 7;screencaptureformat", {"screencaptureformat: sets", "screencaptureformat is PCX"}},
        {"screencaptureformat 2;screencaptureformat foo", {"screencaptureformat is PNG", "screencaptureformat is TGA"}},
        {"usevoxels;usevoxels 0;usevoxels;novoxmips -7;novoxmips",
         {"usevoxels is 1", "usevoxels is 0", "novoxmips is 1"}},
        {"usegammabrightness -4", {"usegammabrightness is 0 (palette)"}},
        {"usegammabrightness 1", {"usegammabrightness is 2 (system)"}},
        {"listvidmodes 8",
         {" 0)  640x480  8-bit windowed", " 1) 1024x768  8-bit fullscreen, display 1", "2 modes identified"}},
        {"listvidmodes win FS 32", {" 2) 1920x1080 32-bit fullscreen, display 1, 60 Hz", "1 modes identified"}},
        {"listvidmodes 8x", {"listvidmodes [<bpp>|win|fs]"}},
        {"maxrefreshfreq 75;maxrefreshfreq;listvidmodes", {"maxrefreshfreq is 75 Hz", "0 modes identified"}},
        {"setrendermode 3", {"Rendering method changed to polygonal textured software"}},
        {"setrendermode 2x", {"setrendermode <number>", "Mode numbers", "   0", "   1", "   2", "   3", ""}},
    };
    for (const auto& [line, starts] : cases) {
        // The screen keeps earlier output, so it is cleared to leave just this row's lines.
        OSD_Dispatch("clear");
        OSD_Dispatch(line);
        std::vector<testing::Matcher<std::string>> expected;
        // The text is matched by its start, but the number of lines must be exact, so a stray
        // message fails the row.
        for (const std::string& start : starts) expected.push_back(testing::StartsWith(start));
        EXPECT_THAT(read_console_screen().lines, testing::ElementsAreArray(expected)) << line;
    }
}

}  // namespace
