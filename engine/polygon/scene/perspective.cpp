// The view's constants, and the projection of walls and other upright surfaces.
#include "engine/polygon/scene/perspective.h"

#include "engine/polygon/polyrend.h"
#include "engine/scene/view.h"
#include "engine/world/sectors.h"

// Turns the engine's view settings into the constants in `polyview`, and uses them to project
// upright surfaces and to trace pixels back to rays. set_polygon_view() has to run first whenever
// the view changes, because the other functions read what it stored. A wall goes through
// project_wall(), which cuts it at the near depth and drops back faces; the result then yields
// gradients for texturing and, for a given sector, the ceiling and floor lines.
PolygonView polyview;
float gtang;

namespace polygon {
namespace {

constexpr double kFogPerVisibility = 0.0000384;
constexpr double kLeastRoll = 0.001;  // a smaller sine counts as none, which keeps the view on the fast path

void set_direction(PolygonView& view) {
    constexpr double kSineToViewUnits = 1 / (kViewUnit * (1 << kSineShift));
    view.gcosang = cosglobalang * kSineToViewUnits;
    view.gsinang = singlobalang * kSineToViewUnits;
    view.gcosang2 = view.gcosang * viewingrange / kFixedOne;
    view.gsinang2 = view.gsinang * viewingrange / kFixedOne;
}

// The classic renderer slides the horizon; here the view really pitches, by the angle that moves it as far.
void set_tilt(PolygonView& view) {
    const double rise = view.ghoriz - globalhoriz;
    // With `ghalfx` 160 and a rise of 120 the hypotenuse is 200, so the sine is 0.6 and the cosine
    // 0.8. In tilt() a point on the level horizon then gets down -96 and ahead 128, which lands it
    // 120 rows higher, at `globalhoriz`.
    view.gshang = rise / std::sqrt(rise * rise + view.ghalfx * view.ghalfx);
    view.gchang = std::sqrt(1 - view.gshang * view.gshang);

    view.gctang = std::cos(static_cast<double>(gtang));
    view.gstang = std::sin(static_cast<double>(gtang));
    if (std::abs(view.gstang) < kLeastRoll) {
        view.gstang = 0;
        // Keeping the sign leaves a view rolled by half a turn upside down.
        view.gctang = view.gctang > 0 ? 1 : -1;
    }
    if (inpreparemirror) view.gstang = -view.gstang;
}

Heights heights_at(int sectnum, Vec2 point) {
    return getzsofslope(sectnum, to_int32(point.x), to_int32(point.y));
}

}  // namespace

void set_polygon_view() {
    PolygonView& view = polyview;
    view.frame = frameoffset;
    view.width = xdimen;
    view.height = ydimen;
    view.ghalfx = halfxdimen;
    view.ghoriz = ydimen >> 1;
    view.grhalfxdown10 = 1 / (kGlDepthDivisor * view.ghalfx);
    view.grhalfxdown10x = inpreparemirror ? -view.grhalfxdown10 : view.grhalfxdown10;

    view.gyxscale = xdimenscale / (2 * kFixedOne);
    view.gxyaspect = 1.25 * xyaspect * viewingrange / (kFixedOne * kFixedOne);
    view.gviewxrange = xdimen * (viewingrange / kFixedOne) / 512;
    view.gvisibility = static_cast<float>(globalvisibility) * view.gxyaspect * kFogPerVisibility;
    set_direction(view);
    // Reads `ghalfx` and `ghoriz`, so it must follow their assignment above.
    set_tilt(view);
}

Gradient reach_along(Vec2 axis) {
    const PolygonView& view = polyview;
    const Vec2 forward = Vec2{view.gcosang, view.gsinang} * kViewUnit;
    const double at_unit_depth = kViewUnit * view.gviewxrange;
    const double per_column = dot(axis, forward.turned_right()) * at_unit_depth / view.ghalfx;
    const double straight_ahead = dot(axis, forward) * at_unit_depth * kFixedOne / viewingrange;
    return {per_column, 0, straight_ahead - per_column * view.ghalfx};
}

// Undoes tilt() in reverse order, first the roll and then the pitch. The ray is not divided by its
// forward part, which can be zero or negative under a steep pitch.
Ray ray_through(Vec2 pixel) {
    const PolygonView& view = polyview;
    const Vec2 rolled = pixel - Vec2{view.ghalfx, view.ghoriz};
    const double right = rolled.x * view.gctang + rolled.y * view.gstang;
    const double down = rolled.y * view.gctang - rolled.x * view.gstang;
    return {{right, down * view.gchang + view.ghalfx * view.gshang}, view.ghalfx * view.gchang - down * view.gshang};
}

Gradient Upright::nearness() const {
    return gradient_across(start.x, start.scale, end.x, end.scale) * polyview.gxyaspect;
}

// The fraction along the surface is not linear on the screen, but its product with the scale is.
// Dividing this by nearness() gives the fraction back.
Gradient Upright::progress() const {
    return gradient_across(start.x, start.t * start.scale, end.x, end.t * end.scale) * polyview.gxyaspect;
}

std::optional<Upright> project_upright(Vec2 start, Vec2 end) {
    const Vec2 from = to_view(start), to = to_view(end);
    if (from.y < kNearDepth && to.y < kNearDepth) return std::nullopt;

    const auto end_at = [&](Vec2 seen, double t) {
        if (seen.y < kNearDepth) {
            // One formula serves both ends, since t always runs from `from` to `to`: depths of 0
            // and 4 times the near depth give 0.25. The divisor is not zero, because the other end
            // lies at or beyond the near depth.
            t = (kNearDepth - from.y) / (to.y - from.y);
            seen = {between(from.x, to.x, t), kNearDepth};
        }
        return Upright::End{column_of(seen), row_scale(seen.y), t};
    };
    return Upright{end_at(from, 0), end_at(to, 1)};
}

std::optional<WallInView> project_wall(const wallrec& edge) {
    const std::optional<Upright> seen = project_upright(offset_of(edge.xy()), offset_of(wall_end(edge)));
    if (!seen || !seen->faces_eye()) return std::nullopt;
    const Vec2 from = to_vec2(edge.xy()), to = to_vec2(wall_end(edge));
    // Cuts the wall on the map at the same fractions as on the screen, so that opening_of()
    // samples heights where the visible part really ends.
    return WallInView{*seen, between(from, to, seen->start.t), between(from, to, seen->end.t)};
}

Opening WallInView::opening_of(int sectnum) const {
    const Heights first = heights_at(sectnum, start_point), last = heights_at(sectnum, end_point);
    return {line_at(first.ceiling, last.ceiling), line_at(first.floor, last.floor)};
}

}  // namespace polygon
