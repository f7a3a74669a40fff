// The video mode that the settings keep, at start-up: one that this machine cannot set gives way to the default, a
// window is kept on the desktop, and the settings file gets back the mode that was set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/video.h"
#include "engine/scene/view.h"
#include "tests/game/small_game.h"
#include "tests/support/scripted/machine.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SavedVideoMode, OneThatCannotBeSetGivesWayToTheDefaultWindow) {
    SmallGame game;  // without OpenGL, so with 8-bit modes alone
    put_file("korvax.ini", "forcesetup = 0\nfullscreen = 1\nxdim = 800\nydim = 600\nbpp = 32\n");
    game.play();
    EXPECT_EQ(std::tuple(xdim, ydim, bpp, fullscreen), std::tuple(640, 480, 8, 0));
    EXPECT_THAT(game.output(), HasSubstr("The video mode 800 x 600, 32-bit fullscreen cannot be set here; trying "
                                         "640 x 480, 8-bit windowed.\n"));
    ASSERT_EQ(game.quit(), 0);
    const std::string written = file_text("korvax.ini");
    EXPECT_THAT(written, HasSubstr("\nfullscreen = 0\n"));
    EXPECT_THAT(written, HasSubstr("\nxdim = 640\nydim = 480\n\n; Video colour depth\nbpp = 8\n"));
}

TEST(SavedVideoMode, AWindowIsKeptOnTheDesktop) {
    SmallGame game;  // whose desktop is 1024 x 768
    put_file("korvax.ini", "forcesetup = 0\nxdim = 100000\nydim = 700\n");
    game.play();
    EXPECT_EQ(std::tuple(xdim, ydim), std::tuple(1024, 700));
    ASSERT_EQ(game.quit(), 0);
    EXPECT_THAT(file_text("korvax.ini"), HasSubstr("\nxdim = 1024\nydim = 700\n"));
}

TEST(SavedVideoMode, TheDefaultIsNotTriedTwice) {
    SmallGame game;
    put_file("korvax.ini", "forcesetup = 0\n");
    put_file("room.map", hall().file(6));
    const machine::RefusedWindows refused;
    game.start({"room.map"});
    EXPECT_EQ(game.run_to_end(120), 1);
    EXPECT_THAT(game.output(), HasSubstr("Could not set the video mode 640 x 480, 8-bit.\n"));
    EXPECT_THAT(game.output(), Not(HasSubstr("cannot be set here")));
}

}  // namespace
