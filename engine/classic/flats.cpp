// Level ceilings and floors.
#include <cstdlib>
#include <utility>

#include "engine/classic/materials.h"
#include "engine/classic/planes.h"
#include "engine/classic/row_spans.h"
#include "engine/classic/view_tables.h"
#include "engine/platform/program.h"
#include "engine/scene/surface.h"

namespace classic {

namespace {

// One texture coordinate over the plane, as the eye sees it.
struct Axis {
    int32_t at_eye;    // its value under or over the eye
    int32_t sideways;  // its change across the view
    int32_t ahead;     // and along it

    Axis operator-() const { return {-at_eye, -sideways, -ahead}; }
};

struct Axes {
    Axis u, v;
};

Axes world_axes() {
    return {{globalposx << 20, singlobalang, cosglobalang}, {-(globalposy << 20), cosglobalang, singlobalang}};
}

// u runs along the sector's first wall, from its start.
Axes wall_axes(const wallrec& first) {
    const Point2 along = wall_vector(first);
    const int32_t length = ksqrt(length_squared(along));
    const int32_t per_length = length == 0 ? 1024 : (1 << 20) / length;
    const int32_t sin = mulshr(dmulshr(along.x, singlobalang, -along.y, cosglobalang, 10), per_length, 10);
    const int32_t cos = mulshr(dmulshr(along.x, cosglobalang, along.y, singlobalang, 10), per_length, 10);

    const Point2 corner = from_eye(first.xy());
    const int32_t right = dmulshr(corner.y << 6, cosglobalang, -(corner.x << 6), singlobalang, 14);
    const int32_t ahead = dmulshr(corner.x << 6, cosglobalang, corner.y << 6, singlobalang, 14);
    return {{sin * right - cos * ahead, sin, cos}, {-cos * right - sin * ahead, -cos, -sin}};
}

// A texture coordinate on the screen: origin + (first + step * columns from the first) * the row's distance.
struct Mapping {
    int32_t origin, first, step;

    uint32_t at(int columns, int32_t distance) const { return origin + (first + step * columns) * distance; }
    uint32_t step_at(int32_t distance) const { return step * distance; }
};

// `height` is from the eye and never positive, so u, which grows with the map's x, takes `ahead_sign` -1.
Mapping map_axis(Axis axis, int ahead_sign, int shift, uint8_t panning, int first_column, int32_t height) {
    const int32_t sideways = shift_up(axis.sideways, shift);
    const int32_t at_left_edge = (ahead_sign * shift_up(axis.ahead, shift) - sideways) * halfxdimen;
    // The walk starts one column early, and is rounded there.
    const int64_t before_first = at_left_edge + int64_t{sideways} * (first_column - 1);
    const int32_t step = mulshr(sideways, height, 16);
    return {.origin = shift_up(axis.at_eye, shift) + (panning << 24),
            .first = static_cast<int32_t>((before_first * height) >> 16) + step,
            .step = step};
}

struct Flat {
    Mapping u, v;
    int first_column;
    Shading shading;
    Ink ink;
};

Flat map_flat(const sectorrec& owner, const Surface& surface, int tile, int first_column, int32_t height) {
    auto [u, v] = surface.has(kPlaneAlignToWall) ? wall_axes(wall[owner.wallptr]) : world_axes();
    u.ahead = mulshr(u.ahead, viewingrangerecip, 16);
    v.ahead = mulshr(v.ahead, viewingrangerecip, 16);
    if (surface.has(kPlaneSwapAxes)) {
        std::swap(u, v);
        u.ahead = -u.ahead;
        v.ahead = -v.ahead;
    }
    if (surface.has(kPlaneFlipX)) u = -u;
    if (surface.has(kPlaneFlipY)) v = -v;

    const int u_shift = plane_texture_shift(surface.stat, tile_width_log2(tile));
    const int v_shift = plane_texture_shift(surface.stat, tile_height_log2(tile));
    return {.u = map_axis(u, -1, u_shift, surface.xpanning, first_column, height),
            .v = map_axis(v, +1, v_shift, surface.ypanning, first_column, height),
            .first_column = first_column};
}

// A missing palette leaves a flat in the one used last, where everything else falls back to palette 0.
const uint8_t* flat_lookup(uint8_t pal) {
    return palookup[palookup[pal] ? pal : existing_palette(globalpal)];
}

Ink flat_ink(const Surface& surface) {
    if (!surface.has(kPlaneBlendMask)) return Ink::Opaque;
    return see_through_ink(surface.has(kPlaneTranslucent), surface.has(kPlaneMasked));
}

void hline(const Flat& flat, int row, Columns columns) {
    const int32_t distance = horizlookup2(row);
    const int along = columns.last - flat.first_column;
    setuphlineasm4({flat.u.step_at(distance), flat.v.step_at(distance)});
    hlineasm4(columns.count(), flat.shading.row(distance, 16), {flat.u.at(along, distance), flat.v.at(along, distance)},
              window_pixel(columns.last, row));
}

// A see-through row stops one pixel short.
void slowhline(const Flat& flat, int row, Columns columns) {
    const int32_t distance = horizlookup2(row);
    const int along = columns.first - flat.first_column;
    draw_see_through_span(flat.ink, {.first = window_pixel(columns.first, row),
                                     .count = columns.count() - 1,
                                     .start = {flat.u.at(along, distance), flat.v.at(along, distance)},
                                     .step = {flat.u.step_at(distance), flat.v.step_at(distance)},
                                     .shade = flat.shading.table(distance, 16)});
}

}  // namespace

void flatscan(Columns columns, int sectnum, Plane plane) {
    const sectorrec& owner = sector[sectnum];
    const Surface surface = surface_of(owner, plane);
    const int32_t height = plane == Plane::Ceiling ? surface.z - globalposz : globalposz - surface.z;
    if (height > 0) return;  // seen from behind
    const std::optional<int> tile = use_floor_tile(surface.picnum);
    if (!tile) return;

    Flat flat = map_flat(owner, surface, *tile, columns.first, height);
    const int32_t darkening = mulshr(sector_visibility(globalcisibility, owner.visibility), height, 10);
    flat.shading = {flat_lookup(surface.pal), surface.shade, darkening < 0 ? -darkening : darkening};
    flat.ink = flat_ink(surface);
    setpalookupaddress(flat.shading.lookup);
    set_span_tile(flat.ink, repeating_tile(*tile));

    const auto draw_row = flat.ink == Ink::Opaque ? hline : slowhline;
    for_each_row_span(
        columns, [plane](int x) { return surface_rows(plane, x); },
        [&](int row, Columns span) { draw_row(flat, row, span); });
    faketimerhandler();
}

}  // namespace classic
