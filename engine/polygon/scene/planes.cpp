// Textured floors and ceilings, level or sloped.
#include <utility>

#include "engine/art/tiles.h"
#include "engine/polygon/scene/rooms.h"
#include "engine/polygon/scene/span_clipper.h"
#include "engine/scene/surface.h"

namespace polygon {
namespace {

constexpr double kUnitsPerTexel = 16;
constexpr double kDiagonalSlope = 4096;  // the heinum of 45 degrees

int32_t height_at(int sectnum, Plane side, Point2 point) {
    return side == Plane::Floor ? getflorzofslope(sectnum, point.x, point.y)
                                : getceilzofslope(sectnum, point.x, point.y);
}

bool is_seen_from_behind(int sectnum, Plane side) {
    const int32_t z = height_at(sectnum, side, {globalposx, globalposy});
    return side == Plane::Floor ? z <= globalposz : z >= globalposz;
}

// Three points fix a slope: the two ends of its edge along the wall, and one a wall's length behind the first.
Gradient slope_nearness(int sectnum, Plane side, const WallInView& seen, const ScreenLine& edge) {
    const Vec2 eye = to_vec2({globalposx, globalposy});
    const Vec2 away = (seen.start_point - seen.end_point).turned_right();
    Vec2 third = seen.start_point + away;
    if (to_view(third - eye).y == 0) third = third + away;  // right beside the eye it has no place on the screen

    const Vec2 third_seen = to_view(third - eye);
    const double third_scale = row_scale(third_seen.y);
    const int32_t third_z = height_at(sectnum, side, {to_int32(third.x), to_int32(third.y)});
    const Vec2 third_place = {column_of(third_seen), row_of(third_z, third_scale)};
    return gradient_through({edge.left, edge.right, third_place}, {seen.start.scale, seen.end.scale, third_scale}) *
           polyview.gxyaspect;
}

// Where texel (0, 0) lies on the map, and the directions in which u and v grow by 1 a map unit.
struct TextureAxes {
    Point2 origin = {0, 0};
    Vec2 u = {1, 0}, v = {0, -1};
};

TextureAxes along_first_wall(const sectorrec& owner, const Surface& surface) {
    const wallrec& first = wall[owner.wallptr];
    const Vec2 along = to_vec2(wall_vector(first));
    if (along == Vec2{0, 0}) return {};
    const Vec2 direction = along * (1 / std::sqrt(dot(along, along)));

    // Aligned like this, texels keep their size on the slope itself rather than on the map.
    const double rise = surface.has(kPlaneSloped) ? surface.heinum / kDiagonalSlope : 0;
    return {first.xy(), direction, direction.turned_right() * std::sqrt(rise * rise + 1)};
}

Mapping plane_mapping(const sectorrec& owner, const Surface& surface, int tile, const Gradient& nearness) {
    TextureAxes axes = surface.has(kPlaneAlignToWall) ? along_first_wall(owner, surface) : TextureAxes{};
    if (surface.has(kPlaneSwapAxes)) std::swap(axes.u, axes.v);
    if (surface.has(kPlaneFlipX)) axes.u = -axes.u;
    if (surface.has(kPlaneFlipY)) axes.v = -axes.v;

    const double scale = (surface.has(kPlaneHalfScale) ? 2 : 1) / kUnitsPerTexel;
    const auto coordinate = [&](Vec2 axis, uint8_t panning, int size_log2) {
        const double at_eye = (panning << size_log2) / kPanningSteps - dot(offset_of(axes.origin), axis * scale);
        return reach_along(axis * scale) + nearness * at_eye;
    };
    return {nearness, coordinate(axes.u, surface.xpanning, tile_width_log2(tile)),
            coordinate(axes.v, surface.ypanning, tile_height_log2(tile))};
}

}  // namespace

void draw_plane(int sectnum, Plane side, const WallInView& seen, const ScreenLine& edge) {
    if (is_seen_from_behind(sectnum, side)) return domost({{.blend = Blend::Hidden}, {}}, side, edge);

    const Surface surface = surface_of(sector[sectnum], side);
    const int tile = animated_tile(surface.picnum);
    const Gradient nearness =
        surface.has(kPlaneSloped) ? slope_nearness(sectnum, side, seen, edge) : level_nearness(surface.z);
    const Material material = {tile, surface.shade, surface.pal, plane_blend(surface.stat)};
    domost({material, plane_mapping(sector[sectnum], surface, tile, nearness)}, side, edge);
}

}  // namespace polygon
