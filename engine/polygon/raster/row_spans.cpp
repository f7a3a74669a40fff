// Walks up a polygon's left side and down its right side, sampling each edge in the middle of each row.
#include "engine/polygon/raster/row_spans.h"

#include <algorithm>

#include "engine/base/fixed_point.h"
#include "engine/platform/video_modes.h"

namespace polygon {
namespace {

// Neighbours join one edge at different rows, so any drift in its step opens pinholes between them.
constexpr int kFractionBits = 24;

std::array<int32_t, kMaxScreenHeight> lastx;  // the left side's column in each row
std::array<RowSpan, kMaxScreenHeight> spans;

// Sprites come unclipped, and one beside the eye has corners millions of pixels away; hence 64 bits.
int64_t to_fixed(double columns) {
    constexpr double kFarAway = 0x1p26;
    return static_cast<int64_t>(std::fmin(std::fmax(columns, -kFarAway), kFarAway) * (1 << kFractionBits));
}

class EdgeWalk {
public:
    EdgeWalk(Vec2 from, Vec2 to, int row) {
        const double slope = (to.x - from.x) / (to.y - from.y);
        step_ = to_fixed(slope);
        x_ = to_fixed((row + 0.5 - to.y) * slope + to.x + 0.5);
    }

    int32_t column(int width) const { return static_cast<int32_t>(std::clamp<int64_t>(x_ >> kFractionBits, 0, width)); }
    void up() { x_ -= step_; }
    void down() { x_ += step_; }

private:
    int64_t x_, step_;
};

}  // namespace

std::span<const RowSpan> row_spans(const Convex<Vec2>& corners, int width, int height) {
    const auto row_of = [&](size_t corner) { return std::clamp(to_int32(corners[corner].y), 0, height); };
    size_t top = 0, bottom = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (corners[i].y < corners[top].y) top = i;
        if (corners[i].y > corners[bottom].y) bottom = i;
    }

    int y = row_of(bottom);
    for (size_t i = bottom; i != top; i = corners.after(i)) {
        const int end = row_of(corners.after(i));
        if (end >= y) continue;
        for (EdgeWalk edge(corners[i], corners[corners.after(i)], y - 1); y > end; edge.up())
            lastx[--y] = edge.column(width);
    }

    size_t count = 0;
    for (size_t i = top; i != bottom; i = corners.after(i)) {
        const int end = row_of(corners.after(i));
        if (end <= y) continue;
        for (EdgeWalk edge(corners[i], corners[corners.after(i)], y); y < end; edge.down(), ++y) {
            const int32_t right = edge.column(width);
            if (lastx[y] < right) spans[count++] = {y, lastx[y], right};
        }
    }
    return std::span(spans).first(count);
}

}  // namespace polygon
