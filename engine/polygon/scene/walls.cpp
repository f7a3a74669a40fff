// Draws a bunch: for each wall the floor and the ceiling in front of it, then the wall or the steps of its portal.
#include "engine/art/tiles.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/scene/rooms.h"
#include "engine/polygon/scene/span_clipper.h"
#include "engine/scene/scans.h"
#include "engine/scene/surface.h"

namespace polygon {
namespace {

constexpr double kAboveEverything = -10000;       // a row
constexpr double kHeightPerRepeatedTexel = 2048;  // z units, at a yrepeat of 1

// The wall being drawn.
struct Boundary {
    const wallrec& edge;
    const sectorrec& near;
    const WallInView& seen;
};

bool is_sky(const sectorrec& owner, Plane side) {
    return surface_of(owner, side).has(kPlaneParallax);
}

// Two skies that meet are one, with no step between them.
bool shares_sky(const Boundary& boundary, Plane side) {
    // A solid wall has no sector beyond, so it shares nothing. When this is true, neither the sky
    // nor a step is drawn here, and the columns stay open on this side for what lies through the
    // portal.
    const int beyond = boundary.edge.nextsector;
    return beyond >= 0 && is_sky(boundary.near, side) && is_sky(sector[beyond], side);
}

Paint piece_paint(const Boundary& boundary, const wallrec& look, int picnum, int32_t anchor_z) {
    const int tile = animated_tile(picnum);
    const int lower_power = 1 << tile_height_log2(tile);
    // One full turn of ypanning covers this height, a power of two: 64 for a tile 64 high, but 128
    // for one 96 high, whose lower power is 64.
    const int panning_height = tilesizy[tile] > lower_power ? 2 * lower_power : lower_power;
    return wall_paint(boundary.seen, {boundary.edge, look, tile, panning_height, anchor_z});
}

// Fills everything that is still open in the wall's columns.
void close_columns(const Boundary& boundary, int picnum, int32_t anchor_z) {
    // Plane::Floor covers whatever is open below its line, so a line far above the window takes in
    // the columns whole.
    const ScreenLine top = {{boundary.seen.start.x, kAboveEverything}, {boundary.seen.end.x, kAboveEverything}};
    domost(piece_paint(boundary, boundary.edge, picnum, anchor_z), Plane::Floor, top);
}

void draw_portal(const Boundary& boundary, const Opening& opening) {
    const wallrec& edge = boundary.edge;
    const sectorrec& far = sector[edge.nextsector];
    const Opening beyond = boundary.seen.opening_of(edge.nextsector);
    const auto anchor = [&](const wallrec& look, int32_t usual) {
        return look.cstat & kWallAlignBottom ? boundary.near.ceilingz : usual;
    };
    // Rows grow downward. One lower end is enough, as sloped edges may cross: with the near
    // ceiling at row 40 and the far one running from row 60 to 30, the step shows only at the
    // left. At the right domost finds nothing open above row 30.
    const auto dips_below = [](const ScreenLine& a, const ScreenLine& b) {
        return a.left.y > b.left.y || a.right.y > b.right.y;
    };

    if (dips_below(beyond.ceiling, opening.ceiling) && !shares_sky(boundary, Plane::Ceiling))
        domost(piece_paint(boundary, edge, edge.picnum, anchor(edge, far.ceilingz)), Plane::Ceiling, beyond.ceiling);
    if (dips_below(opening.floor, beyond.floor) && !shares_sky(boundary, Plane::Floor)) {
        // The other side's wall lends picture, shade, palette, panning, alignment and vertical
        // flip; the repeats and the horizontal flip still come from edge.
        const wallrec& look = (edge.cstat & kWallSwapBottom) && edge.nextwall >= 0 ? wall[edge.nextwall] : edge;
        domost(piece_paint(boundary, look, look.picnum, anchor(look, far.floorz)), Plane::Floor, beyond.floor);
    }
    // Must follow the steps, since it fills all that they left open; draw_scan then finds no
    // opening to follow into the far sector.
    if (edge.cstat & kWallOneWay) close_columns(boundary, edge.overpicnum, anchor(edge, far.ceilingz));
}

void draw_scan(int scan) {
    const wallrec& edge = wall[thewall[scan]];
    const std::optional<WallInView> seen = project_wall(edge);
    if (!seen) return;
    const int sectnum = thesector[scan];
    const Boundary boundary = {edge, sector[sectnum], *seen};
    // One-way walls are left out because draw_portal draws their overpicnum itself.
    if ((edge.cstat & (kWallMasked | kWallOneWay)) == kWallMasked && edge.nextsector >= 0) add_masked_wall(scan);
    if (!any_span_open(seen->start.x, seen->end.x)) return;

    const Opening opening = seen->opening_of(sectnum);
    // The planes go first: they close what lies in front of the wall, so that its own pieces fill
    // only the rows between them.
    for (const Plane side : {Plane::Floor, Plane::Ceiling}) {
        const ScreenLine& line = side == Plane::Floor ? opening.floor : opening.ceiling;
        if (!is_sky(boundary.near, side)) {
            draw_plane(sectnum, side, *seen, line);
        } else if (!shares_sky(boundary, side)) {
            draw_sky(sectnum, side, line);
        }
    }

    if (edge.nextsector < 0) {
        close_columns(boundary, edge.picnum,
                      edge.cstat & kWallAlignBottom ? boundary.near.floorz : boundary.near.ceilingz);
        return;
    }
    draw_portal(boundary, opening);
    if (!gotsector.test(edge.nextsector) && any_span_open(seen->start.x, seen->end.x))
        polyrend_scansector(edge.nextsector);
}

}  // namespace

int animated_tile(int picnum) {
    const int tile = tile_or_default(picnum);
    return picanm[tile].animated() ? tile + animateoffs(tile) : tile;
}

// A texel coordinate is u or v divided by nearness, so constants such as panning are multiplied by
// nearness before they are added. At a yrepeat of 8, one texel is 2048 / 8 = 256 z units high.
Paint wall_paint(const WallInView& seen, const WallTexture& texture) {
    const wallrec &edge = texture.edge, &look = texture.look;
    const Gradient nearness = seen.nearness();
    const Gradient progress = edge.cstat & kWallFlipX ? nearness - seen.progress() : seen.progress();
    const Gradient u = progress * (kTexelsPerRepeat * edge.xrepeat) + nearness * look.xpanning;
    const Gradient v = seen.drop_below(texture.anchor_z) * (edge.yrepeat / kHeightPerRepeatedTexel) +
                       nearness * (texture.panning_height * look.ypanning / kPanningSteps);
    return {{.picnum = texture.picnum, .shade = look.shade, .pal = look.pal, .in_strips = true},
            {nearness, u, look.cstat & kWallFlipY ? -v : v}};
}

}  // namespace polygon

void polyrend_drawalls(int bunch) {
    // Set once, from the bunch's first wall; draw_sky clears the fog density for its own drawing
    // and puts it back for the walls that follow.
    set_sector_fog(sector[thesector[bunchfirst[bunch]]]);
    for (const int scan : scans_of(bunch)) polygon::draw_scan(scan);
}
