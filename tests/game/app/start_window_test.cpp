// The game's start window: the real program on a private display, worked with real keys.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/scratch_folder.h"
#include "tests/support/virtual_display.h"

using testing::HasSubstr;

namespace {

class GameStartWindow : public testing::Test {
protected:
    void SetUp() override {
        keep_desktop_program_here();
        setenv("TSAN_OPTIONS", "ignore_noninstrumented_modules=1", 1);  // it cannot see the toolkit's own locks
        game.emplace(std::vector<std::string>{program_folder() / "korvax"});
        ASSERT_TRUE(display.focus_window("^QVKorvax$"));
    }

    bool logged(const std::string& text) const { return file_text("korvax.log").find(text) != std::string::npos; }

    ScratchFolder scratch;
    VirtualDisplay display;
    std::optional<ChildProcess> game;
};

using GameStartWindowThreads = GameStartWindow;

TEST_F(GameStartWindow, TheChosenModeIsSetAndReachesTheSettingsFile) {
    ASSERT_TRUE(display.pick_from_list('v', "Home"));
    display.xdotool("key --delay 100 alt+a alt+s");
    ASSERT_TRUE(eventually([&] { return logged("Setting video mode 320x200 (8-bit windowed)"); }))
        << file_text("korvax.log");

    // Through the films, out of the mission menu and past the closing screen.
    ASSERT_TRUE(display.focus_window("^QVKorvax$"));
    ASSERT_TRUE(display.repeat_until("key --delay 100 Escape y", [] { return std::filesystem::exists("korvax.ini"); }));
    EXPECT_EQ(game->wait_for_exit(), 0);
    EXPECT_THAT(file_text("korvax.ini"), AllOf(HasSubstr("xdim = 320\n"), HasSubstr("forcesetup = 0\n")));
}

TEST_F(GameStartWindowThreads, ImportsTheChosenFolderAndEscapeCancels) {
    put_file("disc/LEVEL1.MAP", "a map");
    // Once the panel has gone, keys go to whatever is under the pointer, and one Return too many would start the game.
    display.xdotool("mousemove 0 0");
    ASSERT_TRUE(display.repeat_until("key alt+l sleep 0.2", [&] { return !display.windows("^Import game").empty(); }));
    ASSERT_TRUE(display.focus_window("Import game data"));
    display.xdotool("sleep 0.5 key ctrl+l sleep 0.5 type '" + (scratch.path() / "disc").string() + "'");
    ASSERT_TRUE(display.repeat_until("key --delay 100 Return", [&] { return logged("Imported "); }));
    EXPECT_EQ(file_text("level1.map"), "a map");

    ASSERT_TRUE(eventually([&] { return display.windows("^Import").empty(); }));
    ASSERT_TRUE(display.focus_window("^QVKorvax$"));
    display.xdotool("key Escape");
    EXPECT_EQ(game->wait_for_exit(), 0);
    EXPECT_FALSE(logged("Setting video mode"));
}

}  // namespace
