// Screen sprites: a tile scaled and turned into a quadrilateral, clipped, and filled column by column.
#include "engine/base/buffers.h"
#include "engine/classic/classic.h"
#include "engine/classic/columns.h"
#include "engine/classic/materials.h"
#include "engine/platform/program.h"

namespace classic {

namespace {

constexpr int32_t kOne = 1 << 16;      // everything here is 16.16
constexpr int32_t kStretch = 78643;    // 1.2
constexpr int32_t kUnstretch = 54613;  // 1 / 1.2

// What widths are multiplied by, and its reciprocal.
struct WidthFactor {
    int32_t forward, inverse;
};

// The two factors must stay reciprocal: corners_of widens the outline by `forward`, and
// map_texture undoes that with `inverse`. If only one changed, the picture would no longer fill
// its outline.
WidthFactor width_factor(const ScreenSprite& picture) {
    switch (width_correction(picture)) {
        case WidthCorrection::PixelAspect: return {xyaspect, yxaspect};
        case WidthCorrection::Stretch: return {kStretch, kUnstretch};
        case WidthCorrection::None: break;
    }
    return {kOne, kOne};
}

// A quadrilateral has eight corners at most once clipped to a rectangle; there is room for one that has wrapped.
struct Polygon {
    // Clipping along one axis adds at most two points per edge, so four corners become at most 8
    // points after the first pass and 16 after the second. A third pass could overrun the array.
    std::array<Point2, 16> points;
    int count = 0;

    Point2 after(int index) const { return points[index + 1 == count ? 0 : index + 1]; }
};

// Clockwise from the tile's top-left corner.
Polygon corners_of(const ScreenSprite& picture) {
    // Both values already contain the zoom, so they are screen pixels per texel rather than plain
    // ratios.
    const int32_t cos = mulshr(picture.z, cosine(picture.a), kSineShift);
    const int32_t sin = mulshr(picture.z, sine(picture.a), kSineShift);
    const int32_t widen = width_factor(picture).forward;
    // Only the x result is widened, after the turn. The correction therefore stretches along the
    // screen's width, whatever the tile's angle.
    const auto texels = [&](int32_t across, int32_t down) {
        return Point2{across * mulshr(cos, widen, 16) - down * mulshr(sin, widen, 16), across * sin + down * cos};
    };
    const TileAnchor anchor = tile_anchor(picture);
    // Subtracting the turned and scaled anchor puts that texel exactly on (sx, sy) at every angle
    // and zoom.
    const Point2 first = Point2{picture.sx, picture.sy} - texels(anchor.x, anchor.y);
    const int32_t width = tilesizx[picture.picnum];
    const int32_t height = tilesizy[picture.picnum];
    return {{first, first + texels(width, 0), first + texels(width, height), first + texels(0, height)}, 4};
}

// The part of a polygon within pixels first .. last along one axis.
Polygon clipped(const Polygon& polygon, int32_t Point2::*axis, int32_t first, int32_t last) {
    const int32_t low = first * kOne;
    // The bound is the far side of the last pixel: pixels 10 to 19 keep the positions from 10.0 to
    // 20.0.
    const int32_t high = (last + 1) * kOne;
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Point2 from = polygon.points[i];
        const Point2 to = polygon.after(i);
        const int32_t entry = std::clamp(from.*axis, low, high);
        const int32_t exit = std::clamp(to.*axis, low, high);
        const auto at = [&](int32_t position) {
            // The products need 64 bits. An edge with no extent along the axis has a `length` of
            // 0, but `gone` is 0 too, since such an edge only gets here when it lies within the
            // bounds.
            const int64_t gone = int64_t{position} - from.*axis;
            const int64_t length = int64_t{to.*axis} - from.*axis;
            return Point2{static_cast<int32_t>(from.x + safe_divide((int64_t{to.x} - from.x) * gone, length)),
                          static_cast<int32_t>(from.y + safe_divide((int64_t{to.y} - from.y) * gone, length))};
        };
        if (std::max(from.*axis, to.*axis) < low || std::min(from.*axis, to.*axis) > high) continue;
        // The end is added only if clamping moved it; otherwise the next edge starts with the same
        // point. With bounds 10 and 20, an edge from 5 to 25 adds 10 and 20, while one from 15 to
        // 18 adds just 15.
        kept.points[kept.count++] = at(entry);
        if (exit != to.*axis) kept.points[kept.count++] = at(exit);
    }
    return kept;
}

// A sprite is dropped even when it starts part of the way into the rectangle's last pixel.
bool misses_rectangle(const Polygon& corners, const ScreenSprite& picture) {
    const auto all = [&](auto test) { return std::all_of(&corners.points[0], &corners.points[4], test); };
    // Each test needs all four corners beyond the same side. A tile lying diagonally off a corner
    // of the rectangle can pass, and is then caught by the point count after clipping.
    return all([&](Point2 p) { return p.x < picture.cx1 * kOne; }) ||
           all([&](Point2 p) { return p.x > picture.cx2 * kOne; }) ||
           all([&](Point2 p) { return p.y < picture.cy1 * kOne; }) ||
           all([&](Point2 p) { return p.y > picture.cy2 * kOne; });
}

// Writes an edge's row at the right side of each column that it leaves to the right.
void write_edge_rows_at_right_of_columns(Line& line, Point2 left, Point2 right, Columns limits) {
    // An edge from x 2.5 to 5.25 covers columns 2 to 4, whose right sides it crosses. One that
    // runs leftward, or stays within a column, gives no columns, so the division below never meets
    // a zero width.
    const Columns columns = limits.within({left.x >> 16, (right.x >> 16) - 1});
    if (columns.empty()) return;
    const int64_t slope = ((int64_t{right.y} - left.y) << 16) / (int64_t{right.x} - left.x);
    // The row is sampled 1/65536 short of the column's right side, the same point that map_texture
    // uses for texels.
    const int64_t first = left.y + (((int64_t{columns.first + 1} * kOne - 1 - left.x) * slope) >> 16);
    qinterpolatedown16short(&line[columns.first], columns.count(), static_cast<int32_t>(first),
                            static_cast<int32_t>(slope));
}

// Fills `uplc` and `dplc`, by screen column, and returns the columns filled.
Columns trace_outline(const Polygon& polygon, Columns limits) {
    // Starting inverted lets the first corner replace both ends.
    Columns columns{INT32_MAX, INT32_MIN};
    for (int i = 0; i < polygon.count; ++i) {
        const Point2 from = polygon.points[i];
        // Each edge is offered in both directions, and at most one is accepted. In a clockwise
        // outline the upper edges run rightward and fill `uplc`, and the lower ones run leftward
        // and fill `dplc`.
        write_edge_rows_at_right_of_columns(uplc, from, polygon.after(i), limits);
        write_edge_rows_at_right_of_columns(dplc, polygon.after(i), from, limits);
        columns = {std::min(columns.first, from.x >> 16), std::max(columns.last, (from.x >> 16) - 1)};
    }
    return columns.within(limits);
}

// From screen pixels back to texels. A pixel shows the texel under its bottom-right corner.
struct Mapping {
    Point2 per_column, per_row;
    Point2 first;  // at row 0 of the first column
    int first_column;

    Point2 at(int x, int y) const {
        // Columns count from the first one drawn, but rows count from row 0 of the screen, not
        // from the top of the sprite.
        const int columns = x - first_column;
        return first + Point2{per_column.x * columns + per_row.x * y, per_column.y * columns + per_row.y * y};
    }
};

Mapping map_texture(const ScreenSprite& picture, Point2 corner, int first_column) {
    // This is 2^32 / z, the reciprocal zoom in 16.16: a zoom of 131072 (2.0) gives 32768, half a
    // texel per pixel.
    const int32_t texels_per_pixel = divshl(1, picture.z, 32);
    const int32_t cos = mulshr(cosine(picture.a), texels_per_pixel, kSineShift);
    const int32_t sin = mulshr(sine(picture.a), texels_per_pixel, kSineShift);
    const int32_t narrow = width_factor(picture).inverse;
    // These steps are the inverse of the turn in corners_of. Only the step per column is narrowed,
    // because only x was widened.
    Mapping map{.per_column = {mulshr(cos, narrow, 16), mulshr(-sin, narrow, 16)},
                .per_row = {sin, cos},
                .first_column = first_column};

    // `corner` is the tile's unclipped corner, so clipping at the rectangle does not shift the
    // texture.
    const Point2 from_corner = Point2{(first_column + 1) * kOne - 1, kOne - 1} - corner;
    map.first = {dmulshr(from_corner.x, map.per_column.x, from_corner.y, map.per_row.x, 16),
                 dmulshr(from_corner.x, map.per_column.y, from_corner.y, map.per_row.y, 16)};
    if (picture.has(kScreenFlipY)) {
        map.per_column.y = -map.per_column.y;
        map.per_row.y = -map.per_row.y;
        // Mirrors v within the tile: with 64 rows, v = 0 becomes 64 * 65536 - 1, which lies in
        // texel row 63. The steps change sign to match.
        map.first.y = tilesizy[picture.picnum] * kOne - 1 - map.first.y;
    }
    return map;
}

Ink set_up_drawer(const ScreenSprite& picture, ByteSpan texels, const Mapping& map) {
    aim_drawers();
    const uint8_t* const shade =
        palookup[existing_palette(picture.dapalnum)] + kPaletteColours * clamp_shade(picture.dashade);
    const SpriteTexture texture{texels, tilesizy[picture.picnum], shade, map.per_row.x, map.per_row.y};
    // Translucency is tested first, so it wins when the opaque flag is set as well. The ink
    // returned has to match the drawer set up here, as fill_columns draws with it.
    if (picture.has(kScreenTranslucent)) {
        tsetupspritevline(texture);
        return see_through_ink(true, picture.has(kScreenReverseBlend));
    }
    const bool opaque = picture.has(kScreenOpaque);
    opaque ? setupspritevline(texture) : msetupspritevline(texture);
    return opaque ? Ink::Opaque : Ink::Masked;
}

// Draws each run of columns that have the same rows as one block.
void fill_columns(const ScreenSprite& picture, Ink ink, const Mapping& map, Columns columns) {
    const auto rows_at = [&](int x) {
        // The rows' bottom is exclusive, hence `cy2 + 1`.
        const Rows rows = Rows{uplc[x], dplc[x]}.within({picture.cy1, picture.cy2 + 1});
        return picture.has(kScreenIgnoreView) ? rows : rows.within({startumost[x], startdmost[x]});
    };
    for (int x = columns.first, width = 0; x <= columns.last; x += width) {
        const Rows rows = rows_at(x);
        // The width is also the loop's step, so it is settled before the test for empty rows; a
        // run without rows is then skipped whole.
        width = 1;
        while (x + width <= columns.last && rows_at(x + width) == rows) ++width;
        if (rows.empty()) continue;
        const Point2 texel = map.at(x, rows.top);
        draw_sprite_columns(ink, {frame_pixel(x, rows.top), rows.bottom - rows.top, texel.x, texel.y}, width,
                            map.per_column.x, map.per_column.y);
        for (int column = 0; column < width; ++column) faketimerhandler();
    }
}

}  // namespace

void draw_screen_sprite(ScreenSprite picture) {
    // Later steps index the column arrays and the frame by these bounds, so they are cut to the
    // frame first.
    picture.cx1 = std::max(picture.cx1, 0);
    picture.cy1 = std::max(picture.cy1, 0);
    picture.cx2 = std::min(picture.cx2, frame_size().x - 1);
    picture.cy2 = std::min(picture.cy2, frame_size().y - 1);
    if (picture.cx1 > picture.cx2 || picture.cy1 > picture.cy2) return;
    picture = scaled_to_screen(picture);

    const Polygon corners = corners_of(picture);
    if (misses_rectangle(corners, picture)) return;
    const Polygon outline =
        clipped(clipped(corners, &Point2::x, picture.cx1, picture.cx2), &Point2::y, picture.cy1, picture.cy2);
    // Fewer than three points enclose no area.
    if (outline.count < 3) return;
    const Columns columns = trace_outline(outline, {picture.cx1, picture.cx2});

    const ByteSpan texels = use_tile(picture.picnum);
    if (texels.empty()) return;
    const Mapping map = map_texture(picture, corners.points[0], columns.first);
    // set_up_drawer is an argument, so it has finished before fill_columns draws its first block.
    fill_columns(picture, set_up_drawer(picture, texels, map), map, columns);
}

}  // namespace classic
