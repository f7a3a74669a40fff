// Reading the command line and the settings file.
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
        reset_keys();
        initmoreoptions();
    }

    const std::tuple<decltype(option), decltype(moreoptions), decltype(gamestuff), int16_t, int32_t> before{
        option, moreoptions, gamestuff, screensize, fullscreen};
};

TEST_F(Settings, AreConvertedAndKeptInRange) {
    const ScratchFolder folder;
    const auto load = [](std::string_view text) {
        put_file("test.ini", text);
        ASSERT_EQ(loadsetup("test.ini"), 0);
        initmoreoptions();
    };
    reset_keys();
    load("samplerate 8 keyuse 139 screensize -4 fullscreen 1 display 2 mouse 0 joystick 1");
    EXPECT_EQ(sound_format().rate, 22050);
    EXPECT_EQ(keys[kActionUse], kKeySpace);
    EXPECT_EQ(screensize, 57);
    EXPECT_EQ(fullscreen, 0x201);
    EXPECT_EQ(option[kOptionDevices], kUseJoystick);

    set_sound_format({47999, 8, 1});
    EXPECT_EQ(option[kOptionSoundFormat], 0x60);
    load("samplerate 2 screensize 65537");
    EXPECT_EQ(option[kOptionSoundFormat], 0x26);
    EXPECT_GT(screensize, kFullWidthScreenSize);
    EXPECT_EQ(fullscreen, 0);
}

}  // namespace
