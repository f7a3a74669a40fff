// The beginning and the end of a frame: clearing it, and showing it.
#include <algorithm>

#include "engine/art/brightness.h"
#include "engine/console/console.h"
#include "engine/frame/drawing.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/viewport.h"
#include "engine/resource/cache.h"
#include "engine/scene/camera.h"

namespace {

// Clears the frame, whole or just the view window, and ends it. nextpage finishes and shows a 3D
// frame, then does the upkeep due once a frame in any mode: ageing the cache, advancing the model
// clock and setting beforedrawrooms, so that permanent sprites given before the next view count as
// under it.
constexpr int32_t kTicksBetweenAgeings = 8;
constexpr uint32_t kLongestAnimatedPause = 10000;  // milliseconds

int32_t lastageclock;  // totalclock when the cache was last aged

void clear_with_opengl(int colour) {
    const palentry shown = brightened_colour(static_cast<uint8_t>(colour));
    const auto fraction = [](uint8_t component) { return static_cast<float>(component) / 255.0f; };
    glfunc.glClearColor(fraction(shown.r), fraction(shown.g), fraction(shown.b), 0.0f);
    glfunc.glClear(GL_COLOR_BUFFER_BIT);
}

void present_frame() {
    draw_permanent_sprites_over_view();
    OSD_Draw();
    polyrend_nextpage();
    if (captureatnextpage != 0) {
        // The flag must still be set during this call: screencapture defers only while it is 0, so
        // clearing it first would put the capture off again. It runs before showframe, while the
        // finished picture is in the back buffer.
        screencapture(nullptr, captureatnextpage);
        captureatnextpage = 0;
    }
    showframe();
    polyrend_aftershowframe();

    // The console may have asked for another method.
    if (usegammabrightness != ousegammabrightness) setbrightness(0, {}, kBrightnessKeepLevel);
    // Paints into the new frame, so it has to follow showframe.
    draw_permanent_sprites_for_next_frame();
}

void age_cache_when_due() {
    // Without this, a clock restarted from 5000 to 0 would stop ageing until it reached 5008.
    const bool clock_was_reset = totalclock < lastageclock;
    if (totalclock < lastageclock + kTicksBetweenAgeings && !clock_was_reset) return;
    lastageclock = totalclock;
    agecache();
}

void advance_model_clock() {
    omdtims = mdtims;
    mdtims = static_cast<int32_t>(getticks());
    // After a pause of 12000 no time counts as passed, so animations do not leap. A clock that
    // went back looks huge as unsigned and is caught too.
    if (static_cast<uint32_t>(mdtims - omdtims) > kLongestAnimatedPause) omdtims = mdtims;
}

}  // namespace

void clearallviews(int colour) {
    if (qsetmode != kVideoState3d) return;
    if (rendmode == kRenderOpenGl) {
        use_screen_viewport();
        clear_with_opengl(colour);
    } else {
        std::fill_n(frameplace, imageSize, static_cast<uint8_t>(colour));
        faketimerhandler();
    }
}

void clearview(int colour) {
    if (qsetmode != kVideoState3d) return;
    if (rendmode == kRenderOpenGl) {
        // With yres 480 and windowy2 379 the lowest row is 100. glClear heeds the scissor box, not
        // the viewport.
        glfunc.glScissor(windowx1, yres - windowy2 - 1, xdimen, ydimen);  // OpenGL counts rows from the bottom
        glfunc.glEnable(GL_SCISSOR_TEST);
        clear_with_opengl(colour);
        glfunc.glDisable(GL_SCISSOR_TEST);
    } else {
        for (int y = windowy1; y <= windowy2; ++y)
            std::fill_n(frameplace + ylookup[y] + windowx1, xdimen, static_cast<uint8_t>(colour));
        faketimerhandler();
    }
}

void nextpage() {
    if (qsetmode == kVideoState3d) present_frame();
    faketimerhandler();
    age_cache_when_due();
    advance_model_clock();
    beforedrawrooms = true;
    ++numframes;
}
