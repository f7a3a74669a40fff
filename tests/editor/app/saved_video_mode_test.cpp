// The editor's video modes from its settings file: one that cannot be set, and a 2D window larger than the desktop.
#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "editor/app/settings.h"
#include "engine/scene/view.h"
#include "tests/editor/small_editor.h"
#include "tests/support/scripted/machine.h"

using testing::HasSubstr;

namespace {

TEST(EditorVideoMode, WhenNotEvenTheDefaultCanBeSetTheSavedModeIsNamedAndKept) {
    SmallEditor editor;
    put_file("wrenk.cfg", "forcesetup = 0\nxdim3d = 800\nydim3d = 600\nbpp = 32\n");
    // Has to exist before the editor starts, so that the fallback window is refused as well as the
    // saved mode.
    const machine::RefusedWindows refused;
    editor.start();
    EXPECT_EQ(editor.exit_status(), 1);
    const std::string output = editor.output();
    const std::string message = "800 * 600 not supported in this graphics mode\n";
    EXPECT_THAT(output, HasSubstr(message));
    // The first and last places found are equal when the message occurs once. They would also be
    // equal if it were absent, which the check before rules out.
    EXPECT_EQ(output.find(message), output.rfind(message)) << "printed twice";
    EXPECT_THAT(file_text("wrenk.cfg"),
                HasSubstr("\nxdim3d = 800\nydim3d = 600\n\n; 3D-mode colour depth\nbpp = 32\n"));
}

TEST(EditorVideoMode, A2DWindowIsKeptOnTheDesktop) {
    SmallEditor editor;  // whose desktop is 1024 x 768
    // Each side is limited on its own: 100000 comes down to 1024, while 600 fits and stays.
    put_file("wrenk.cfg", "forcesetup = 0\nxdim2d = 100000\nydim2d = 600\n");
    editor.open();
    editor.switch_mode();
    editor.run_frames(2);
    EXPECT_EQ(std::tuple(xdim, ydim), std::tuple(1024, 600));
    // Back to the 3D mode, where Escape and Y quit. Leaving writes the settings, with the fitted
    // width in place of 100000.
    editor.switch_mode();
    editor.press(kKeyEscape);
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    EXPECT_THAT(file_text("wrenk.cfg"), HasSubstr("\nxdim2d = 1024\nydim2d = 600\n"));
}

}  // namespace
