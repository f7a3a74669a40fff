// The 3D view: hands the rooms to a renderer, and decides the order in which sprites and masked walls go on top.
#include <algorithm>

#include "engine/classic/classic.h"
#include "engine/frame/drawing.h"
#include "engine/polygon/drawing.h"
#include "engine/scene/camera.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scans.h"
#include "engine/scene/view.h"

namespace {

bool draws_classic() {
    return rendmode == kRenderClassic;
}

// The polygon renderer has a depth buffer, so whatever has no see-through texel needs no ordering.
void draw_opaque_sprites() {
    for (int i = spritesortcnt - 1; i >= 0; --i) {
        const spriterec& entry = *tspriteptr[i];
        if ((entry.cstat & kSpriteTranslucent) || polyrend_texmayhavealpha(entry.picnum, entry.pal)) continue;
        drawsprite(i);
        tspriteptr[i] = nullptr;
    }
    close_up_draw_list();
}

void draw_opaque_masked_walls() {
    constexpr int16_t kDrawn = -1;
    for (int i = maskwallcnt - 1; i >= 0; --i) {
        const wallrec& edge = wall[thewall[maskwall[i]]];
        if ((edge.cstat & kWallTranslucent) || polyrend_texmayhavealpha(edge.overpicnum, edge.pal)) continue;
        drawmaskwall(i);
        maskwall[i] = kDrawn;
    }
    maskwallcnt =
        static_cast<int16_t>(std::remove(maskwall.begin(), maskwall.begin() + maskwallcnt, kDrawn) - maskwall.begin());
}

// Depth alone does not order a sprite and a slanting wall: a nearer sprite may still be seen through the wall.
void draw_sprites_seen_through(int scan) {
    for (int i = spritesortcnt - 2; i >= 0; --i) {
        const bool overlaps = draws_classic() ? classic::scan_covers(scan, spritesx[i] >> 8)
                                              : polyrend_scan_covers(scan, spritesx[i] / 256.0);
        if (!overlaps || spritewallfront(*tspriteptr[i], thewall[scan])) continue;
        drawsprite(i);
        tspriteptr[i]->owner = -1;
        tspriteptr[i] = nullptr;
    }
    close_up_draw_list();
}

}  // namespace

void drawrooms(int32_t x, int32_t y, int32_t z, int angle, int32_t horizon, int sectnum) {
    beforedrawrooms = false;
    set_camera(x, y, z, angle, horizon, sectnum);
    gotsector.clear();
    numscans = numbunches = maskwallcnt = 0;
    spritesortcnt = 0;
    if (!draws_classic()) {
        polyrend_drawrooms();
    } else if (frameoffset) {
        classic::draw_rooms();
    }
}

void drawmasks() {
    sort_draw_list();
    if (!draws_classic()) {
        draw_opaque_sprites();
        draw_opaque_masked_walls();
    }
    // Both lists have the farthest last. A sprite goes before a masked wall when it is behind the wall's line.
    while (spritesortcnt > 0 && maskwallcnt > 0) {
        const int scan = maskwall[maskwallcnt - 1];
        if (spritewallfront(*tspriteptr[spritesortcnt - 1], thewall[scan])) {
            draw_sprites_seen_through(scan);
            drawmaskwall(--maskwallcnt);
        } else {
            drawsprite(--spritesortcnt);
        }
    }
    while (spritesortcnt > 0) drawsprite(--spritesortcnt);
    while (maskwallcnt > 0) drawmaskwall(--maskwallcnt);
}

void drawsprite(int index) {
    const spriterec& entry = *tspriteptr[index];  // the program may have put anything here
    if (entry.owner < 0 || entry.owner >= kMaxSprites || !is_valid_sector(entry.sectnum)) return;
    draws_classic() ? classic::draw_sprite(index) : polyrend_drawsprite(index);
}

void drawmaskwall(int index) {
    draws_classic() ? classic::draw_masked_wall(index) : polyrend_drawmaskwall(index);
}

Viewpoint preparemirror(Viewpoint viewer, int wallnum) {
    const wallrec& mirror = wall[wallnum];
    const Point2 along = wall_vector(mirror);
    const int32_t length_squared = dot(along, along);
    if (length_squared == 0) return viewer;

    inpreparemirror = true;
    const int32_t twice_foot = dot(Point2{viewer.x, viewer.y} - mirror.xy(), along) * 2;
    return {2 * mirror.x - viewer.x + muldiv(along.x, twice_foot, length_squared),
            2 * mirror.y - viewer.y + muldiv(along.y, twice_foot, length_squared),
            (2 * getangle(along.x, along.y) - viewer.angle) & kAngleMask};
}

void completemirror() {
    if (!draws_classic()) return;  // the polygon renderer draws its mirror pass flipped already
    if (inpreparemirror) {
        inpreparemirror = false;
    } else {
        classic::flip_mirror();
    }
}
