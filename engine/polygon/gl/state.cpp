// OpenGL mode from start to reset: its fixed state, its projections, and what it does around each view and frame.
#include "engine/polygon/gl/state.h"

#include "engine/art/brightness.h"
#include "engine/platform/video.h"
#include "engine/polygon/gl/draw_calls.h"
#include "engine/polygon/gl/overlay.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/scene/projection.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/texture_manager.h"
#include "engine/polygon/viewport.h"
#include "engine/scene/camera.h"
#include "engine/scene/view.h"

GlMatrix gdrawroomsprojmat, grotatespriteprojmat, gorthoprojmat;

namespace {

// Rooms lie this much deeper than sprites, so that a sprite flat against a wall shows.
constexpr double kSpriteDepthBias = 0.00001;

constexpr int kEyeShiftPixels = 16;
constexpr int kEyeShiftDivisor = 1024;  // turns a sine into 16 map units

constexpr int32_t kUnknown = -1;
int32_t lastglpolygonmode = kUnknown, lastglredbluemode = kUnknown;
int32_t redblueclearcnt;  // views that have been cleared since the glasses mode was switched on
bool red_eye;             // which eye the last view was for
bool gltexcacnum;         // there has been a reset before

constexpr GlMatrix from_rows(const GlMatrix& rows) {
    GlMatrix columns{};
    for (int i = 0; i < 16; ++i) columns[i] = rows[i % 4 * 4 + i / 4];
    return columns;
}

void write_all_channels() {
    glfunc.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void start_multisampling() {
    if (glinfo.nvmultisamplehint)
        glfunc.glHint(GL_MULTISAMPLE_FILTER_HINT_NV, glnvmultisamplehint ? GL_NICEST : GL_FASTEST);
    glfunc.glEnable(GL_MULTISAMPLE);
    if (glsampleshading > 0 && glinfo.sampleshading && glfunc.glMinSampleShadingARB) {
        glfunc.glMinSampleShadingARB(1.0f);
        glfunc.glEnable(GL_SAMPLE_SHADING_ARB);
    }
}

GLenum polygon_mode() {
    switch (glpolygonmode) {
        case kPolygonsAsEdges: return GL_LINE;
        case kPolygonsAsPoints: return GL_POINT;
        default: return GL_FILL;
    }
}

// The eyes take turns, each writing its own colour channels over the other's last view.
void switch_eye() {
    red_eye = !red_eye;
    if (redblueclearcnt < numpages) {
        ++redblueclearcnt;
        write_all_channels();
        glfunc.glClear(GL_COLOR_BUFFER_BIT);
    }
    glfunc.glViewport(windowx1 - (red_eye ? kEyeShiftPixels : 0), yres - windowy2 - 1, xdimen + kEyeShiftPixels,
                      ydimen);
    glfunc.glColorMask(red_eye, !red_eye, !red_eye, GL_TRUE);
    const int leftward = red_eye ? 1 : -1;
    globalposx += leftward * singlobalang / kEyeShiftDivisor;
    globalposy -= leftward * cosglobalang / kEyeShiftDivisor;
}

}  // namespace

void polyrend_glreset() {
    if (!gltexcacnum) {
        // A model may be drawn as a screen sprite before there has been any view.
        gltexcacnum = true;
        polyview.gcosang = polyview.gcosang2 = 1.0 / 16;
        polyview.gsinang = polyview.gsinang2 = 0;
    } else {
        PTReset();
        clearskins();
    }
    glox1 = kNoViewport;
    lastglpolygonmode = lastglredbluemode = kUnknown;
    polygon::delete_programs();
    polygon::delete_texture(texttexture);
}

void polyrend_glinit() {
    glfunc.glClearColor(0, 0, 0, 0.5f);
    glfunc.glDisable(GL_DITHER);
    glfunc.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glfunc.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (glmultisample > 0 && glinfo.multisample) start_multisampling();
    polyrend_loadshaders();
}

void polyrend_setview() {
    const auto width = static_cast<float>(xdimen), height = static_cast<float>(ydimen);
    const auto screen_width = static_cast<float>(xdim), screen_height = static_cast<float>(ydim);
    // clang-format off
    // The third row is no textbook's, but the depth precision and the look of the fog depend on it.
    gdrawroomsprojmat = from_rows({height, 0,     0,      0,
                                   0,      width, 0,      0,
                                   1,      1,     1,      -1,
                                   0,      0,     height, 0});
    grotatespriteprojmat = from_rows({1, 0,                            0,             0,
                                      0, screen_width / screen_height, 0,             0,
                                      0, 0,                            1.0001000166f, -0.000100016594f,
                                      0, 0,                            1,             0});
    gorthoprojmat = from_rows({2 / screen_width, 0,                  0,  -1,
                               0,                -2 / screen_height, 0,  1,
                               0,                0,                  -1, 0,
                               0,                0,                  0,  1});
    // clang-format on
}

void resizeglcheck() {
    if (glredbluemode < lastglredbluemode) {
        glox1 = kNoViewport;
        write_all_channels();
    } else if (glredbluemode > lastglredbluemode) {
        redblueclearcnt = 0;
    }
    lastglredbluemode = glredbluemode;

    if (glpolygonmode != lastglpolygonmode) {
        lastglpolygonmode = glpolygonmode;
        glfunc.glPolygonMode(GL_FRONT_AND_BACK, polygon_mode());
    }
    use_window_viewport();
}

void polygon::begin_opengl_view() {
    resizeglcheck();
    // Rooms never overlap on the screen. They only leave their depth behind for the sprites.
    glfunc.glEnable(GL_DEPTH_TEST);
    glfunc.glDepthFunc(GL_ALWAYS);
    glfunc.glDepthRange(kSpriteDepthBias, 1.0);
    if (glredbluemode) switch_eye();
}

void use_sprite_depth_test() {
    glfunc.glDepthFunc(GL_LEQUAL);
    glfunc.glDepthRange(0.0, 1.0 - kSpriteDepthBias);
}

void polyrend_nextpage() {
    if (!polygon::opengl_draws_screen() || palfadedelta == 0) return;
    glfunc.glDisable(GL_DEPTH_TEST);
    glfunc.glEnable(GL_BLEND);
    const auto corners = polygon::screen_rectangle({0, 0, static_cast<float>(xdim), static_cast<float>(ydim)}, {});
    polyrend_drawaux_glcall(GL_TRIANGLE_FAN,
                            {.colour = polygon::gl_colour(palfadergb, palfadedelta), .vertices = corners});
}

void polyrend_aftershowframe() {
    if (glpolygonmode == 0 || rendmode != kRenderOpenGl) return;
    glfunc.glClearColor(1, 1, 1, 0);
    glfunc.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
