// Switching OpenGL between the 3D view and flat drawing.
#include "engine/polygon/viewport.h"

#include <tuple>

#include "engine/platform/opengl.h"
#include "engine/platform/video.h"
#include "engine/scene/view.h"

float glox1, gloy1;

namespace {

float glox2, gloy2;  // the far corner

}  // namespace

void setpolyrend2dview() {
    if (rendmode < kRenderOpenGl) return;
    if (gloy1 != kNoViewport) glfunc.glViewport(0, 0, xres, yres);
    gloy1 = kNoViewport;
    glfunc.glDisable(GL_DEPTH_TEST);
    glfunc.glDisable(GL_BLEND);
}

void use_window_viewport() {
    auto remembered = std::tie(glox1, gloy1, glox2, gloy2);
    const std::tuple<float, float, float, float> window(windowx1, windowy1, windowx2, windowy2);
    if (remembered == window) return;
    remembered = window;
    glfunc.glViewport(windowx1, yres - windowy2 - 1, xdimen, ydimen);  // OpenGL counts rows from the bottom
}

void use_screen_viewport() {
    glfunc.glViewport(0, 0, xdim, ydim);
    glox1 = kNoViewport;
}
