// The editor's 3D mode at a depth that OpenGL draws.
#include "engine/platform/opengl.h"

#include <gtest/gtest.h>

#include "engine/console/commands.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"
#include "tests/editor/small_editor.h"
#include "tests/support/stage/picture.h"

namespace {

TEST(EditorInOpenGl, AWallIsPickedAndGivenATileFromThePicker) {
    SmallEditor editor({.opengl = true});
    // Has to be written before open(), which starts the editor. The 32 bits per pixel lead to the
    // OpenGL renderer.
    put_file("wrenk.cfg", "forcesetup = 0\nbpp = 32\n");
    editor.open();
    ASSERT_EQ(rendmode, kRenderOpenGl);

    editor.point_at_pixel(320, 470);
    EXPECT_EQ(searchstat, kPickFloor);
    editor.point_at_pixel(320, 240);
    ASSERT_EQ(searchstat, kPickWall);
    // A reference into the wall table, so the picnum read further down is the current one.
    const wallrec& picked = wall[searchwall];
    EXPECT_EQ(std::pair(picked.x, wall_end(picked).x), std::pair(4096, 4096));

    editor.press(kKeyV);
    editor.press(kKeyV);  // from the tiles in use to all of them
    // A 64 by 64 tile is halved to fill a cell of 32 by 32. No wall or plane uses tile 7, so it
    // shows up only in the full list.
    EXPECT_EQ(take_picture().count(palette_rgb(colour_of_tile(7))), 32 * 32);
    editor.press(kKeyRight);
    editor.press(kKeyEnter);
    EXPECT_EQ(picked.picnum, 1);

    // Through the 2D mode and back, after which OpenGL must be drawing again with the new tile on
    // the wall.
    editor.switch_mode();
    editor.switch_mode();
    EXPECT_EQ(rendmode, kRenderOpenGl);
    EXPECT_LE(colour_distance(take_picture().at(300, 200), palette_rgb(colour_of_tile(1))), 8);
    EXPECT_EQ(glfunc.glGetError(), GLenum{GL_NO_ERROR});
}

TEST(EditorInOpenGl, AShaderReloadLeavesTheOverheadViewsPresenterAlone) {
    SmallEditor editor({.opengl = true});
    put_file("wrenk.cfg", "forcesetup = 0\nbpp = 32\n");
    editor.open();
    editor.switch_mode();
    ASSERT_NE(qsetmode, kVideoState3d);

    // Asks OpenGL itself for the program in use, so the check does not depend on what the engine
    // believes is bound.
    const auto current_program = [] {
        GLint name = 0;
        glfunc.glGetIntegerv(GL_CURRENT_PROGRAM, &name);
        return name;
    };
    // Taken in the 2D mode, where the program in use is the one that puts the overhead picture on
    // the screen.
    const GLint presenter = current_program();
    EXPECT_EQ(OSD_Dispatch("debugreloadshaders"), 0);
    EXPECT_EQ(current_program(), presenter);
}

}  // namespace
