// The drawers of tiles that repeat both ways: horizontal spans, and the columns of sloped planes.
#include <algorithm>

#include "engine/base/maths.h"
#include "engine/classic/drawers.h"
#include "engine/classic/pixel_rules.h"

using namespace classic;

namespace {

// Turns (u, v) into a texel index; for one point, or for four in Lanes.
class Addressing {
public:
    Addressing() = default;

    // A log of 0 would mean a shift by 32, so it is the masks that make such a coordinate count for nothing.
    explicit Addressing(const RepeatingTile& tile)
        : u_shift_(std::min(32 - tile.log_width - tile.log_height, 31)),
          v_shift_(std::min(32 - tile.log_height, 31)),
          u_mask_(((1u << tile.log_width) - 1) << tile.log_height),
          v_mask_((1u << tile.log_height) - 1) {}

    template <class T>
    T operator()(T u, T v) const {
        // Each coordinate spans the tile once in 32 bits, so overflow makes it repeat. For a 64 by
        // 64 tile the shifts are 20 and 26; u and v both at 0x80000000 give 2048 + 32 = texel
        // 2080.
        return ((u >> u_shift_) & u_mask_) | ((v >> v_shift_) & v_mask_);
    }

    uint32_t highest() const { return u_mask_ | v_mask_; }

private:
    int u_shift_ = 0, v_shift_ = 0;
    uint32_t u_mask_ = 0, v_mask_ = 0;
};

// The setup functions fill this single context and the drawers read it. Horizontal and slope
// drawers share the tile, so the latest setup call decides it for both.
struct SpanContext {
    ByteSpan texels;
    Addressing addressing;
    const uint8_t* ghlinepal = nullptr;  // hlineasm4's shade table
    TexturePoint step{};                 // hlineasm4's step
    int32_t gpinc = 0;                   // slopevlin's step through the frame

    // Compares the largest index the masks can produce, 4095 for a 64 by 64 tile, with the texels
    // present. The answer goes to with_fetch.
    bool within_tile() const { return addressing.highest() < texels.size(); }
};
SpanContext context;

// The span and addressing are taken by value: writes through a `uint8_t` pointer may alias other
// objects, but not these locals.
template <class Fetch, class Plot>
void draw_span(const Span span, const Addressing index_of, const Fetch fetch, const Plot plot) {
    Lanes u = ramp(span.start.u, span.step.u);
    Lanes v = ramp(span.start.v, span.step.v);
    uint8_t* pixel = span.first;
    int left = span.count;
    for (; left >= kLanes; left -= kLanes, pixel += kLanes) {
        const Lanes index = index_of(u, v);
#pragma GCC unroll 4
        for (int lane = 0; lane < kLanes; ++lane) plot(pixel[lane], fetch(index[lane]), span.shade);
        // Every lane moves on by a whole group, since the lanes already lie one step apart.
        u += span.step.u * kLanes;
        v += span.step.v * kLanes;
    }
    // Fewer than `kLanes` pixels remain. Indices are computed for all lanes, but only the first
    // `left` are fetched.
    const Lanes index = index_of(u, v);
    for (int lane = 0; lane < left; ++lane) plot(pixel[lane], fetch(index[lane]), span.shade);
}

template <class Plot>
void draw_span(const Span& span) {
    with_fetch(context.texels, context.within_tile(),
               [&](auto fetch) { draw_span(span, context.addressing, fetch, Plot{}); });
}

template <class Fetch>
void draw_slope_column(const SlopeColumn column, const Addressing index_of, const Fetch fetch, const int32_t pitch) {
    uint8_t* pixel = column.first;
    int32_t nearness = column.nearness;
    // Pixels advance by `pitch` while shades are read backward from the last row's entry, so the
    // pitch must lead upward, as grouscan's does.
    for (int i = 0; i < column.count; ++i, pixel += pitch, nearness += column.nearness_step) {
        const uint32_t distance = krecip(nearness >> 6);
        const uint32_t u = column.origin.u + column.direction.u * distance;
        const uint32_t v = column.origin.v + column.direction.v * distance;
        *pixel = column.shades[-i][fetch(index_of(u, v))];
    }
}

}  // namespace

void sethlinesizes(const RepeatingTile& tile) {
    context.texels = tile.texels;
    context.addressing = Addressing(tile);
}

void msethlineshift(const RepeatingTile& tile) {
    sethlinesizes(tile);
}

void tsethlineshift(const RepeatingTile& tile) {
    sethlinesizes(tile);
}

void setpalookupaddress(const uint8_t* lookup) {
    context.ghlinepal = lookup;
}

void setuphlineasm4(TexturePoint step) {
    context.step = step;
}

void hlineasm4(int count, int shade_row, TexturePoint at, uint8_t* last) {
    // Must precede the next line, where a count of 0 would wrap the unsigned `back` to 4294967295.
    if (count <= 0) return;
    const uint32_t back = count - 1;
    // `at` and `last` describe the rightmost pixel. For 5 pixels, drawing starts 4 steps and 4
    // bytes back, then runs left to right.
    const TexturePoint start{at.u - context.step.u * back, at.v - context.step.v * back};
    draw_span<Opaque>({last - back, count, start, context.step, context.ghlinepal + shade_row * kPaletteColours});
}

void mhline(const Span& span) {
    draw_span<Masked>(span);
}

void thline(const Span& span) {
    draw_span<Blended>(span);
}

void stretchhline(uint32_t u, int count, uint32_t step, const uint8_t* source, uint8_t* end) {
    // Writes four pixels per count from right to left. `end` is one past the last pixel, and `u`
    // belongs to the rightmost one: a count of 3 fills the 12 bytes before `end`.
    for (int left = 4 * count; left > 0; --left, u -= step) *--end = source[u >> 16];
}

void setupslopevlin(const RepeatingTile& tile, int32_t pixel_step) {
    sethlinesizes(tile);
    context.gpinc = pixel_step;
}

void slopevlin(const SlopeColumn& column) {
    with_fetch(context.texels, context.within_tile(),
               [&](auto fetch) { draw_slope_column(column, context.addressing, fetch, context.gpinc); });
}
