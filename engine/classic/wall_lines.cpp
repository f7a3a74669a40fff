// The rows at which a ceiling or floor meets a wall. The edge is straight on the screen, so it is clipped to the top
// and bottom of the window in the world and then interpolated between its two projected ends.
#include <cstdlib>

#include "engine/base/buffers.h"
#include "engine/classic/walls.h"
#include "engine/scene/surface.h"

namespace classic {

namespace {

constexpr int kHeightShift = 7;  // heights here are in 1/128 z unit, from the eye

struct EdgeEnd {
    int32_t column, depth, height;
};

// The top or the bottom of the window, as a plane through the eye.
struct WindowEdge {
    int32_t start_height, end_height;  // at the wall's two ends
    int16_t row;

    WindowEdge(const Projection& where, int32_t edge_row) : row(static_cast<int16_t>(edge_row)) {
        const int32_t slope = (edge_row - globalhoriz) * xdimscale;  // height per unit of depth
        start_height = mulshr(slope, where.yb1, 20);
        end_height = mulshr(slope, where.yb2, 20);
    }
};

void fill(Line& line, Columns columns, int16_t row) {
    if (!columns.empty()) std::fill_n(&line[columns.first], columns.count(), row);
}

EdgeEnd crossing(const EdgeEnd& start, const EdgeEnd& end, const WindowEdge& edge) {
    const int32_t closing = (edge.end_height - edge.start_height) + (start.height - end.height);
    const int32_t fraction = divshl(start.height - edge.start_height, closing, 30);
    const int32_t depth = start.depth + mulshr(end.depth - start.depth, fraction, 30);
    return {start.column + muldiv(mulshr(end.depth, fraction, 30), end.column - start.column, depth), depth,
            start.height + mulshr(end.height - start.height, fraction, 30)};
}

// Rounding can put a crossing outside the wall, so only the wall's own columns are written.
void interpolate(Line& line, Columns wall_columns, const EdgeEnd& start, const EdgeEnd& end) {
    const Columns columns = wall_columns.within({start.column, end.column});
    if (!columns.empty()) {
        const int32_t first = muldiv(start.height, xdimenscale, start.depth);
        const int32_t last = muldiv(end.height, xdimenscale, end.depth);
        const int32_t step = safe_divide((last - first) << 4, end.column - start.column + 1);
        const int32_t row = (globalhoriz << 16) + (first << 4) + (columns.first - start.column) * step;
        qinterpolatedown16short(&line[columns.first], columns.count(), row, step);
    }
    for (const int32_t x : {start.column, end.column}) {
        if (wall_columns.contains(x)) line[x] = static_cast<int16_t>(std::clamp<int32_t>(line[x], 0, ydimen));
    }
}

unsigned write_wall_rows_clipped_to_window(Line& line, const Projection& where, int32_t start_height,
                                           int32_t end_height) {
    const WindowEdge top(where, 0);
    const WindowEdge bottom(where, ydimen);
    const unsigned outside =
        (start_height < top.start_height ? kStartAbove : 0) | (end_height < top.end_height ? kEndAbove : 0) |
        (start_height > bottom.start_height ? kStartBelow : 0) | (end_height > bottom.end_height ? kEndBelow : 0);

    const Columns columns = where.columns();
    if ((outside & kAllAbove) == kAllAbove || (outside & kAllBelow) == kAllBelow) {
        fill(line, columns, (outside & kAllAbove) == kAllAbove ? top.row : bottom.row);
        return outside;
    }

    const EdgeEnd start{where.xb1, where.yb1, start_height};
    const EdgeEnd end{where.xb2, where.yb2, end_height};
    EdgeEnd visible_start = start;
    EdgeEnd visible_end = end;
    // A steep edge may cross both the top and the bottom, so each crossing is found from the uncut ends.
    const auto clip = [&](const WindowEdge& edge, bool start_outside, bool end_outside) {
        if (!start_outside && !end_outside) return;
        const EdgeEnd cut = crossing(start, end, edge);
        if (start_outside) {
            if (cut.column <= columns.last) visible_start = cut;
            fill(line, columns.within({columns.first, cut.column}), edge.row);
        } else {
            if (cut.column >= columns.first) visible_end = cut;
            if (cut.column < columns.last) fill(line, columns.within({cut.column + 1, columns.last}), edge.row);
        }
    };
    clip(top, outside & kStartAbove, outside & kEndAbove);
    clip(bottom, outside & kStartBelow, outside & kEndBelow);
    interpolate(line, columns, visible_start, visible_end);
    return outside;
}

// How far along a wall, in 28 bits of fraction, a ray from the eye meets it.
int32_t fraction_along(const wallrec& edge, Point2 ray) {
    const Point2 start = from_eye(edge.xy());
    const Point2 along = wall_vector(edge);
    const int32_t offset = cross(ray, start);
    const int32_t length = cross(along, ray);
    return std::abs(int64_t{offset >> 3}) < std::abs(int64_t{length}) ? divshl(offset, length, 28) : offset;
}

}  // namespace

unsigned owallmost(Line& line, const Projection& where, int32_t z) {
    return write_wall_rows_clipped_to_window(line, where, z << kHeightShift, z << kHeightShift);
}

unsigned wallmost(Line& line, int scan, int sectnum, Plane plane) {
    const Projection& where = scan_projection[scan];
    const Surface surface = surface_of(sector[sectnum], plane);
    const int hinge_wall = sector[sectnum].wallptr;
    if (!surface.has(kPlaneSloped) || thewall[scan] == hinge_wall)
        return owallmost(line, where, surface.z - globalposz);

    const wallrec& edge = wall[thewall[scan]];
    const Point2 along = wall_vector(edge);
    const Point2 from_hinge = edge.xy() - wall[hinge_wall].xy();
    const Point2 hinge = wall_vector(wall[hinge_wall]);
    const int32_t steepness = mulshr(surface.heinum, krecip(ksqrt(length_squared(hinge))), 15);
    const auto height_toward = [&](Point2 ray) {
        const int32_t fraction = fraction_along(edge, ray);
        const int32_t x = (from_hinge.x << 8) + mulshr(fraction, along.x, 20);
        const int32_t y = (from_hinge.y << 8) + mulshr(fraction, along.y, 20);
        return ((surface.z - globalposz) << kHeightShift) +
               dmulshr(x, -hinge.y * steepness, y, hinge.x * steepness, 24);
    };

    // Where the window cuts the wall short, the height is taken along the window's side.
    const Point2 left_side{cosglobalang + sinviewingrangeglobalang, singlobalang - cosviewingrangeglobalang};
    const Point2 right_side{cosglobalang - sinviewingrangeglobalang, singlobalang + cosviewingrangeglobalang};
    return write_wall_rows_clipped_to_window(
        line, where, height_toward(where.xb1 == 0 ? left_side : from_eye(edge.xy())),
        height_toward(where.xb2 == xdimen - 1 ? right_side : from_eye(wall_end(edge))));
}

}  // namespace classic
