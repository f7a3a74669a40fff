// Painting on a canvas, and the noise that weathers it.
#include "tools/sampledata/kit/canvas.h"

#include <cmath>

namespace sampledata {
namespace {

// The extra 2 in the size makes up for rounding the corner down and cutting the size to a whole
// number. With both spots at x 3.5 and a margin of 1.5, the box covers columns 2 to 6.
Rect box_around(Spot a, Spot b, float margin) {
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - margin));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - margin));
    return {left, top, static_cast<int>(std::abs(a.x - b.x) + 2 * margin) + 2,
            static_cast<int>(std::abs(a.y - b.y) + 2 * margin) + 2};
}

float distance_to(Spot spot, int x, int y) {
    const float across = x + 0.5f - spot.x, down = y + 0.5f - spot.y;
    return std::sqrt(across * across + down * down);
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(width * height, Pixel{background, 1}) {}

void Canvas::plot(int x, int y, Colour colour, float opacity) {
    // Dropping zero opacity here also keeps the division by the new cover below from being 0 / 0
    // on a clear pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || opacity <= 0) return;
    Pixel& pixel = at(x, y);
    opacity = saturate(opacity);
    pixel.cover = opacity + pixel.cover * (1 - opacity);
    // The share of the new colour is measured against the combined cover, so a clear pixel takes
    // it whole. Half opacity over half cover gives cover 0.75 and a share of two thirds.
    pixel.colour = mix(pixel.colour, colour, opacity / pixel.cover);
}

void Canvas::fill(Rect area, Colour colour, float opacity) {
    each(area, [&](int x, int y, Pixel&) { plot(x, y, colour, opacity); });
}

void Canvas::gradient(Rect area, Colour top, Colour bottom) {
    // Sampled at row centres: four rows mix at 0.125, 0.375, 0.625 and 0.875.
    each(area, [&](int, int y, Pixel& pixel) { pixel = {mix(top, bottom, (y - area.y + 0.5f) / area.height), 1}; });
}

void Canvas::erase(Rect area) {
    each(area, [](int, int, Pixel& pixel) { pixel = {}; });
}

void Canvas::light(Rect area, float factor) {
    each(area, [&](int, int, Pixel& pixel) { pixel.colour = pixel.colour * factor; });
}

void Canvas::bevel(Rect area, float strength, int depth) {
    for (int step = 0; step < depth; ++step) {
        const auto [x, y, width, height] = area.inset(step);
        light({x, y, width, 1}, 1 + strength);
        // The side strips leave out the top and bottom rows, so that corners are not lit twice in
        // one step.
        light({x, y + 1, 1, height - 2}, 1 + strength / 2);
        light({x + width - 1, y + 1, 1, height - 2}, 1 - strength * 0.7f);
        light({x, y + height - 1, width, 1}, 1 - strength);
    }
}

void Canvas::line(Spot from, Spot to, float thickness, Colour colour) {
    const float across = to.x - from.x, down = to.y - from.y;
    // The lower limit avoids dividing by zero when both ends coincide. `along` is then 0 and the
    // line becomes a round dot, which is how disc() draws.
    const float length_squared = std::max(across * across + down * down, 1e-6f);
    each(box_around(from, to, thickness / 2 + 1), [&](int x, int y, Pixel&) {
        const float along = saturate(((x + 0.5f - from.x) * across + (y + 0.5f - from.y) * down) / length_squared);
        const Spot nearest{from.x + along * across, from.y + along * down};
        // Opacity falls from 1 to 0 over one pixel around the edge: at thickness 4 it is 1 at
        // distance 1.5, a half at 2 and 0 at 2.5.
        plot(x, y, colour, thickness / 2 + 0.5f - distance_to(nearest, x, y));
    });
}

void Canvas::disc(Spot centre, float radius, Colour colour) {
    line(centre, centre, 2 * radius, colour);
}

void Canvas::ring(Spot centre, float radius, float thickness, Colour colour) {
    each(box_around(centre, centre, radius + thickness), [&](int x, int y, Pixel&) {
        plot(x, y, colour, thickness / 2 + 0.5f - std::abs(distance_to(centre, x, y) - radius));
    });
}

void Canvas::glow(Spot centre, float radius, Colour colour) {
    each(box_around(centre, centre, radius), [&](int x, int y, Pixel& pixel) {
        const float nearness = saturate(1 - distance_to(centre, x, y) / radius);
        pixel.colour = pixel.colour + colour * (nearness * nearness);
    });
}

void Canvas::outline(Colour colour) {
    // The rim goes on a second canvas, because rim pixels painted here during the scan would count
    // as solid and grow rims of their own. Pasting the picture last keeps the rim behind it.
    Canvas rimmed(width_, height_);
    each(bounds(), [&](int x, int y, Pixel& pixel) {
        if (!pixel.solid()) return;
        rimmed.fill({x - 1, y, 3, 1}, colour);
        rimmed.fill({x, y - 1, 1, 3}, colour);
    });
    rimmed.paste(*this, 0, 0);
    *this = rimmed;
}

void Canvas::paste(const Canvas& source, int left, int top) {
    each({left, top, source.width(), source.height()}, [&](int x, int y, Pixel&) {
        const Pixel& pixel = source.at(x - left, y - top);
        plot(x, y, pixel.colour, pixel.cover);
    });
}

Canvas Canvas::cut(Rect area) const {
    Canvas piece(area.width, area.height);
    // A negative offset moves the area's corner to (0, 0). Parts of the area beyond this canvas
    // stay clear.
    piece.paste(*this, -area.x, -area.y);
    return piece;
}

Rect Canvas::solid_bounds() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!at(x, y).solid()) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // `right` is still -1 when no solid pixel was met.
    return right < 0 ? Rect{0, 0, 1, 1} : Rect{left, top, right - left + 1, bottom - top + 1};
}

float speckle(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates and seeds give repeatable values too.
    uint32_t hash = x * 0x9e3779b1u + y * 0x7feb352du + seed * 0x846ca68bu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    return static_cast<float>((hash ^ hash >> 16) & 0xffff) / 0xffff;
}

float noise(float x, float y, Period period, int seed) {
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    // The second remainder brings negative indexes into range: -1 with a count of 4 becomes 3.
    const auto wrap = [](int index, int count) { return (index % count + count) % count; };
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    const auto ease = [](float part) { return part * part * (3 - 2 * part); };
    const auto along_row = [&](int line) {
        const float left = speckle(wrap(column, period.across), line, seed),
                    right = speckle(wrap(column + 1, period.across), line, seed);
        return left + (right - left) * ease(x - column);
    };
    const float upper = along_row(wrap(row, period.down)), lower = along_row(wrap(row + 1, period.down));
    return upper + (lower - upper) * ease(y - row);
}

float clouds(float x, float y, Period period, int seed) {
    float sum = 0.5f;
    // Coordinates and period grow together, so each octave still repeats over the original period.
    // The sum can stray slightly outside 0 to 1, from -0.0625 to 1.0625 at the extremes.
    for (int scale = 1; scale <= 8; scale *= 2)
        sum += (noise(x * scale, y * scale, {period.across * scale, period.down * scale}, seed + scale) - 0.5f) * 0.6f /
               scale;
    return sum;
}

}  // namespace sampledata
