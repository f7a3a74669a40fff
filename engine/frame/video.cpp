// Setting the 3D video state, and placing the view window on the screen or on a tile.
#include "engine/frame/video.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"
#include "engine/platform/video.h"
#include "engine/polygon/polyrend.h"
#include "engine/scene/outline.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"

namespace {

constexpr int32_t kOne = 65536;         // in 16.16
constexpr int32_t kTallPixels = 78643;  // 1.2: the art was drawn for 320 x 200 pixels on a 4:3 screen
constexpr int32_t kFourByThreeHeight = 240;
constexpr size_t kMaxTileLevels = 4;

int32_t reciprocal(int32_t value) {
    return divshl(1, value, 32);
}

// The classic renderer takes its row length from ylookup[1].
void set_row_length(int32_t bytes, int rows) {
    for (int row = 0; row <= rows; ++row) ylookup[row] = row * bytes;
}

// ---- The video mode

struct Mode {
    int32_t width, height, depth, fullscreen_and_display;

    bool operator==(const Mode&) const = default;
};

bool set_mode(Mode mode) {
    return setvideomode(mode.width, mode.height, mode.depth, mode.fullscreen_and_display) >= 0;
}

void restart_opengl() {
    polyrend_glreset();
    polyrend_glinit();
}

// After a failed change that has already cost the old window. There is no going on without one.
void restore_mode(Mode previous) {
    if (!set_mode(previous)) {
        wrenkputs("setgamemode: the previous video mode could not be restored\n");
        std::exit(EXIT_FAILURE);
    }
    if (bpp > kPalettedDepth) restart_opengl();
    setbrightness(0, {}, kBrightnessKeepLevel);
}

void measure_screen_shape() {
    widescreen = tallscreen = false;
    if ((xdim == kReferenceWidth && ydim == kReferenceHeight) ||
        (xdim == 2 * kReferenceWidth && ydim == 2 * kReferenceHeight)) {
        pixelaspect = kOne;
        return;
    }
    const auto tallness_against = [](int32_t height) { return muldiv(ydim, kReferenceWidth * kOne, xdim * height); };
    widescreen = tallness_against(kFourByThreeHeight) < kOne;
    tallscreen = tallness_against(kFourByThreeHeight) > kOne;
    pixelaspect = tallscreen ? tallness_against(kReferenceHeight) : kTallPixels;
}

// ---- Drawing into tiles

// One setviewtotile: the tile, and what was being drawn into before.
struct TileLevel {
    int tile;
    Point2 frame_size;  // a tile's columns are the frame's rows

    uint8_t* outer_frame;
    int32_t outer_frame_bytes;
    int32_t outer_rendmode;
    Point2 outer_top_left, outer_bottom_right;
    std::array<int16_t, kMaxScreenColumns> outer_umost, outer_dmost;
};

std::vector<TileLevel> tile_levels;

Point2 frame_size() {
    return tile_levels.empty() ? Point2{xdim, ydim} : tile_levels.back().frame_size;
}

}  // namespace

int setgamemode(int fullscreen_and_display, int width, int height, int depth) {
    const Mode wanted = {width, height, depth, fullscreen_and_display};
    if (qsetmode == kVideoState3d && !videomodereset && wanted == Mode{xdim, ydim, bpp, fullscreen}) return 0;

    const Mode previous = {xres, yres, bpp, fullscreen};
    if (!set_mode(wanted)) {
        // Before the first mode there is no window to put back. `xres` tells, being -1 until then; `bpp` cannot, as
        // the editor sets it before its first mode.
        if (videomodereset && previous.width > 0) restore_mode(previous);
        return -1;
    }

    if (depth > kPalettedDepth) {
        rendmode = kRenderOpenGl;
    } else if (previous.depth != kPalettedDepth) {
        rendmode = kRenderClassic;
    }
    xdim = xres;
    ydim = yres;
    measure_screen_shape();
    set_row_length(bytesperline, ydim);
    setview(0, 0, xdim - 1, ydim - 1);
    if (rendmode == kRenderOpenGl) restart_opengl();
    setbrightness(curbrightness, palette, 0);
    clearallviews(0);

    if (searchx < 0) {
        searchx = halfxdimen;
        searchy = ydimen / 2;
    }
    qsetmode = kVideoState3d;
    return 0;
}

int setrendermode(int mode) {
    rendmode = bpp == kPalettedDepth ? std::clamp(mode, kRenderClassic, kRenderSoftwarePolygons) : kRenderOpenGl;
    return 0;
}

int getrendermode() {
    return rendmode;
}

void setview(int x1, int y1, int x2, int y2) {
    const Point2 last = {std::max(frame_size().x - 1, 0), std::max(frame_size().y - 1, 0)};
    windowx1 = std::clamp(x1, 0, last.x);
    windowy1 = std::clamp(y1, 0, last.y);
    windowx2 = std::clamp(x2, windowx1, last.x);
    windowy2 = std::clamp(y2, windowy1, last.y);

    wx1 = windowx1 << kSubpixelBits;
    wy1 = windowy1 << kSubpixelBits;
    wx2 = (windowx2 + 1) << kSubpixelBits;
    wy2 = (windowy2 + 1) << kSubpixelBits;
    xdimen = windowx2 - windowx1 + 1;
    ydimen = windowy2 - windowy1 + 1;
    halfxdimen = xdimen / 2;
    xdimenrecip = reciprocal(xdimen);

    // A wide screen shows more at the sides instead of less at the top and bottom.
    setaspect(widescreen ? muldiv(xdim, 3 * kOne, 4 * ydim) : kOne, pixelaspect);

    for (int x = 0; x <= last.x; ++x) {
        const bool in_window = x >= windowx1 && x <= windowx2;
        startumost[x] = static_cast<int16_t>(in_window ? windowy1 : 1);
        startdmost[x] = static_cast<int16_t>(in_window ? windowy2 + 1 : 0);
    }
    polyrend_setview();
}

void setaspect(int32_t range, int32_t aspect) {
    viewingrange = range;
    viewingrangerecip = reciprocal(range);
    yxaspect = aspect;
    xyaspect = reciprocal(aspect);
    xdimenscale = muldiv(yxaspect, xdimen, kReferenceWidth);
    xdimscale = muldiv(xyaspect, kReferenceWidth, xdimen);
    // For tall pixels the divisor rounds down to 239, not 240; skies are placed to match.
    ydimenscale = muldiv(yxaspect, ydimen, mulshr(pixelaspect, kReferenceHeight, 16));
}

void setrollangle(int roll) {
    gtang = static_cast<float>(roll * std::numbers::pi / kHalfTurn);
}

bool setviewtotile(int tile, int width, int height) {
    if (tile_levels.size() == kMaxTileLevels || !is_valid_tile(tile) || !waloff[tile]) return false;
    if (width < 1 || width > kMaxScreenHeight || height < 1 || height > kMaxScreenWidth) return false;

    set_tile_size(tile, width, height);
    tile_levels.push_back({tile,
                           {height, width},
                           frameplace,
                           imageSize,
                           rendmode,
                           {windowx1, windowy1},
                           {windowx2, windowy2},
                           startumost,
                           startdmost});
    rendmode = kRenderClassic;
    frameplace = waloff[tile];
    imageSize = width * height;
    offscreenrendering = true;
    setview(0, 0, height - 1, width - 1);
    setaspect(kOne, kOne);
    set_row_length(height, width);
    return true;
}

void setviewback() {
    if (tile_levels.empty()) return;
    const TileLevel level = tile_levels.back();
    tile_levels.pop_back();

    offscreenrendering = !tile_levels.empty();
    rendmode = level.outer_rendmode;
    invalidatetile(level.tile, kAllPalettes, kAllTextures);
    setview(level.outer_top_left.x, level.outer_top_left.y, level.outer_bottom_right.x, level.outer_bottom_right.y);
    startumost = level.outer_umost;
    startdmost = level.outer_dmost;
    frameplace = level.outer_frame;
    imageSize = level.outer_frame_bytes;
    set_row_length(offscreenrendering ? frame_size().x : bytesperline, frame_size().y);
}
