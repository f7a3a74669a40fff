// The 2D video mode, its two windows, and drawing straight into the 8-bit frame.
#include "editor/overhead/screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/art/brightness.h"
#include "engine/base/fixed_point.h"
#include "engine/platform/system.h"
#include "engine/platform/video.h"
#include "engine/scene/view.h"

// Sets the 2D video mode and draws lines, circles, pixels and text straight into its 8-bit frame.
// The selected window is held in ydim16 and ytop16: drawing counts rows from ytop16, and all but
// text is cut off at window_rows, which is 0 without a frame. One earlier window is remembered, so
// a temporary selection must be restored before the next is made. Lines and circles share
// drawlinepat, which stays as a caller leaves it.
int32_t ydim16 = 0, ytop16 = 0;
int32_t halfxdim16 = 0, midydim16 = 0;
uint32_t drawlinepat = kSolidLine;

namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 480;
constexpr int kCameraRow = 200;  // on a screen of the least height
constexpr int32_t kSquarePixels = 65536;

constexpr int32_t kNothingSaved = -1;
int32_t bakydim16 = kNothingSaved, bakytop16 = kNothingSaved;

void save_window_and_select(int top, int height) {
    bakydim16 = ydim16;
    bakytop16 = ytop16;
    ydim16 = height;
    ytop16 = top;
}

// The window may have been chosen for a taller screen than the 3D mode's.
int window_rows() {
    // A window of 144 rows starting at row 456 has only 24 on a screen of 480. The result is
    // negative when the window starts below the screen, which callers treat as empty.
    return frameplace ? std::min(ydim16, yres - ytop16) : 0;
}

uint8_t* screen_row(int row) {
    return frameplace + ptrdiff_t{row} * bytesperline;
}

bool pattern_shows(int pixel_number) {
    return (drawlinepat >> (pixel_number & 31)) & 1;
}

struct Line {
    Point2 from, to;
};

// Moves the ends along the line until their `cut` coordinate is within 0..last. None when nothing is left.
std::optional<Line> clip_axis(Line line, int32_t Point2::*cut, int32_t Point2::*other, int32_t last) {
    if (std::max(line.from.*cut, line.to.*cut) < 0 || std::min(line.from.*cut, line.to.*cut) > last)
        return std::nullopt;
    // 64 bits, because the product of two coordinate differences can exceed 32.
    const int64_t run = int64_t{line.to.*cut} - line.from.*cut, rise = int64_t{line.to.*other} - line.from.*other;
    for (Point2* end : {&line.from, &line.to}) {
        const int32_t within = std::clamp(end->*cut, 0, last);
        // The other coordinate is moved first, as it needs the old `cut` value. From (-10, 0) to
        // (10, 20), the first end is moved by 10 * 20 / 20 and becomes (0, 10). When run is 0,
        // both ends have passed the test above, so the dividend is 0 as well.
        end->*other += static_cast<int32_t>(safe_divide((int64_t{within} - end->*cut) * rise, run));
        end->*cut = within;
    }
    return line;
}

// One pixel for each step along the major axis; the steps are offsets in the frame.
struct Axis {
    int extent;
    ptrdiff_t step;
};

// The minor extent must not exceed the major one, since there is at most one minor step per pixel.
// The added ones count pixels instead of gaps: extents 3 and 1 give four pixels, two in each row.
// The last minor step comes after the last pixel and draws nothing.
void step_along(uint8_t* pixel, Axis major, Axis minor, uint8_t colour) {
    ptrdiff_t offset = 0;
    for (int n = 0, error = 0; n <= major.extent; ++n, offset += major.step) {
        if (pattern_shows(n)) pixel[offset] = colour;
        error += minor.extent + 1;
        if (error > major.extent) {
            error -= major.extent + 1;
            offset += minor.step;
        }
    }
}

}  // namespace

int qsetmodeany(int width, int height) {
    width = std::max(width, kLeastWidth);
    height = std::max(height, kLeastHeight);
    const int32_t mode = (width << 16) + height;
    // Asking for the mode already in force returns at once, without clearing the screen.
    if (mode == qsetmode) return 0;
    if (const int result = setvideomode(width, height, kPalettedDepth, fullscreen); result < 0) return result;

    setbrightness(0, {}, kBrightnessKeepLevel);
    xdim = xres;
    ydim = yres;
    pixelaspect = kSquarePixels;
    setvgapalette();

    halfxdim16 = xres / 2;
    // Scales the row with the screen: 200 of 480 rows becomes 400 of 960.
    midydim16 = yres * kCameraRow / kLeastHeight;
    // No restore is needed here, because select_map_area below forgets the remembered window.
    setstatusbarviewport16();
    fill_rows(0, kStatusBarHeight, kDarkGrey);
    select_map_area();
    clear2dscreen();
    qsetmode = mode;
    return 0;
}

void setstatusbarviewport16() {
    save_window_and_select(yres - kStatusBarHeight, kStatusBarHeight);
}

void setoverheadviewport16() {
    save_window_and_select(0, yres - kStatusBarHeight);
}

void restoreviewport16() {
    if (bakydim16 == kNothingSaved) return debugprintf("restoreviewport16: no viewport saved\n");
    ydim16 = std::exchange(bakydim16, kNothingSaved);
    ytop16 = std::exchange(bakytop16, kNothingSaved);
}

void select_map_area() {
    setoverheadviewport16();
    // Forgets the window that the call above has just remembered, so a stray restore is logged and
    // changes nothing.
    bakydim16 = bakytop16 = kNothingSaved;
}

void drawline16(int x1, int y1, int x2, int y2, int colour) {
    // With no rows the last row would be -1, and std::clamp needs its upper bound not to be below
    // the lower.
    if (window_rows() <= 0) return;
    std::optional<Line> line = clip_axis({{x1, y1}, {x2, y2}}, &Point2::x, &Point2::y, xres - 1);
    if (line) line = clip_axis(*line, &Point2::y, &Point2::x, window_rows() - 1);
    if (!line) return;

    auto [from, to] = *line;
    const int width = std::abs(to.x - from.x), height = std::abs(to.y - from.y);
    const bool steep = height > width;
    // Lines run rightwards, or downwards when steep, so the pattern falls on the same pixels
    // whichever end is given first. It is counted from the clipped end.
    if (steep ? to.y < from.y : to.x < from.x) std::swap(from, to);
    const Axis across = {width, to.x < from.x ? -1 : 1}, down = {height, to.y < from.y ? -bytesperline : bytesperline};
    step_along(screen_row(ytop16 + from.y) + from.x, steep ? down : across, steep ? across : down,
               static_cast<uint8_t>(colour));
}

// Walks one eighth of the circle and mirrors each step into eight pixels; `error` tells when `far`
// has to shrink. Radius 2 draws the offsets (0, 2) and (1, 2) with their mirrors, then stops
// because `far` has dropped to 1.
void drawcircle16(int x, int y, int radius, int colour) {
    const Point2 centre = {x, y};
    int near = 0, far = std::abs(radius);
    for (int error = 1 - far; near <= far; ++near) {
        if (pattern_shows(near)) {
            for (const Point2 offset : {Point2{near, far}, {far, near}, {-near, far}, {-far, near}}) {
                draw_pixel(centre + offset, colour);
                draw_pixel(centre - offset, colour);
            }
        }
        if (error >= 0) error -= 2 * --far;
        error += 2 * near + 3;
    }
}

void draw_rectangle(Point2 corner, Point2 opposite, int colour) {
    for (const int y : {corner.y, opposite.y}) drawline16(corner.x, y, opposite.x, y, colour);
    for (const int x : {corner.x, opposite.x}) drawline16(x, corner.y, x, opposite.y, colour);
}

void draw_pixel(Point2 place, int colour) {
    if (place.x >= 0 && place.x < xres && place.y >= 0 && place.y < window_rows())
        screen_row(ytop16 + place.y)[place.x] = static_cast<uint8_t>(colour);
}

void fill_rows(int first, int count, int colour) {
    for (int row = std::max(first, 0); row < std::min(first + count, window_rows()); ++row)
        std::fill_n(screen_row(ytop16 + row), xres, colour);
}

void printext16(int x, int y, int colour, int background, std::string_view text, int font) {
    if (!frameplace) return;
    const textfontdesc& face = text_font(font);
    // Only the low 16 bits count, read as signed, so -1 and 65535 both mean no background.
    const bool has_background = static_cast<int16_t>(background) >= 0;
    const int top = ytop16 + y;
    const int right = std::min<int>(x + face.cell_width * std::ssize(text), xres);

    for (int row = std::max(top, 0); row < std::min(top + face.cell_height, yres); ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            // Columns left of the screen are skipped, not shifted: with x at -10 and cells 8 wide,
            // column 0 shows column 2 of the second character.
            const int cell = (column - x) / face.cell_width, within = (column - x) % face.cell_width;
            const bool inked = face.inked(text[cell], within, row - top);
            if (inked || has_background) screen_row(row)[column] = static_cast<uint8_t>(inked ? colour : background);
        }
    }
}

void clear2dscreen() {
    // Works on screen rows whatever window is selected, and stops above the status bar. The
    // maximum covers a frame shorter than the bar.
    if (frameplace) std::fill(screen_row(0), screen_row(std::max(yres - kStatusBarHeight, 0)), kBlack);
}
