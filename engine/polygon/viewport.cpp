// Switching OpenGL from the 3D view to flat drawing.
#include "engine/polygon/viewport.h"

#include "engine/platform/opengl.h"
#include "engine/platform/video.h"
#include "engine/scene/view.h"

float glox1, gloy1;

void setpolyrend2dview() {
    if (rendmode < kRenderOpenGl) return;
    if (gloy1 != kNoViewport) glfunc.glViewport(0, 0, xres, yres);
    gloy1 = kNoViewport;
    glfunc.glDisable(GL_DEPTH_TEST);
    glfunc.glDisable(GL_BLEND);
}
