// The game at a depth that OpenGL draws.
#include "engine/platform/opengl.h"

#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/frame/video.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/filtering.h"
#include "engine/scene/view.h"
#include "game/app/korclock.h"
#include "game/media/korfilm.h"
#include "tests/game/small_game.h"
#include "tests/support/stage/picture.h"
#include "tools/sampledata/art/scenery.h"

using namespace sampledata;

namespace {

// Runs one game through a series of screens and measures how much of the picture each step alters.
// The thresholds are lower bounds, so a layer that fails to draw shows up as too small a change,
// while glGetError at the end must find no error left behind.
TEST(GameInOpenGl, EveryLayerShowsAndOpenGlNeverComplains) {
    ScriptedProgram game({.opengl = true, .ticks_per_frame = 3});
    game.use_sample_data();
    put_file("korvax.ini", "forcesetup = 0\nbpp = 32\nxdim = 320\nydim = 200\n");
    MapBuilder map;
    map.add_room(rectangle(-4096, -3000, 4096, 3000),
                 {-24000, 8192, Texture::RedBrick, Texture::Marble, Texture::Concrete});
    map.set_start({0, 0}, 0);
    put_file("room.map", map.file(6));
    glanisotropy = 1;  // the software driver is slow at it
    game.start({"room.map"});
    ASSERT_TRUE(game.run_until([] { return lockclock > 240; }));
    ASSERT_EQ(rendmode, kRenderOpenGl);

    Picture before = take_picture();
    // Compares the picture ten frames on with the last one taken and keeps the new one for the
    // next call. std::exchange hands back the old picture, so a call measures only what has
    // changed since the one before.
    const auto change = [&] {
        game.run_frames(10);
        const Picture now = take_picture();
        return mismatch(now, std::exchange(before, now));
    };
    game.run_command("restartvid");
    EXPECT_EQ(change(), 0);
    game.press(kKeyTab);
    EXPECT_GT(change(), 0.001) << "the overhead map";
    OSD_ShowDisplay(kConsoleShow);
    EXPECT_GT(change(), 0.01) << "the console";
    OSD_ShowDisplay(kConsoleHide);
    // The result is dropped but the call is needed: it takes a picture without the console, whose
    // vanishing would otherwise count as a change made by the weapon.
    change();
    game.press(kKeyLeftControl);
    EXPECT_GT(change(), 0.01) << "the weapon";
    game.press(kKeyEscape);
    EXPECT_GT(change(), 0.5) << "the menu";
    EXPECT_EQ(glfunc.glGetError(), GLenum{GL_NO_ERROR});
}

TEST(GameInOpenGl, AnisotropicFilteringLeavesAFilmAsItIs) {
    ScriptedProgram game({.opengl = true});
    game.use_sample_data();
    glanisotropy = 1;
    game.start_function([] {
        start_game_services();
        setgamemode(0, 640, 480, 32);
        smkopenmenu("smkmm.smk");
        // smkmenuframe runs once, as the loop's initialiser; smkshowmenu then runs on each pass
        // until handleevents returns something other than zero.
        for (smkmenuframe(5);; handleevents()) smkshowmenu();
        return 0;
    });
    game.run_frames(3);
    const Picture plain = take_picture();
    glanisotropy = 0;  // the most that the device has
    gltexapplyprops();
    game.run_frames(2);
    // No difference at all is allowed, so the film has to show the same picture at both moments.
    EXPECT_TRUE(take_picture() == plain);
}

}  // namespace
