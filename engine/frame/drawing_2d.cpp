// Text, lines, pixels and outlines: through OpenGL when that draws the picture, else into the 8-bit frame.
#include "engine/art/palette.h"
#include "engine/base/fixed_point.h"
#include "engine/classic/classic.h"
#include "engine/frame/drawing.h"
#include "engine/polygon/drawing.h"
#include "engine/scene/view.h"

namespace {

struct Extent {
    int64_t from, to;  // a line's two ends along one axis
    int64_t length;    // to - from, before any clipping
};

// Moves the ends of a line to within low .. high along one axis. False when it lies wholly outside.
bool clip_axis(Extent& along, Extent& across, int32_t low, int32_t high) {
    const bool forward = along.length >= 0;
    if ((forward ? along.from : along.to) >= high || (forward ? along.to : along.from) < low) return false;
    for (const auto end : {&Extent::from, &Extent::to}) {
        const int64_t clipped = std::clamp<int64_t>(along.*end, low, high);
        across.*end += safe_divide((clipped - along.*end) * across.length, along.length);
        along.*end = clipped;
    }
    return true;
}

}  // namespace

void printext256(int x, int y, int colour, int background, std::string_view text, int font) {
    if (polyrend_printext256(x, y, colour, background, text, font) == 0) return;
    classic::draw_text({x, y}, colour, background, text, text_font(font));
}

void drawline256(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    Extent x{x1, x2, int64_t{x2} - x1};
    Extent y{y1, y2, int64_t{y2} - y1};
    if (!clip_axis(x, y, wx1, wx2) || !clip_axis(y, x, wy1, wy2)) return;

    const Point2 from{static_cast<int32_t>(x.from), static_cast<int32_t>(y.from)};
    const Point2 to{static_cast<int32_t>(x.to), static_cast<int32_t>(y.to)};
    colour = palookup[0][colour];
    if (polyrend_drawline256(from.x, from.y, to.x, to.y, colour) == 0) return;
    classic::draw_line({from, to, x.length, y.length}, colour);
}

void plotpixel(int x, int y, uint8_t colour) {
    if (polyrend_plotpixel(x, y, colour) == 0) return;
    if (uint8_t* const pixel = classic::frame_pixel(x, y)) *pixel = colour;
}

uint8_t getpixel(int x, int y) {
    if (rendmode == kRenderOpenGl && qsetmode == kVideoState3d) return 0;
    const uint8_t* const pixel = classic::frame_pixel(x, y);
    return pixel ? *pixel : 0;
}

void fillpolygon(const Outline& outline, const OutlineTexture& texture) {
    if (outline.size() > kMaxOutlinePoints) return;
    rendmode == kRenderOpenGl ? polyrend_fillpolygon(outline, texture) : classic::fill_outline(outline, texture);
}
