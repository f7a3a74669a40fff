// Floor sprites: level rectangles, clipped to the view as polygons and filled by rows as floors are.
#include <cstdlib>
#include <utility>

#include "engine/base/buffers.h"
#include "engine/classic/row_spans.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/sprites.h"
#include "engine/classic/view_tables.h"
#include "engine/platform/program.h"

namespace classic {

namespace {

// Corners here are in a view space of 1/16 map unit: x to the right, y ahead.
using Quad = std::array<Point2, 4>;

// A quad cut by four planes has eight corners at most, but arithmetic that has wrapped can double them at each cut.
struct Polygon {
    std::array<Point2, 64> points;
    int count = 0;

    int after(int index) const { return index + 1 == count ? 0 : index + 1; }
};

Quad corners_of(const VisibleSprite& seen) {
    const spriterec& entry = seen.entry;
    const Point2 offset = from_eye(entry.xy());
    const Point2 centre{dmulshr(cosglobalang, offset.y, -singlobalang, offset.x, 10),
                        dmulshr(cosglobalang, offset.x, singlobalang, offset.y, 10)};
    const int32_t cos = cosine(entry.ang - globalang);
    const int32_t sin = sine(entry.ang - globalang);

    const int32_t left = ((seen.size.x >> 1) + seen.flipped_offset().x) * entry.xrepeat;
    const int32_t top = ((seen.size.y >> 1) + seen.flipped_offset().y) * entry.yrepeat;
    const int32_t width = seen.size.x * entry.xrepeat;
    const int32_t height = seen.size.y * entry.yrepeat;
    const Point2 first = centre + Point2{dmulshr(sin, top, -cos, left, 12), dmulshr(sin, left, cos, top, 12)};
    const Point2 across{mulshr(cos, width, 12), -mulshr(sin, width, 12)};
    const Point2 down{-mulshr(sin, height, 12), -mulshr(cos, height, 12)};
    return {first, first + across, first + across + down, first + down};
}

// ---- The outline on the screen

// Keeps the part where `keep` times side_of(point) is not negative.
template <class SideOf>
bool cut(Polygon& polygon, int keep, SideOf side_of) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Point2 from = polygon.points[i];
        const Point2 to = polygon.points[polygon.after(i)];
        const int32_t from_side = side_of(from);
        const int32_t to_side = side_of(to);
        if (keep > 0 ? from_side >= 0 : from_side <= 0) kept.points[kept.count++] = from;
        if ((from_side ^ to_side) >= 0) continue;
        const int32_t fraction = divshl(from_side, from_side - to_side, 30);
        kept.points[kept.count++] =
            from + Point2{mulshr(fraction, to.x - from.x, 30), mulshr(fraction, to.y - from.y, 30)};
    }
    polygon = kept;
    return polygon.count >= 3;
}

// The visible part in 16.16 window pixels, clockwise; none when there is none.
std::optional<Polygon> project(Quad corners, int32_t height) {
    if (height < 0) std::swap(corners[1], corners[3]);  // from below it winds the other way
    Polygon polygon;
    for (const Point2 corner : corners)
        polygon.points[polygon.count++] = {corner.x, mulshr(corner.y, viewingrange, 16)};

    const int32_t drop = height * halfxdimen;
    const bool visible = cut(polygon, +1, [](Point2 p) { return p.x + p.y; }) &&
                         cut(polygon, -1, [](Point2 p) { return p.x - p.y; }) &&
                         cut(polygon, +1, [drop](Point2 p) { return drop + p.y * globalhoriz; }) &&
                         cut(polygon, -1, [drop](Point2 p) { return drop + p.y * (globalhoriz - ydimen); });
    if (!visible) return std::nullopt;

    const int32_t half_width = xdimen << 15;
    for (Point2& point : std::span(polygon.points.data(), polygon.count)) {
        point = {std::clamp(muldiv(point.x, half_width, point.y) + half_width, 0, xdimen << 16),
                 std::clamp(muldiv(height, half_width, point.y) + (globalhoriz << 16), 0, ydimen << 16)};
    }
    return polygon;
}

int32_t round_up(int32_t position) {
    return (position + 0xffff) >> 16;
}

// Writes the rows of an edge into the columns that it passes, unless it runs from right to left.
void write_edge_rows_at_whole_columns(Line& line, Point2 left, Point2 right) {
    const int32_t first = round_up(left.x);
    const int32_t step = divshl(right.y - left.y, right.x - left.x, 16);
    qinterpolatedown16short(&line[first], round_up(right.x) - first, left.y + mulshr((first << 16) - left.x, step, 16),
                            step);
}

// Fills `uwall` and `dwall`. The last of the columns returned is the first that the polygon no longer covers.
Columns trace_outline(const Polygon& polygon) {
    int leftmost = 0;
    int rightmost = 0;
    for (int i = 1; i < polygon.count; ++i) {
        if (polygon.points[i].x < polygon.points[leftmost].x) leftmost = i;
        if (polygon.points[i].x > polygon.points[rightmost].x) rightmost = i;
    }
    for (int i = leftmost; i != rightmost; i = polygon.after(i))
        write_edge_rows_at_whole_columns(uwall, polygon.points[i], polygon.points[polygon.after(i)]);
    for (int i = rightmost; i != leftmost; i = polygon.after(i))
        write_edge_rows_at_whole_columns(dwall, polygon.points[polygon.after(i)], polygon.points[i]);

    const Columns columns{round_up(polygon.points[leftmost].x), round_up(polygon.points[rightmost].x)};
    for (int x = columns.first; x <= std::min(columns.last, xdimen - 1); ++x) {
        const Rows rows = window_rows(x).within({uwall[x], dwall[x]});
        uwall[x] = static_cast<int16_t>(rows.top);
        dwall[x] = static_cast<int16_t>(rows.bottom);
    }
    return columns;
}

bool wall_hides(const VisibleSprite& seen, int scan) {
    if (seen.depth <= scan_projection[scan].nearest()) return false;
    if (seen.depth > scan_projection[scan].farthest()) return true;
    const wallrec& edge = wall[thewall[scan]];
    const int32_t side = cross(wall_vector(edge), seen.entry.xy() - edge.xy());
    return side < 0 || (side == 0 && edge.nextsector == seen.entry.sectnum);
}

// ---- The texture

// One texture coordinate on the screen: origin + (at_left_edge + step * column) * the row's distance.
struct Mapping {
    int32_t origin, at_left_edge, step;

    uint32_t at(int column, int32_t distance) const {
        return static_cast<int32_t>(((int64_t{step} * column + at_left_edge) * distance) >> 14) + origin;
    }
    uint32_t step_at(int32_t distance) const { return mulshr(step, distance, 14); }
};

// The gradient of a coordinate that goes once round the tile along a side; none when that side is too short.
std::optional<Point2> gradient_along(Point2 side) {
    const int32_t length_squared = dmulshr(side.x, side.x, side.y, side.y, 8);
    if (std::max(std::abs(int64_t{side.x}), std::abs(int64_t{side.y})) >> 13 >= length_squared) return std::nullopt;
    return Point2{divshl(side.x, length_squared, 18), divshl(side.y, length_squared, 18)};
}

Mapping map_coordinate(Point2 gradient, Point2 corner) {
    const int32_t step = mulshr(gradient.x, viewingrange, 16);
    return {.origin = -dmulshr(gradient.y, corner.y << 12, gradient.x, corner.x << 12, 6),
            .at_left_edge = (gradient.y - step) * halfxdimen,
            .step = step};
}

struct FloorTexture {
    Mapping u, v;
    int log_width;
    int32_t height;
    Shading shading;
    Ink ink;
};

std::optional<FloorTexture> map_texture(const VisibleSprite& seen, const Quad& corners, int32_t height) {
    const bool flipped = seen.has(kSpriteFlipX);
    const Point2 origin = corners[flipped ? 1 : 0];
    std::optional<Point2> u = gradient_along(corners[flipped ? 0 : 1] - origin);
    const std::optional<Point2> v = gradient_along(corners[flipped ? 2 : 3] - origin);
    if (!u || !v) return std::nullopt;

    // An odd width is rounded up and only part of the coordinate's range used. An odd height is cut short instead.
    int log_width = tile_width_log2(seen.tile);
    if (1 << log_width != seen.size.x) {
        ++log_width;
        u = Point2{mulshr(u->x, seen.size.x, log_width), mulshr(u->y, seen.size.x, log_width)};
    }
    return FloorTexture{.u = map_coordinate(*u, origin),
                        .v = map_coordinate(*v, origin),
                        .log_width = log_width,
                        .height = mulshr(height << 12, viewingrangerecip, 16),
                        .shading = seen.shading(mulshr(globalhisibility, viewingrange, 16)),
                        .ink = seen.ink};
}

void ceilspritehline(const FloorTexture& texture, int row, Columns columns) {
    const int32_t distance = mulshr(texture.height, horizlookup(row), 20);
    draw_see_through_span(texture.ink,
                          {.first = window_pixel(columns.first, row),
                           .count = columns.count(),
                           .start = {texture.u.at(columns.first, distance), texture.v.at(columns.first, distance)},
                           .step = {texture.u.step_at(distance), texture.v.step_at(distance)},
                           .shade = texture.shading.table(distance < 0 ? -distance : distance, 28)});
}

void ceilspritescan(const FloorTexture& texture, Columns columns) {
    const auto rows_at = [](int x) { return Rows{uwall[x], dwall[x]}; };
    for_each_row_span(columns, rows_at, [&](int row, Columns span) { ceilspritehline(texture, row, span); });
    faketimerhandler();
}

}  // namespace

bool draw_floor_sprite(const VisibleSprite& seen) {
    const bool from_below = globalposz > seen.entry.z;
    if (seen.has(kSpriteOneSided) && from_below != seen.has(kSpriteFlipY)) return false;
    const int32_t height = muldiv(seen.entry.z - globalposz, yxaspect, 320 << 8);
    if (height == 0) return false;

    const Quad corners = corners_of(seen);
    const std::optional<FloorTexture> texture = map_texture(seen, corners, height);
    const std::optional<Polygon> outline = texture ? project(corners, height) : std::nullopt;
    if (!outline) return false;

    const Columns columns = trace_outline(*outline);
    const bool visible = clip_by_snapshots(columns, [&](const Snapshot& snapshot, Columns shared) {
        return wall_hides(seen, snapshot.scan) ? shared : kNoColumns;
    });
    if (!visible) return false;
    if (cursor_within(columns, BottomRow::Included)) pick_sprite(seen);

    const ByteSpan texels = use_tile(seen.tile);
    if (texels.empty()) return false;
    set_span_tile(seen.ink, {texels, texture->log_width, tile_height_log2(seen.tile)});
    ceilspritescan(*texture, {columns.first, columns.last - 1});
    return true;
}

}  // namespace classic
