// Reading the command line and the settings file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/platform/video.h"
#include "game/app/korargs.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/level/kormission.h"
#include "tests/support/scratch_folder.h"

using testing::HasSubstr;

namespace {

// The command line is read once in a run, so the test puts back what it set.
class CommandLine : public testing::Test {
protected:
    ~CommandLine() override {
        std::tie(boardfilename, localname, mission) = std::tuple(board_before, name_before, mission_before);
        std::tie(singlemapmode, goreflag, generalplay, switchlevelsflag) = flags_before;
    }

    const std::string board_before = boardfilename, name_before = localname;
    const int32_t mission_before = mission;
    const std::tuple<bool, bool, bool, bool> flags_before{singlemapmode, goreflag, generalplay, switchlevelsflag};
};

TEST_F(CommandLine, WordsIgnoreCaseAndThePlayersNameCountsAsOne) {
    const ScratchFolder folder;
    put_file("Matrix.map", "");
    put_file("matrix.map", "");
    singlemapmode = generalplay = false;
    korargv(std::array{"Matrix.map", "noGore", "bogus", "netname", "switchlevels"});
    EXPECT_TRUE(singlemapmode && switchlevelsflag);
    EXPECT_FALSE(goreflag || generalplay);
    EXPECT_EQ(localname, "SWITCHLEVE");
    EXPECT_EQ(mission, mission_before);
    korargv(std::array{"matrix.map"});
    EXPECT_EQ(mission, kMatrixMission);
}

// A settings file is read once in a run, so the test puts back what it set.
class Settings : public testing::Test {
protected:
    ~Settings() override {
        std::tie(option, moreoptions, gamestuff, screensize, fullscreen) = before;
        std::tie(xdimgame, ydimgame, bppgame) = video_before;
        setmaxrefreshfreq(refresh_before);
        reset_keys();
        initmoreoptions();
    }

    const std::tuple<decltype(option), decltype(moreoptions), decltype(gamestuff), int16_t, int32_t> before{
        option, moreoptions, gamestuff, screensize, fullscreen};
    const std::tuple<int32_t, int32_t, int32_t> video_before{xdimgame, ydimgame, bppgame};
    const int refresh_before = getmaxrefreshfreq();
};

TEST_F(Settings, AreConvertedAndKeptInRange) {
    const ScratchFolder folder;
    const auto load = [](std::string_view text) {
        put_file("test.ini", text);
        ASSERT_EQ(loadsetup("test.ini"), 0);
        initmoreoptions();
    };
    reset_keys();
    load("samplerate = 8 keyuse = 139 screensize = -4 fullscreen = 1 display = 2 mouse = 0 joystick = 1");
    EXPECT_EQ(sound_format().rate, 22050);
    EXPECT_EQ(keys[kActionUse], kKeySpace);
    EXPECT_EQ(screensize, 57);
    EXPECT_EQ(fullscreen, 0x201);
    EXPECT_EQ(option[kOptionDevices], kUseJoystick);

    set_sound_format({47999, 8, 1});
    EXPECT_EQ(option[kOptionSoundFormat], 0x60);
    load("samplerate = 2 screensize = 65537");
    EXPECT_EQ(option[kOptionSoundFormat], 0x26);
    EXPECT_GT(screensize, kFullWidthScreenSize);
    EXPECT_EQ(fullscreen, 0);
}

// A value from another machine or from a hand's edit is brought into the range that its use allows, and the file
// written next holds it so.
TEST_F(Settings, OutOfRangeValuesAreBroughtIntoRangeAndWrittenBackSo) {
    const ScratchFolder folder;
    const struct {
        std::string read;
        const char* written;
    } cases[] = {
        {"xdim = 100000", "xdim = 3840"},
        {"xdim = -640", "xdim = 320"},
        {"ydim = -480", "ydim = 200"},
        {"ydim = 99999", "ydim = 2160"},
        {"bpp = -32", "bpp = 8"},
        {"bpp = 15", "bpp = 15"},
        {"bpp = 64", "bpp = 8"},
        {"bpp = 24", "bpp = 24"},  // whether this machine can show it is for start-up to find out
        {"fullscreen = 1 display = 8388608", "display = 255"},
        {"maxrefreshfreq = -60", "maxrefreshfreq = 0"},
        {"difficulty = 99999", "difficulty = 4"},  // 4 stands for every level above hard
        {"difficulty = 4", "difficulty = 4"},
        {"difficulty = 0", "difficulty = 0"},
        {"soundvolume = -100000", "soundvolume = 0"},
        {"musicvolume = 2147483647", "musicvolume = 16"},
        {"mousesensitivity = -2147483648", "mousesensitivity = 0"},
        {"mousesensitivity = 17", "mousesensitivity = 16"},
        {"mousebutton1 = 999", "mousebutton1 = 6"},  // no action: the button keeps its own
        {"mousebutton2 = 29", "mousebutton2 = 7"},   // the console is the keyboard's
        {"joystickbutton4 = -1", "joystickbutton4 = 11"},
        {"joystickbutton1 = 28", "joystickbutton1 = 28"},
        // Not settings at all, which the file written next replaces by what was there before
        {"xdim 800", "xdim = 640"},
        {"screensize = 1" + std::string(10000, '0'), "screensize = 0"},
        {"keyfire = 1D keyfire = 100000039", "keyfire = 1D"},  // not Space, from its low 32 bits
    };
    for (const auto& [read, written] : cases) {
        put_file("test.ini", read);
        ASSERT_EQ(loadsetup("test.ini"), 0);
        ASSERT_EQ(writesetup("out.ini"), 0);
        EXPECT_THAT(file_text("out.ini"), HasSubstr("\n" + std::string(written) + "\n")) << read.substr(0, 30);
        std::tie(option, moreoptions, gamestuff, screensize, fullscreen) = before;
        std::tie(xdimgame, ydimgame, bppgame) = video_before;
    }
}

}  // namespace
