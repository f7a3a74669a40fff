// Culls a polygon, tilts it by the view's pitch and roll, and passes it on to the render mode's back end.
#include "engine/polygon/raster/drawpoly.h"

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/polygon/gl/surfaces.h"
#include "engine/polygon/raster/software_fill.h"
#include "engine/polygon/scene/projection.h"
#include "engine/scene/view.h"
#include "engine/world/records.h"

namespace polygon {
namespace {

using Corner = PlacedPolygon::Corner;

// Sums the cross products of a fan of triangles around corner 0. Rows grow downward, so (0,0),
// (10,0), (10,10) gives 100 and counts as clockwise. Fewer than three corners, or corners in one
// line, give 0 and are refused, so callers may pass an empty polygon.
bool is_clockwise(const Convex<Vec2>& corners) {
    double doubled_area = 0;
    for (size_t i = 2; i < corners.size(); ++i)
        doubled_area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return doubled_area > 0;
}

// False when the corner ends up too near or behind the eye for the software modes, which cannot clip there.
bool tilt(Corner& corner) {
    const PolygonView& view = polyview;
    const Vec2 centre = {view.ghalfx, view.ghoriz};
    const Vec2 level = corner.place - centre;
    // Pitch turns the point about the eye, with the screen plane `ghalfx` ahead of it. Without
    // pitch `ahead` stays `ghalfx` and the scale below is 1.
    const double down = level.y * view.gchang - view.ghalfx * view.gshang;
    const double ahead = level.y * view.gshang + view.ghalfx * view.gchang;
    if (ahead < 1.0 && rendmode != kRenderOpenGl) return false;

    const double scale = view.ghalfx / ahead;
    const Vec2 rolled = {level.x * view.gctang - down * view.gstang, level.x * view.gstang + down * view.gctang};
    // The three values take the same scale as the place: with `ghalfx` 160 and `ahead` 80 the
    // nearness doubles, while u / d and v / d, the texel coordinates, stay as they were.
    corner = {rolled * scale + centre, corner.d * scale, corner.u * scale, corner.v * scale};
    return true;
}

// False when there is nothing to draw.
bool place(const Convex<Vec2>& corners, const Mapping& mapping, PlacedPolygon& shape) {
    const bool level = polyview.level();
    shape.level_mapping = level ? &mapping : nullptr;
    Convex<Corner>& placed = shape.corners;
    for (const Vec2 point : corners) {
        Corner corner = {point, mapping.d.at(point), mapping.u.at(point), mapping.v.at(point)};
        if (!level && !tilt(corner)) return false;
        // Repeated corners are dropped here, and the loop below drops a last one equal to the
        // first, so A, A, B, C, A becomes A, B, C. pixel_mapping() fits its gradients through the
        // first three corners, and two equal ones would make it divide by zero.
        if (placed.size() == 0 || corner.place != placed.back().place) placed.push_back(corner);
    }
    while (placed.size() >= 3 && placed.back().place == placed[0].place) placed.pop_back();
    return placed.size() >= 3;
}

}  // namespace

Blend plane_blend(int16_t stat) {
    switch (stat & kPlaneBlendMask) {
        case kPlaneMasked: return Blend::Masked;
        case kPlaneTranslucent: return Blend::Translucent;
        case kPlaneTranslucentReversed: return Blend::TranslucentReversed;
        default: return Blend::Opaque;
    }
}

Blend masked_blend(bool translucent, bool reversed) {
    if (!translucent) return Blend::Masked;
    return reversed ? Blend::TranslucentReversed : Blend::Translucent;
}

Material checked(Material material) {
    material.picnum = tile_or_default(material.picnum);
    if (!palookup[material.pal]) material.pal = 0;
    return material;
}

Mapping PlacedPolygon::pixel_mapping() const {
    const auto fitted = [&](double Corner::*value) {
        return gradient_through({corners[0].place, corners[1].place, corners[2].place},
                                {corners[0].*value, corners[1].*value, corners[2].*value});
    };
    Mapping mapping =
        level_mapping ? *level_mapping : Mapping{fitted(&Corner::d), fitted(&Corner::u), fitted(&Corner::v)};
    // Moves the origin by half a pixel: with 2 per column and 10 at the origin, the origin becomes
    // 11, and column 3 then gives 17, the old value at 3.5.
    for (Gradient* gradient : {&mapping.d, &mapping.u, &mapping.v}) gradient->at_origin = gradient->at({0.5, 0.5});
    return mapping;
}

void drawpoly(const Convex<Vec2>& corners, const Paint& paint) {
    if (paint.material.blend == Blend::Hidden || !is_clockwise(corners)) return;

    // Must come before the lookups below, which index by tile number.
    Material material = checked(paint.material);
    mark_tile_used(material.picnum);
    const uint8_t* const pixels = tile_pixels(material.picnum);

    PlacedPolygon shape;
    if (!place(corners, paint.mapping, shape)) return;
    if (rendmode == kRenderOpenGl) {
        if (!pixels) material.blend = Blend::Masked;  // invisible, but it still hides what lies behind
        draw_with_opengl(shape, material);
    } else if (pixels && polyview.frame) {
        fill_in_software(shape, material, pixels);
    }
}

}  // namespace polygon
