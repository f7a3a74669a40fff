// The editor's command line, and its settings file read and written on their own.
#include <gmock/gmock.h>

#include <tuple>

#include "editor/app/command_line.h"
#include "editor/app/settings.h"
#include "engine/art/brightness.h"
#include "engine/platform/video.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The first argument that is not an option names the map. It gets ".map" unless it has a dot, and
// the dot of "./" counts as one.
TEST(CommandLine, NamesTheMapAndTheGroupFiles) {
    // The name is cut to 1019 characters, which with ".map" makes 1023.
    const std::string long_name(2000, 'x');
    const struct {
        std::vector<const char*> arguments;
        std::string map;
    } cases[] = {
        {{}, "newboard.map"},
        {{"-odd", "first", "second"}, "first.map"},
        {{"level.bak"}, "level.bak"},
        {{"./level"}, "./level"},
        {{"-g", "more.grp"}, "newboard.map"},
        {{long_name.c_str()}, long_name.substr(0, 1019) + ".map"},
    };
    for (const auto& [arguments, map] : cases) EXPECT_EQ(read_command_line(arguments).map_path, map);

    // Both -g and -grp take the next argument as a file, even one that starts with a dash. The
    // last -g has nothing after it and adds no file.
    const std::vector<const char*> groups = {"-g", "a.grp", "-grp", "-b.zip", "-g"};
    EXPECT_THAT(read_command_line(groups).group_files, ElementsAre("a.grp", "-b.zip"));
}

TEST(EditorSettings, TheDisplayNumberSharesAWordWithTheFullscreenFlag) {
    const ScratchFolder folder;
    put_file("in.cfg", "fullscreen = 1 display = 2 brightness = -3");
    // A brightness of -3 is ignored rather than raised to the nearest allowed value, so this one
    // must survive the load.
    brightness = 4;
    ASSERT_EQ(loadsetup("in.cfg"), 0);
    // The display number sits above the low byte: 2 * 256 + 1 = 0x201.
    EXPECT_EQ(fullscreen, 0x201);
    EXPECT_EQ(brightness, 4);
    ASSERT_EQ(writesetup("out.cfg"), 0);
    EXPECT_THAT(file_text("out.cfg"), testing::AllOf(HasSubstr("\nfullscreen = 1\n"), HasSubstr("\ndisplay = 2\n")));
}

TEST(EditorSettings, VideoValuesAreBroughtIntoRangeAndWrittenBackSo) {
    const ScratchFolder folder;
    // Loading writes to globals that other tests share, so they are kept here and put back after
    // each case.
    const auto before = std::tuple(xdim2d, ydim2d, xdimgame, ydimgame, bppgame, fullscreen);
    const int refresh_before = getmaxrefreshfreq();
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {"xdim3d = 100000 ydim3d = -480", "\nxdim3d = 3840\nydim3d = 200\n"},
        {"xdim3d = 0", "\nxdim3d = 320\n"},  // the pointer is scaled by it
        {"xdim2d = -1 ydim2d = 5000", "\nxdim2d = 320\nydim2d = 2160\n"},
        {"bpp = -32", "\nbpp = 8\n"},
        {"fullscreen = 1 display = 8388608", "\ndisplay = 255\n"},
        {"maxrefreshfreq = -1", "\nmaxrefreshfreq = 0\n"},
    };
    // Widths are held to 320 to 3840 and heights to 200 to 2160. The display 8388608 would be
    // 2147483648 once moved up by eight bits, past a signed 32-bit word, so it must be limited to
    // 255 first.
    for (const auto& [read, written] : cases) {
        put_file("in.cfg", read);
        ASSERT_EQ(loadsetup("in.cfg"), 0);
        ASSERT_EQ(writesetup("out.cfg"), 0);
        EXPECT_THAT(file_text("out.cfg"), HasSubstr(written)) << read;
        std::tie(xdim2d, ydim2d, xdimgame, ydimgame, bppgame, fullscreen) = before;
        setmaxrefreshfreq(refresh_before);
    }
}

// Each is an error on its own line, and the values stay as they were.
TEST(EditorSettings, AKeyWithoutItsEqualsSignOrAValueOfAbsurdLengthIsAnError) {
    const ScratchFolder folder;
    const auto before = std::tuple(xdimgame, ydimgame, msens);
    const int fullscreen_before = fullscreen, refresh_before = getmaxrefreshfreq();
    put_file("in.cfg", "xdim3d 800\nydim3d = 1" + std::string(10000, '0') + "\nmousesensitivity = 1" +
                           std::string(400, '0') + "\n");
    CapturedLog log;
    ASSERT_EQ(loadsetup("in.cfg"), 0);
    EXPECT_EQ(log.take(),
              "loadsetup: error on line 1\nloadsetup: error on line 1\nloadsetup: error on line 2\n"
              "loadsetup: error on line 3\n");
    EXPECT_EQ(std::tuple(xdimgame, ydimgame, msens), before);
    // If the check above fails, this keeps the damage from reaching later tests.
    std::tie(xdimgame, ydimgame, msens) = before;
    fullscreen = fullscreen_before;  // which every read sets anew
    setmaxrefreshfreq(refresh_before);
}

}  // namespace
