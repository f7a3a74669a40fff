// Prepares a polygon for the software modes, and draws it in the flat one.
#include "engine/polygon/raster/software_fill.h"

#include <algorithm>
#include <utility>

#include "engine/art/palette.h"
#include "engine/base/fixed_point.h"
#include "engine/platform/video.h"
#include "engine/polygon/raster/textured_spans.h"
#include "engine/polygon/scene/projection.h"
#include "engine/scene/view.h"

namespace polygon {
namespace {

constexpr uint8_t kOutlineColour = 31;

const uint8_t* shade_row(int pal, int shade) {
    return palookup[pal] + ptrdiff_t{kPaletteColours} * std::clamp(shade, 0, numpalookups - 1);
}

// ---- A mirror pass is flipped here, one polygon at a time

Convex<Vec2> outline_of(const PlacedPolygon& shape) {
    Convex<Vec2> corners;
    for (const auto& corner : shape.corners) corners.push_back(corner.place);
    if (polyview.mirrored()) {
        std::reverse(corners.begin(), corners.end());
        for (Vec2& corner : corners) corner.x = polyview.width - corner.x;
    }
    return corners;
}

Mapping mapping_of(const PlacedPolygon& shape) {
    Mapping mapping = shape.pixel_mapping();
    if (!polyview.mirrored()) return mapping;
    for (Gradient* gradient : {&mapping.d, &mapping.u, &mapping.v}) {
        gradient->at_origin += polyview.width * gradient->per_column;
        gradient->per_column = -gradient->per_column;
    }
    return mapping;
}

// ---- Flat mode

// A line along one axis.
struct Extent {
    float from, to;
    float length;    // before any clipping
    int32_t limit;   // the window's size
    int32_t stride;  // bytes of the frame to a pixel
};

// False when the line lies wholly outside the window.
bool clip_axis(Extent& along, Extent& across) {
    const auto limit = static_cast<float>(along.limit);
    if (std::min(along.from, along.to) >= limit || std::max(along.from, along.to) < 0) return false;
    for (const auto end : {&Extent::from, &Extent::to}) {
        const float inside = std::clamp(along.*end, 0.0f, limit);
        if (inside != along.*end) across.*end += (inside - along.*end) * across.length / along.length;
        along.*end = inside;
    }
    return true;
}

void draw_line(Extent major, Extent minor) {
    constexpr int32_t kOne = 1 << 16;
    if (major.to < major.from) {
        std::swap(major.from, major.to);
        std::swap(minor.from, minor.to);
    }
    const int32_t step = to_int32(minor.length / major.length * kOne + 0.5);
    int32_t across = to_int32(minor.from * kOne) + kOne / 2;
    const int32_t end = std::min(to_int32(major.to + 0.5), major.limit);
    for (int32_t along = std::max(to_int32(major.from + 0.5), 0); along < end; ++along, across += step) {
        if (across >= 0 && across / kOne < minor.limit)
            polyview.frame[along * major.stride + across / kOne * minor.stride] = kOutlineColour;
    }
}

void draw_edge(Vec2 from, Vec2 to) {
    const auto extent = [](double start, double end, int32_t limit, int32_t stride) {
        const auto first = static_cast<float>(start), last = static_cast<float>(end);
        return Extent{first, last, last - first, limit, stride};
    };
    Extent x = extent(from.x, to.x, polyview.width, 1), y = extent(from.y, to.y, polyview.height, bytesperline);
    if ((x.length == 0 && y.length == 0) || !clip_axis(x, y) || !clip_axis(y, x)) return;
    std::abs(x.length) > std::abs(y.length) ? draw_line(x, y) : draw_line(y, x);
}

}  // namespace

void fill_in_software(const PlacedPolygon& shape, const Material& material, const uint8_t* pixels) {
    const Convex<Vec2> corners = outline_of(shape);
    const std::span<const RowSpan> rows = row_spans(corners, polyview.width, polyview.height);
    if (rendmode == kRenderSoftwarePolygons) {
        fill_textured(rows, mapping_of(shape), material, {pixels, shade_row(material.pal, material.shade)});
        return;
    }

    // The colour is the tile's first pixel. For most sprites and screen pictures that is the transparent index, so
    // this mode shows them as boxes of that colour inside their outlines, as it is meant to.
    const uint8_t colour = shade_row(0, material.shade)[pixels[0]];
    for (const RowSpan& row : rows)
        std::fill_n(polyview.frame + ylookup[row.y] + row.left, row.right - row.left, colour);
    if (material.blend == Blend::Opaque) return;
    for (size_t i = 0; i < corners.size(); ++i) draw_edge(corners[corners.after(i)], corners[i]);
}

}  // namespace polygon
