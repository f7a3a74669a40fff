// The see-through overlays of portals, drawn after the rooms.
#include <algorithm>
#include <bit>

#include "engine/art/tiles.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/scene/rooms.h"
#include "engine/scene/scans.h"

using namespace polygon;

namespace {

// What is open on both sides of the portal.
Convex<Vec2> common_opening(const Opening& near, const Opening& far) {
    // Listed clockwise, an order that clipping keeps and drawpoly() needs. The two cuts can leave
    // nothing, which drawpoly() then drops.
    const Convex<Vec2> beyond = {far.ceiling.left, far.ceiling.right, far.floor.right, far.floor.left};
    // Rows grow downward, so a corner at row 50 under a ceiling at row 40 has margin 10 and stays,
    // while one at row 30 has -10 and is cut.
    const Convex<Vec2> below_ceiling =
        clipped(beyond, [&](Vec2 corner) { return corner.y - near.ceiling.row_at(corner.x); });
    return clipped(below_ceiling, [&](Vec2 corner) { return near.floor.row_at(corner.x) - corner.y; });
}

}  // namespace

void polyrend_drawmaskwall(int index) {
    const int scan = maskwall[index];
    const wallrec& edge = wall[thewall[scan]];
    const sectorrec &near = sector[thesector[scan]], &far = sector[edge.nextsector];
    set_sector_fog(near);
    const std::optional<WallInView> seen = project_wall(edge);
    if (!seen) return;

    const int tile = animated_tile(edge.overpicnum);
    // A height of 100 becomes 128, and an empty tile counts as 1.
    const auto panning_height = static_cast<int>(std::bit_ceil<unsigned>(std::max<int>(tilesizy[tile], 1)));
    // Heights grow downward too: the smaller floor is the higher one, the larger ceiling the
    // lower.
    const int32_t anchor_z =
        edge.cstat & kWallAlignBottom ? std::min(near.floorz, far.floorz) : std::max(near.ceilingz, far.ceilingz);
    Paint paint = wall_paint(*seen, {edge, edge, tile, panning_height, anchor_z});
    // Replaces whatever blend wall_paint() chose.
    paint.material.blend = masked_blend(edge.cstat & kWallTranslucent, edge.cstat & kWallReverseBlend);
    drawpoly(common_opening(seen->opening_of(thesector[scan]), seen->opening_of(edge.nextsector)), paint);
}
