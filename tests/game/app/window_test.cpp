// The real program in a real window, with real key presses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/small_game.h"
#include "tests/support/shell.h"
#include "tests/support/virtual_display.h"

namespace {

using testing::HasSubstr;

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

// SDL titles its message boxes in a way that xdotool's search cannot read, so a box is found through xwininfo.
std::string box_titled(const std::string& title) {
    return run_shell("xwininfo -root -children | awk '/ \"" + title + "\": /{printf \"%s\", $1}'").output;
}

// A player who started the game from the desktop has no terminal, so what stops the game is also shown in a box. Each
// case breaks something that the game needs earlier than the last case's, so the damage can pile up.
TEST(RealWindow, ShowsWhatStopsTheGameInABox) {
    const struct {
        const char* title;
        void (*damage)();
        const char* message;
    } cases[] = {
        {"QVKorvax Level Error", [] { put_file("room.map", hall().file(7)); },
         "The map room.map is of version 7; the game reads versions 4 to 6.\nBoard not found\n"},
        {"QVKorvax Error", [] { std::filesystem::remove("sounds"); }, "setupdigi: cant open sounds\n"},
        {"QVKorvax Start-up Error", [] { put_file("tiles000.art", "not an art file, but long"); },
         "Could not load tiles000.art.\n"},
    };
    const SmallGame data;
    put_file("korvax.ini", "forcesetup = 0");
    const VirtualDisplay display;
    for (const auto& broken : cases) {
        broken.damage();
        ChildProcess game({program_folder() / "korvax", "room.map"});
        // Space skips the films, and a box does not take it for an answer.
        ASSERT_TRUE(display.repeat_until("key space sleep 0.2", [&] { return !box_titled(broken.title).empty(); }))
            << broken.title;
        display.xdotool("windowfocus --sync " + box_titled(broken.title) + " key Return");
        EXPECT_EQ(game.wait_for_exit(), 1) << broken.title;
        const std::string output = game.output();
        EXPECT_THAT(output, HasSubstr(broken.message));
        EXPECT_EQ(output.find(broken.message), output.rfind(broken.message)) << "printed twice";
    }
}

}  // namespace
