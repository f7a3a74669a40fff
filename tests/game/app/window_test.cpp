// The real program in a real window, with real key presses.
#include <gtest/gtest.h>

#include "tests/game/small_game.h"
#include "tests/support/virtual_display.h"

namespace {

TEST(RealWindow, TakesKeysAndEndsCleanly) {
    const SmallGame data;  // only for its files
    sampledata::MapBuilder map = hall();
    map.start().x = 7000;
    put_file("room.map", map.file(6));
    put_file("korvax.ini", "forcesetup = 0");
    const VirtualDisplay display;
    ChildProcess game({program_folder() / "korvax", "room.map", "DEBUG"});
    ASSERT_TRUE(display.focus_window("QVKorvax"));

    display.xdotool("keydown Up");
    EXPECT_TRUE(eventually([] { return file_text("DEBUG.000").find(" 0000 00806") != std::string::npos; }))
        << "the player never reached the far wall";
    display.xdotool("keyup Up keydown alt keydown q");
    EXPECT_TRUE(eventually([&display] {
        display.xdotool("key --delay 100 Return");  // the closing screen
        return file_text("korvax.ini").find("keyforward") != std::string::npos;
    }));
    EXPECT_EQ(game.wait_for_exit(), 0) << game.output();
}

}  // namespace
