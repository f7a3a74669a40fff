// Setting the saved 3D mode, or the default one in its place.
#include "common/video/saved_video_mode.h"

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"

void fit_on_desktop(int32_t fullscreen_and_display, int32_t& width, int32_t& height) {
    if (fullscreen_flag(fullscreen_and_display)) return;
    getvalidmodes();
    // Windows are listed at some depths only, but the standard sizes are the same at every depth.
    int32_t widest = 0, tallest = 0;
    for (int index = 0; index < validmodecnt; ++index) {
        const validmodeentry& mode = validmode[index];
        if (mode.fullscreen) continue;
        widest = std::max(widest, mode.width);
        tallest = std::max(tallest, mode.height);
    }
    if (widest == 0) return;  // no window is listed at all: whether one can be made is for the platform to say
    width = std::min(width, widest);
    height = std::min(height, tallest);
}

int set_saved_video_mode(int32_t& fullscreen_and_display, int32_t& width, int32_t& height, int32_t& depth) {
    const auto saved = std::tuple(fullscreen_and_display, width, height, depth);
    fit_on_desktop(fullscreen_and_display, width, height);
    if (setgamemode(fullscreen_and_display, width, height, depth) < 0) {
        const bool is_default = !fullscreen_flag(fullscreen_and_display) && width == kDefaultVideoWidth &&
                                height == kDefaultVideoHeight && depth == kPalettedDepth;
        if (!is_default) {
            wrenkprintf("The video mode %d x %d, %d-bit%s cannot be set here; trying %d x %d, %d-bit windowed.\n",
                        width, height, depth, fullscreen_flag(fullscreen_and_display) ? " fullscreen" : "",
                        kDefaultVideoWidth, kDefaultVideoHeight, kPalettedDepth);
        }
        if (is_default || setgamemode(0, kDefaultVideoWidth, kDefaultVideoHeight, kPalettedDepth) < 0) {
            std::tie(fullscreen_and_display, width, height, depth) = saved;
            return -1;
        }
    }
    fullscreen_and_display = fullscreen;
    width = xdim;
    height = ydim;
    depth = bpp;
    return 0;
}
