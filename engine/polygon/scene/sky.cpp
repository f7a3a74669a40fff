// Parallaxed ceilings and floors: a band of tiles that turns with the view, or a skybox round the eye.
#include "engine/scene/sky.h"

#include <algorithm>
#include <utility>

#include "engine/art/tiles.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/scene/rooms.h"
#include "engine/polygon/scene/span_clipper.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/scene/surface.h"
#include "engine/scene/view.h"

namespace polygon {
namespace {

// One piece of sky: everything open beyond an edge.
struct Sky {
    Surface surface;
    Material material;
    Plane side;
    ScreenLine edge;
};

// Covers what lies beyond both of two lines that span the same columns.
void cover_beyond_both(const Paint& paint, Plane side, const ScreenLine& first, const ScreenLine& second) {
    const double outward = side == Plane::Floor ? 1 : -1;
    const double lead_left = (first.left.y - second.left.y) * outward;
    const double lead_right = (first.right.y - second.right.y) * outward;
    const ScreenLine& outer_left = lead_left > 0 ? first : second;
    const ScreenLine& outer_right = lead_right > 0 ? first : second;
    if (&outer_left == &outer_right) return domost(paint, side, outer_left);

    const Vec2 crossing = between(first.left, first.right, lead_left / (lead_left - lead_right));
    domost(paint, side, {outer_left.left, crossing});
    domost(paint, side, {crossing, outer_right.right});
}

// ---- A band of tiles

constexpr double kBandNearnessPerColumn = 0.0000001;  // behind everything
constexpr double kCapDistance = 262144;               // z units from the eye to the plain areas above and below
constexpr int kAngleBits = 11;
constexpr int kEdgeAngle = kFullTurn / 8;  // from the window's centre to its side, at the usual field of view

// The band's rows: v, and a nearness that is the same everywhere.
Mapping band_rows(const Sky& sky) {
    const int height = tilesizy[sky.material.picnum];
    const int lower_power = 1 << tile_height_log2(sky.material.picnum);
    const int panning_height = lower_power == height ? height : 2 * lower_power;

    const double nearness = xdimen * kBandNearnessPerColumn;
    const double per_row = static_cast<double>(viewingrange) * xdimscale / 0x1p32;
    const double at_horizon = (height >> 1) + parallaxyoffs + sky.surface.ypanning * panning_height / kPanningSteps;
    return {{0, 0, nearness}, {}, Gradient{0, per_row, at_horizon - per_row * polyview.ghoriz} * nearness};
}

// Beyond the band, its first or last row goes on for ever; the middle of that row, where filtering mixes in no other.
void draw_cap(const Sky& sky, const Mapping& band) {
    const bool below = sky.side == Plane::Floor;
    const int height = tilesizy[sky.material.picnum];
    const Gradient nearness = drop_below_eye() * ((below ? 1 : -1) / kCapDistance);
    const double row = ((below ? height : 0) * band.d.at_origin - band.v.at_origin) / band.v.per_row;
    const Paint paint = {sky.material, {nearness, {}, nearness * (below ? height - 0.5 : 0.5)}};
    cover_beyond_both(paint, sky.side, {{sky.edge.left.x, row}, {sky.edge.right.x, row}}, sky.edge);
}

// Columns stand for even steps of angle, and the band is cut wherever its next section begins.
void draw_band(const Sky& sky, const Mapping& rows) {
    const int sections = 1 << sky_section_bits();
    const int section_shift = kAngleBits - sky_section_bits();
    const double turn_texels = sections << tile_width_log2(sky.material.picnum);
    const double angle_per_column = viewingrange / kFixedOne * kEdgeAngle / polyview.ghalfx;
    const double texels_per_column = turn_texels * yxaspect * xdimscale * viewingrange / (5 * 0x1p56);

    // A wall that passes the eye reaches across thousands of sections, nearly all of them far outside the window.
    double left = std::max(sky.edge.left.x, span_columns().left - polyview.ghalfx);
    const double end = std::min(sky.edge.right.x, span_columns().right + polyview.ghalfx);
    int section = (to_int32((left - polyview.ghalfx) * angle_per_column) + globalang) >> section_shift;
    for (Paint paint = {sky.material, rows}; left < end; ++section) {
        const int start_angle = (section << section_shift) - globalang;
        const double at_centre = sky.surface.xpanning - start_angle * turn_texels / kFullTurn;
        const double right = (start_angle + (1 << section_shift)) / angle_per_column + polyview.ghalfx;
        paint.material.picnum = sky.material.picnum + pskyoff[section & (sections - 1)];
        paint.mapping.u =
            Gradient{texels_per_column, 0, at_centre - texels_per_column * polyview.ghalfx} * rows.d.at_origin;
        domost(paint, sky.side, sky.edge.part(left, std::min(right, end)));
        left = right;
    }
}

void draw_tile_sky(Sky sky) {
    // Where different tiles meet, filtering must not reach round to a tile's other side.
    const auto sections = std::span(pskyoff).first(size_t{1} << sky_section_bits());
    const bool one_tile = std::adjacent_find(sections.begin(), sections.end(), std::not_equal_to()) == sections.end();
    sky.material.clamped = rendmode == kRenderOpenGl && !one_tile;

    const Mapping rows = band_rows(sky);
    draw_cap(sky, rows);
    draw_band(sky, rows);
}

// ---- A skybox

constexpr int kTopFace = 4, kBottomFace = 5;
constexpr double kBoxRadius = 512;        // map units
constexpr int32_t kBoxHalfHeight = 8192;  // z units
constexpr double kFaceTexels = 64;        // whatever the size of the image
constexpr double kBoxRemoteness = 512;    // the box is mapped as if this many times as large, to lie behind everything
constexpr Vec2 kBoxCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // where the front, right, back and left begin

Paint face_paint(const Sky& sky, int face, const Gradient& nearness, const Gradient& across, const Gradient& down) {
    Material material = sky.material;
    material.clamped = true;
    material.skybox_face = face;
    constexpr double kTexels = kFaceTexels / kBoxRemoteness;
    return {material, {nearness * (1 / kBoxRemoteness), across * kTexels, down * kTexels}};
}

Paint lid_paint(const Sky& sky, Plane lid) {
    const double downward = lid == Plane::Floor ? 1 : -1;
    const Gradient nearness = drop_below_eye() * (downward / kBoxHalfHeight);
    const auto fraction = [&](Vec2 axis) { return (reach_along(axis * (1 / kBoxRadius)) + nearness) * 0.5; };
    return face_paint(sky, lid == Plane::Floor ? kBottomFace : kTopFace, nearness, fraction({1, 0}),
                      fraction({0, downward}));
}

// Draws a side of the box, after the part of the lid that lies beyond it.
void draw_box_side(const Sky& sky, int face) {
    const std::optional<Upright> seen =
        project_upright(kBoxCorners[face] * kBoxRadius, kBoxCorners[(face + 1) % 4] * kBoxRadius);
    if (!seen) return;
    const double left = std::max(seen->start.x, sky.edge.left.x), right = std::min(seen->end.x, sky.edge.right.x);
    if (left >= right) return;

    const int32_t top = globalposz - kBoxHalfHeight, bottom = globalposz + kBoxHalfHeight;
    const auto [outer_z, inner_z] = sky.side == Plane::Floor ? std::pair(bottom, top) : std::pair(top, bottom);
    const ScreenLine edge = sky.edge.part(left, right);
    cover_beyond_both(lid_paint(sky, sky.side), sky.side, seen->line_at(outer_z, outer_z).part(left, right), edge);

    const Paint side =
        face_paint(sky, face, seen->nearness(), seen->progress(), seen->drop_below(top) * (0.5 / kBoxHalfHeight));
    cover_beyond_both(side, sky.side, seen->line_at(inner_z, inner_z).part(left, right), edge);
}

void draw_skybox(const Sky& sky) {
    for (int face = 0; face < std::ssize(kBoxCorners); ++face) draw_box_side(sky, face);
    domost(lid_paint(sky, sky.side == Plane::Floor ? Plane::Ceiling : Plane::Floor), sky.side, sky.edge);
}

}  // namespace

void draw_sky(int sectnum, Plane side, const ScreenLine& edge) {
    const Surface surface = surface_of(sector[sectnum], side);
    const Sky sky = {surface, {animated_tile(surface.picnum), surface.shade, surface.pal}, side, edge};

    const float sector_fog = std::exchange(gfogdensity, 0.0f);
    if (rendmode == kRenderOpenGl && usehirestile && hicfindsubst(sky.material.picnum, surface.pal, true)) {
        draw_skybox(sky);
    } else {
        draw_tile_sky(sky);
    }
    gfogdensity = sector_fog;
}

}  // namespace polygon
