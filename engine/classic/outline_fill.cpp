// Fills an outline with a tile. On each row, the edges that run up the screen start spans and those that run down end
// them, which takes care of holes and bays.
#include <vector>

#include "engine/classic/classic.h"
#include "engine/classic/columns.h"
#include "engine/classic/materials.h"
#include "engine/platform/program.h"

namespace classic {

namespace {

// The columns at which edges cross one row.
struct Crossings {
    std::vector<int32_t> starts, ends;
};

void add_edge(std::vector<Crossings>& by_row, OutlinePoint from, OutlinePoint to, Rows limits) {
    // The direction is remembered before the ends are swapped, since it alone decides whether the
    // edge starts or ends spans.
    const bool upward = to.y < from.y;
    if (upward) std::swap(from, to);
    const int32_t first_row = from.y >> kSubpixelBits;
    // The row of the lower end is left out, so edges that meet there do not both count it. An edge
    // within a single row yields nothing, which also keeps the division below from dividing by
    // zero.
    const Rows rows = limits.within({first_row, to.y >> kSubpixelBits});
    if (rows.empty()) return;

    // An edge is sampled at the bottom of each row.
    const int64_t step = ((int64_t{to.x} - from.x) << kSubpixelBits) / (int64_t{to.y} - from.y);
    // The subpixels from the upper end down to the last line of its row: 0 when the end is already
    // on that line.
    const int32_t to_row_bottom = ~from.y & ((1 << kSubpixelBits) - 1);
    // The last term skips the rows cut off above `limits`. An edge that moves 3 columns over 2
    // rows has a step of one and a half columns.
    int64_t x = from.x + ((to_row_bottom * step) >> kSubpixelBits) + (rows.top - first_row) * step;
    for (int y = rows.top; y < rows.bottom; ++y, x += step) {
        // The limit is one past the window because ends are exclusive. Two edges left of the
        // window both land on windowx1, which makes an empty span.
        const auto column = static_cast<int32_t>(std::clamp<int64_t>(x >> kSubpixelBits, windowx1, windowx2 + 1));
        (upward ? by_row[y].starts : by_row[y].ends).push_back(column);
    }
}

Ink set_up_drawer(const OutlineTexture& texture) {
    aim_drawers();
    const bool reversed = texture.fill == OutlineFill::TranslucentReversed;
    const Ink ink = texture.fill == OutlineFill::Opaque
                        ? Ink::Opaque
                        : see_through_ink(texture.fill != OutlineFill::Masked, reversed);
    // Only the texels come from the tile; the repeat sizes are the outline's own.
    set_span_tile(ink, {repeating_tile(texture.picnum).texels, texture.log_width, texture.log_height});
    if (ink == Ink::Opaque) {
        setpalookupaddress(use_palette(texture.pal));
        setuphlineasm4({static_cast<uint32_t>(texture.u_per_column), static_cast<uint32_t>(texture.v_per_column)});
    }
    return ink;
}

TexturePoint texel_at(const OutlineTexture& texture, int x, int y) {
    // Left of the centre this wraps around as an unsigned number, and the sums below wrap with it.
    // With xdim 640, column 319 gives 0 and column 320 gives 1.
    const uint32_t right = x + 1 - (xdim >> 1);
    const uint32_t down = y + 1 - (ydim >> 1);
    return {texture.origin_u + right * texture.u_per_column + down * mulshr(texture.u_per_row, xyaspect, 16),
            -texture.origin_v + right * texture.v_per_column - down * mulshr(texture.v_per_row, xyaspect, 16)};
}

void draw_span(const OutlineTexture& texture, Ink ink, int y, Columns columns) {
    if (columns.empty()) return;
    uint8_t* const row = frameplace + ylookup[y];
    if (ink == Ink::Opaque)
        return hlineasm4(columns.count(), texture.shade, texel_at(texture, columns.last, y), row + columns.last);
    // As with floors in the 3D view, a see-through span stops one pixel short.
    draw_see_through_span(
        ink, {.first = row + columns.first,
              .count = columns.count() - 1,
              .start = texel_at(texture, columns.first, y),
              .step = {static_cast<uint32_t>(texture.u_per_column), static_cast<uint32_t>(texture.v_per_column)},
              .shade = palookup[texture.pal] + kPaletteColours * texture.shade});
}

}  // namespace

void fill_outline(const Outline& outline, const OutlineTexture& texture) {
    static std::vector<Crossings> by_row;  // empty between calls, but keeping its memory
    by_row.resize(std::max<size_t>(by_row.size(), frame_size().y));

    // Starts inside out, so an outline without points leaves no rows to draw.
    Rows rows{INT32_MAX, INT32_MIN};
    for (const OutlinePoint& point : outline)
        rows = {std::min(rows.top, point.y >> kSubpixelBits), std::max(rows.bottom, point.y >> kSubpixelBits)};
    // Also keeps every row within by_row, which add_edge indexes without a check.
    rows = rows.within({windowy1, windowy2 + 1}).within({0, frame_size().y});
    for (const OutlinePoint& point : outline) add_edge(by_row, point, outline[point.next], rows);

    const Ink ink = set_up_drawer(texture);
    for (int y = rows.top; y < rows.bottom; ++y) {
        auto& [starts, ends] = by_row[y];
        // Edges arrive in outline order, so both lists are sorted before the nth start is paired
        // with the nth end. A shape over columns 10 to 59 with a hole over 20 to 39 has starts 10,
        // 40 and ends 20, 60, giving spans 10 to 19 and 40 to 59.
        std::sort(starts.begin(), starts.end());
        std::sort(ends.begin(), ends.end());
        for (size_t i = 0; i < std::min(starts.size(), ends.size()); ++i)
            draw_span(texture, ink, y, {starts[i], ends[i] - 1});
        // The lists outlive the call, so crossings left here would show up in the next outline.
        starts.clear();
        ends.clear();
    }
    faketimerhandler();
}

}  // namespace classic
