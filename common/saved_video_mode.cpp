// Setting the saved 3D mode, or the default one in its place.
#include "common/saved_video_mode.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"

namespace {

// A free window size is accepted by the platform up to the largest screen, whatever the desktop; the list's windowed
// sizes are those that fit in the desktop's usable area.
void fit_window_on_desktop(int32_t& width, int32_t& height, int32_t depth) {
    getvalidmodes();
    int32_t widest = 0, tallest = 0;
    for (int index = 0; index < validmodecnt; ++index) {
        const validmodeentry& mode = validmode[index];
        if (mode.fullscreen || mode.depth != depth) continue;
        widest = std::max(widest, mode.width);
        tallest = std::max(tallest, mode.height);
    }
    if (widest == 0) return;  // no window of that depth: the mode will be refused
    width = std::min(width, widest);
    height = std::min(height, tallest);
}

}  // namespace

int set_saved_video_mode(int32_t& fullscreen_word, int32_t& width, int32_t& height, int32_t& depth) {
    if (!fullscreen_flag(fullscreen_word)) fit_window_on_desktop(width, height, depth);
    if (setgamemode(fullscreen_word, width, height, depth) < 0) {
        wrenkprintf("The video mode %d x %d, %d-bit%s cannot be set here; trying %d x %d, %d-bit windowed.\n", width,
                    height, depth, fullscreen_flag(fullscreen_word) ? " fullscreen" : "", kDefaultVideoWidth,
                    kDefaultVideoHeight, kPalettedDepth);
        fullscreen_word = 0;
        width = kDefaultVideoWidth;
        height = kDefaultVideoHeight;
        depth = kPalettedDepth;
        if (setgamemode(fullscreen_word, width, height, depth) < 0) return -1;
    }
    fullscreen_word = fullscreen;
    width = xdim;
    height = ydim;
    depth = bpp;
    return 0;
}
