// Untextured drawing into the frame: single pixels, text and lines.
#include <cstdlib>

#include "engine/classic/classic.h"
#include "engine/classic/columns.h"

namespace classic {

namespace {

constexpr int32_t kPixel = 1 << kSubpixelBits;

// Calls plot(along, across) for one pixel at each step along the line's longer axis. The points have that axis first.
// The pixel at the line's start is drawn and the one at its end is not, so that joined lines do not overlap.
template <class Plot>
void walk_line(Point2 from, Point2 to, int64_t length, int64_t drift, Plot plot) {
    if (length < 0) {
        std::swap(from, to);
        from.x += kPixel;
        to.x += kPixel;
    }
    const int64_t step = drift * kPixel / length;
    int64_t across = from.y + ((((kPixel / 2 - 1 - from.x) & (kPixel - 1)) * step) >> kSubpixelBits);
    const int32_t end = (to.x + kPixel / 2) >> kSubpixelBits;
    for (int32_t along = (from.x + kPixel / 2) >> kSubpixelBits; along < end; ++along, across += step)
        plot(along, static_cast<int32_t>(across >> kSubpixelBits));
}

}  // namespace

Point2 frame_size() {
    if (!frameplace) return {0, 0};
    return offscreenrendering ? Point2{windowx2 + 1, windowy2 + 1} : Point2{xres, yres};
}

uint8_t* frame_pixel(int x, int y) {
    const Point2 size = frame_size();
    return x >= 0 && x < size.x && y >= 0 && y < size.y ? frameplace + ylookup[y] + x : nullptr;
}

void draw_text(Point2 corner, int colour, int background, std::string_view text, const textfontdesc& font) {
    const bool opaque = static_cast<int16_t>(background) >= 0;
    const Point2 size = frame_size();
    const Rows rows = Rows{corner.y, corner.y + font.cell_height}.within({0, size.y});
    for (const char character : text) {
        const Columns columns = Columns{corner.x, corner.x + font.cell_width - 1}.within({0, size.x - 1});
        for (int y = rows.top; y < rows.bottom; ++y) {
            uint8_t* const row = frameplace + ylookup[y];
            for (int x = columns.first; x <= columns.last; ++x) {
                const bool inked = font.inked(character, x - corner.x, y - corner.y);
                if (inked || opaque) row[x] = static_cast<uint8_t>(inked ? colour : background);
            }
        }
        corner.x += font.cell_width;
    }
}

void draw_line(const ClippedLine& line, uint8_t colour) {
    const auto plot = [colour](int x, int y) {
        uint8_t* const pixel = frame_pixel(x, y);
        if (pixel && y >= startumost[x] && y < startdmost[x]) *pixel = colour;
    };
    if (std::abs(line.dx) < std::abs(line.dy)) {
        walk_line({line.from.y, line.from.x}, {line.to.y, line.to.x}, line.dy, line.dx,
                  [&](int y, int x) { plot(x, y); });
    } else if (line.dx != 0) {
        walk_line(line.from, line.to, line.dx, line.dy, plot);
    }
}

}  // namespace classic
