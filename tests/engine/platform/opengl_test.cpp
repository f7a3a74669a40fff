// The OpenGL loader against made-up drivers, and shaders against a real off-screen context.
#include "engine/platform/opengl.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/system.h"
#include "engine/platform/video.h"
#include "tests/support/captured_log.h"
#include "tests/support/environment.h"

using testing::HasSubstr;

namespace {

// Gives only what is logged while the action runs, since the capture lives just for this call. The
// action may hold expectations of its own, as in the refusal test, where the result is checked
// inside it and the log outside.
std::string log_of(const std::function<void()>& action) {
    CapturedLog log;
    action();
    return log.take();
}

// The defaults make a driver that glwrenk_init accepts, so a case names only the field that it
// spoils.
struct Driver {
    const char* version = "2.1 made up";
    const char* glsl_version = "1.20";
    int texture_units = 8;
    const char* extensions = "";
    // Names of functions for which driver_lookup gives null.
    std::set<std::string> missing;
};
// Global because the loader takes plain function pointers, which cannot carry a driver with them.
// Tests assign it before they call glwrenk_init.
Driver driver;

const GLubyte* driver_text(GLenum name) {
    const char* text = name == GL_VERSION                    ? driver.version
                       : name == GL_SHADING_LANGUAGE_VERSION ? driver.glsl_version
                                                             : driver.extensions;
    return reinterpret_cast<const GLubyte*>(text);
}

// Whatever is asked for, the answer is the number of texture units.
void driver_integer(GLenum, GLint* value) {
    *value = driver.texture_units;
}

void* driver_lookup(const char* name) {
    if (driver.missing.contains(name)) return nullptr;
    if (name == std::string_view("glGetString")) return reinterpret_cast<void*>(driver_text);
    if (name == std::string_view("glGetIntegerv")) return reinterpret_cast<void*>(driver_integer);
    // The loader only needs an address that is not null. Should it call a function that the
    // made-up driver does not model, the test ends there instead of going on with a made-up
    // answer.
    return reinterpret_cast<void*>(std::abort);
}

// Whatever a test loaded, from a made-up driver or a real one, goes with the platform's shutdown.
class OpenGl : public testing::Test {
protected:
    void TearDown() override {
        uninitsystem();
        SDL_Quit();
    }

    Environment environment;
};

TEST_F(OpenGl, AnOldContextListsItsExtensionsInOneText) {
    OSD_Init();
    // The doubled space must not show in the listing below, so the names are split and joined
    // again. Khr is expected although the ARB extension is offered too, and the missing
    // glMinSampleShadingARB must not fail the load.
    driver = {.extensions = "GL_KHR_debug GL_EXT_texture_compression_dxt1  GL_ARB_debug_output",
              .missing = {"glMinSampleShadingARB"}};
    ASSERT_EQ(glwrenk_init(driver_lookup), 0);
    EXPECT_TRUE(glinfo.dxt1);
    EXPECT_FALSE(glinfo.dxt5);
    EXPECT_EQ(glinfo.debug_output, GlDebugOutput::Khr);
    EXPECT_EQ(log_of([] { OSD_Dispatch("glinfo EXTS;glinfo exts"); }),
              "OpenGL Extensions:\n GL_KHR_debug GL_EXT_texture_compression_dxt1 GL_ARB_debug_output\n");
}

TEST_F(OpenGl, UnfitDriversAreRefusedWithTheReason) {
    OSD_Init();
    // A full load comes first, so that the null glViewport checked at the end shows that a refusal
    // also clears the functions loaded earlier.
    ASSERT_EQ(glwrenk_init(driver_lookup), 0);
    // A driver that offers too little gives -2, one that lacks functions gives -1. A null GLSL
    // version counts as too old, and each missing function is logged, not just the first.
    const struct {
        Driver unfit;
        int result;
        std::string log;
    } cases[] = {
        {{.version = "1.5"}, -2, "OpenGL device does not support 2.0 features.\n"},
        {{.texture_units = 1}, -2, "OpenGL device does not have at least 2 texturing units.\n"},
        {{.glsl_version = "1.09"}, -2, "OpenGL device does not support GLSL 1.10 shaders.\n"},
        {{.glsl_version = nullptr}, -2, "OpenGL device does not support GLSL 1.10 shaders.\n"},
        {{.missing = {"glClear", "glUseProgram"}},
         -1,
         "glwrenk_loadfunctions: failed to find glClear\nglwrenk_loadfunctions: failed to find glUseProgram\n"},
    };
    for (const auto& entry : cases) {
        driver = entry.unfit;
        EXPECT_EQ(log_of([&] { EXPECT_EQ(glwrenk_init(driver_lookup), entry.result); }), entry.log);
    }
    EXPECT_EQ(glfunc.glViewport, nullptr);
    EXPECT_EQ(log_of([] { OSD_Dispatch("glinfo"); }),
              "OpenGL information not available.\nUse \"glinfo exts\" to list extensions.\n");
}

TEST_F(OpenGl, OnlyOurDialectsLinesSurvive) {
    // Blanked text keeps its length and its line ends, so lines and columns stay where they were.
    // "#glwrenk(3) " becomes 12 spaces with b still in column 13. Empty brackets keep their line,
    // 3x loses it, and an unclosed bracket is left as it stands.
    const struct {
        std::string_view source, adapted;
    } cases[] = {
        {"#glwrenk(2) a\r\n#glwrenk(3) b\nc", "             \r\n            b\nc"},
        {"#glwrenk() a\n#glwrenk(3x) b", "           a\n              "},
        {"#glwrenk(2 a\nb", "#glwrenk(2 a\nb"},
    };
    for (const auto& [source, adapted] : cases) EXPECT_EQ(select_shader_dialect(source), adapted);
}

TEST_F(OpenGl, ARealContextIsDescribedAndReportsBadShaders) {
    // SDL picks its video driver in SDL_Init, so this has to come first.
    environment.set("SDL_VIDEODRIVER", "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    OSD_Init();
    initsystem();
    ASSERT_EQ(setvideomode(320, 200, 32, 0), 0);
    EXPECT_THAT(log_of([] { OSD_Dispatch("glinfo"); }), HasSubstr("\n DXT5 texture compr:    supported\n"));
    EXPECT_EQ(log_of([] { OSD_Dispatch("glswapinterval 9;glswapinterval -2;glswapinterval"); }),
              "glswapinterval is 1\n");

    const std::string header = "#glwrenk(2) #version 110\n#glwrenk(3) #version 140\n";
    EXPECT_THAT(log_of([&] { EXPECT_EQ(glwrenk_compile_shader(GL_VERTEX_SHADER, header + "nonsense;"), 0u); }),
                testing::StartsWith("GL shader compile error: 0:3"));
    // A shader without main compiles by itself; the lack shows only when it is linked. The "in"
    // qualifier needs the header's version 140, as 110 does not know it.
    const GLuint without_main[] = {glwrenk_compile_shader(GL_VERTEX_SHADER, header + "in vec2 unused;")};
    ASSERT_NE(without_main[0], 0u);
    EXPECT_THAT(log_of([&] { EXPECT_EQ(glwrenk_link_program(without_main), 0u); }),
                testing::ContainsRegex("^glwrenk_link_program: link error: .*main"));
}

}  // namespace
