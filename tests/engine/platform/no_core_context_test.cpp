// Windows whose deep modes find no core context.
//
// Each test needs a process of its own: the GL driver reads the version that it offers once a process, and a
// sanitized build never unloads it.
#include <gmock/gmock.h>

#include "engine/platform/opengl.h"
#include "engine/platform/video.h"
#include "engine/platform/video_modes.h"
#include "tests/engine/platform/real_window.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

TEST_F(RealWindow, WithoutACoreContextDeepModesFailAndPalettedOnesFallBack) {
    environment.set("MESA_GL_VERSION_OVERRIDE", "2.1");
    start();
    EXPECT_EQ(setvideomode(600, 400, 32, 0), -1);
    EXPECT_THAT(log.take(), HasSubstr("Error creating OpenGL context: "));

    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_THAT(log.take(),
                EndsWith("Falling back to non-OpenGL render.\nSetting video mode 600x400 (8-bit windowed)\n"));
    EXPECT_EQ(glunavailable, 1);
    EXPECT_TRUE(mouseacquired);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

TEST_F(RealWindow, AfterAFailedChangeTheOldModeCanBeSetAgain) {
    start({"WRENK_NOGL"});
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    log.take();
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_EQ(log.take(), "");

    environment.set("MESA_GL_VERSION_OVERRIDE", "2.1");
    glunavailable = kGlUsable;  // so that the request is accepted, and fails only at the context
    forget_valid_modes();
    ASSERT_EQ(setvideomode(800, 600, 32, 0), -1);
    EXPECT_EQ(frameplace, nullptr);
    showframe();

    glunavailable = kGlSwitchedOff;
    ASSERT_EQ(setvideomode(600, 400, 8, 0), 0);
    EXPECT_TRUE(mouseacquired);
    draw_pattern();
    EXPECT_TRUE(run_until([&] { return shows_the_pattern_exactly(); }));
}

}  // namespace
