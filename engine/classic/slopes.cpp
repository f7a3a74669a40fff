// Sloped ceilings and floors.
//
// The reciprocal of a plane's distance, its *nearness*, changes evenly across the screen. So each pixel takes one
// table reciprocal to find its distance, and from that its place in the texture.
#include <cstdlib>

#include "engine/classic/materials.h"
#include "engine/classic/planes.h"
#include "engine/platform/program.h"
#include "engine/scene/surface.h"

namespace classic {

namespace {

// The rays through the first column and from one column to the next, and the eye, in the plane's texture space.
struct Rays {
    Point2 first, step, eye;
};

Rays map_rays(int first_column) {
    const int64_t across = int64_t{first_column - halfxdimen} * xdimenrecip;
    return {.first = {mulshr(cosglobalang << 4, viewingrangerecip, 16) -
                          static_cast<int32_t>((singlobalang * across) >> 27),
                      mulshr(singlobalang << 4, viewingrangerecip, 16) +
                          static_cast<int32_t>((cosglobalang * across) >> 27)},
            .step = {-mulshr(xdimenrecip, singlobalang, 19), mulshr(xdimenrecip, cosglobalang, 19)},
            .eye = {globalposx << 8, -(globalposy << 8)}};
}

// Turns the texture to follow the hinge, and lays it along the slope instead of projecting it from above.
Rays align_to_hinge(const Rays& rays, const wallrec& hinge, int32_t per_length, int32_t heinum) {
    const int32_t stretch = ksqrt(heinum * heinum + (1 << 24));
    const Point2 along = wall_vector(hinge);
    const Point2 unit{mulshr(along.x, per_length, 14), mulshr(along.y, per_length, 14)};
    const auto turned = [&](Point2 p, int sign) {
        return Point2{dmulshr(p.x, unit.x, p.y, unit.y, 16),
                      mulshr(dmulshr(sign * p.x, unit.y, -sign * p.y, unit.x, 16), stretch, 12)};
    };
    const Point2 eye = -from_eye(hinge.xy());
    return {turned(rays.first, +1), turned(rays.step, +1), turned({eye.x << 8, eye.y << 8}, -1)};
}

Rays oriented(Rays rays, const Surface& surface) {
    if (surface.has(kPlaneSwapAxes))
        rays = {{-rays.first.y, -rays.first.x}, {-rays.step.y, -rays.step.x}, {rays.eye.y, rays.eye.x}};
    for (Point2* point : {&rays.first, &rays.step, &rays.eye}) {
        if (surface.has(kPlaneFlipX)) point->x = -point->x;
        if (surface.has(kPlaneFlipY)) point->y = -point->y;
    }
    return rays;
}

struct Slope {
    int32_t nearness;             // at row 0 of the first column
    int32_t nearness_per_column;  // in the same unit
    int32_t nearness_per_row;     // 1024 times finer
    TexturePoint origin;
    Point2 direction, direction_per_column;
    int32_t height;  // of the plane from the eye, in 1/256 z unit
};

Slope map_slope(const sectorrec& owner, const Surface& surface, int tile, int first_column) {
    const wallrec& hinge = wall[owner.wallptr];
    const Point2 along = wall_vector(hinge);
    const int32_t per_length = krecip(ksqrt(length_squared(along)));
    const int32_t steepness = mulshr(surface.heinum, per_length, 21);
    const Point2 gradient{-(along.y * steepness), along.x * steepness};
    const auto rise = [&](Point2 ray, int shift) { return dmulshr(ray.x, gradient.x, ray.y, gradient.y, shift); };

    Slope slope;
    Rays rays = map_rays(first_column);
    slope.nearness_per_row = xdimscale << 9;
    slope.nearness = mulshr(slope.nearness_per_row, 1 - globalhoriz, 10) - rise(rays.first, 17);
    slope.nearness_per_column = -rise(rays.step, 25);
    slope.height = ((surface.z - globalposz) << 8) + rise(-from_eye(hinge.xy()), 9);

    if (surface.has(kPlaneAlignToWall)) rays = align_to_hinge(rays, hinge, per_length, surface.heinum);
    rays = oriented(rays, surface);

    const int u_shift = plane_texture_shift(surface.stat, tile_width_log2(tile));
    const int v_shift = plane_texture_shift(surface.stat, tile_height_log2(tile));
    const auto on_plane = [&](Point2 ray, int shift) {
        return Point2{shift_up(mulshr(ray.x, slope.height, shift), u_shift),
                      shift_up(mulshr(ray.y, -slope.height, shift), v_shift)};
    };
    slope.direction = on_plane(rays.first, 20);
    slope.direction_per_column = on_plane(rays.step, 28);
    slope.origin.u = (surface.xpanning << 24) + (rays.eye.x << (u_shift + 12));
    slope.origin.v = (surface.ypanning << 24) + (rays.eye.y << (v_shift + 12));
    return slope;
}

// The shade of every pixel of a slope.
//
// Lines of equal distance are parallel to the plane's own horizon. So one list of shades serves all columns, each
// entering it at a different offset, and only the entries that are reached are ever computed.
class SlopeShades {
public:
    SlopeShades(const Slope& slope, const Shading& shading, int first_row)
        : shading_(shading),
          offset_step_(mulshr(slope.nearness_per_column, xdimenscale, 16)),
          offset_((offset_step_ > 0 ? kMargin : kEntries - kMargin - ydimen) << 15),
          nearness_step_(slope.nearness_per_row >> 16),
          anchor_(first_row + (offset_ >> 15)),
          anchor_nearness_((slope.nearness >> 6) + std::abs(nearness_step_) +
                           mulshr(first_row, slope.nearness_per_row, 16)) {}

    void next_column() { offset_ += offset_step_; }

    // The shade of the column's last row, with those of the rows above before it.
    const uint8_t* const* of(Rows rows) {
        const int32_t first = rows.top + (offset_ >> 15);
        const int32_t end = rows.bottom + (offset_ >> 15);
        if (first < 0 || end > kEntries) {  // a steep slope's horizon runs off the list
            for (int32_t entry = first; entry < end; ++entry) overflow[entry - first] = shade_of(entry);
            return &overflow[end - first - 1];
        }
        if (filled_.empty()) filled_ = {first, first};
        while (filled_.top > first) fill(--filled_.top);
        while (filled_.bottom < end) fill(filled_.bottom++);
        return &slopalookup[end - 1];
    }

private:
    static constexpr int32_t kEntries = 7680;
    static constexpr int32_t kMargin = 4;
    static inline std::array<const uint8_t*, kEntries> slopalookup, overflow;

    const uint8_t* shade_of(int32_t entry) const {
        return shading_.table(krecip(anchor_nearness_ + (entry - anchor_) * nearness_step_), 24);
    }
    void fill(int32_t entry) const { slopalookup[entry] = shade_of(entry); }

    Shading shading_;
    int32_t offset_step_, offset_;  // from a row to its entry, with 15 bits of fraction
    int32_t nearness_step_;         // from one entry to the next
    int32_t anchor_, anchor_nearness_;
    Rows filled_{0, 0};
};

bool seen_from_behind(int sectnum, Plane plane) {
    if (plane == Plane::Ceiling) return globalposz <= getceilzofslope(sectnum, globalposx, globalposy);
    return globalposz >= getflorzofslope(sectnum, globalposx, globalposy);
}

}  // namespace

void grouscan(Columns columns, int sectnum, Plane plane) {
    if (seen_from_behind(sectnum, plane)) return;
    const sectorrec& owner = sector[sectnum];
    const Surface surface = surface_of(owner, plane);
    const uint8_t* const lookup = use_palette(surface.pal);
    const int tile = current_frame(surface.picnum);
    if (use_tile(tile).empty()) return;

    Slope slope = map_slope(owner, surface, tile, columns.first);
    const int32_t darkening = mulshr(slope.height, sector_visibility(globalvisibility, owner.visibility), 13);
    SlopeShades shades(slope, {lookup, surface.shade, mulshr(darkening, xdimscale, 16)},
                       surface_rows(plane, columns.first).top);
    setupslopevlin(repeating_tile(tile), -ylookup[1]);  // columns are drawn upward

    for (int x = columns.first; x <= columns.last; ++x) {
        if (const Rows rows = surface_rows(plane, x); !rows.empty()) {
            const int last_row = rows.bottom - 1;
            slopevlin({.first = window_pixel(x, last_row),
                       .count = rows.bottom - rows.top,
                       .shades = shades.of(rows),
                       .nearness = mulshr(last_row, slope.nearness_per_row, 16) + (slope.nearness >> 6),
                       .nearness_step = -(slope.nearness_per_row >> 13) >> 3,
                       .origin = slope.origin,
                       .direction = {static_cast<uint32_t>(slope.direction.x >> 10),
                                     static_cast<uint32_t>(slope.direction.y >> 10)}});
            if (x % 16 == 0) faketimerhandler();
        }
        slope.direction = slope.direction + slope.direction_per_column;
        slope.nearness += slope.nearness_per_column;
        shades.next_column();
    }
}

}  // namespace classic
