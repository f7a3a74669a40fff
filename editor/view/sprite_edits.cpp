/*
 * Places new sprites where a ray through the pointer strikes the map, and removes or adjusts
 * picked ones. An insertion casts the ray, snaps the point of impact, creates the sprite there,
 * pushes it between floor and ceiling, and then either sets it against the wall or leaves it
 * standing. Heights grow downward, so subtracting centre_lift moves a sprite up.
 */
#include "editor/view/sprite_edits.h"

#include <algorithm>

#include "editor/app/camera.h"
#include "editor/app/object_edits.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/selection.h"
#include "editor/view/overlay.h"
#include "engine/base/fixed_point.h"
#include "engine/scene/view.h"
#include "engine/world/sectors.h"
#include "engine/world/sight.h"

namespace {

constexpr int32_t kHeightGrid = 1024;

Hit cast_through_pointer() {
    constexpr int32_t kAhead = 1 << kSineShift;
    constexpr int32_t kHorizonRows = 200;  // `horiz` counts rows of a screen this high
    constexpr int32_t kDropPerRow = 2000;
    // At the screen's edge the sideways part equals the part ahead, so the ray turns up to 45
    // degrees to either side.
    const Point2 level = rotatepoint({}, {kAhead, muldiv(searchx - xdim / 2, kAhead, xdim / 2)}, ang);
    // On a screen 480 high with horiz at 100, row 240 becomes 100 and gives a level ray; row 360
    // becomes 150 and gives a drop of 100000.
    const int32_t drop = (muldiv(searchy, kHorizonRows, ydim) - horiz) * kDropPerRow;
    return hitscan({posx, posy, posz}, cursectnum, {level.x, level.y, drop}, kClipShots);
}

// On a wall only the height may snap, or the sprite would leave it.
Point3 snapped_place(const Hit& hit, bool on_wall) {
    if (on_wall) return {hit.x, hit.y, grid > 0 && gridlock ? hit.z & -kHeightGrid : hit.z};
    const Point2 place = snap_to_grid({hit.x, hit.y});
    return {place.x, place.y, hit.z};
}

void fit_between_planes(spriterec& placed) {
    const Heights heights = getzsofslope(placed.sectnum, placed.x, placed.y);
    // The floor is applied last, so a sprite taller than the gap rests on the floor.
    placed.z = std::max(placed.z, heights.ceiling + sprite_z_height(placed) - centre_lift(placed));
    placed.z = std::min(placed.z, heights.floor - centre_lift(placed));
}

}  // namespace

int32_t centre_lift(const spriterec& measured) {
    return measured.cstat & kSpriteCentred ? sprite_z_height(measured) / 2 : 0;
}

void insert_sprite_at_pointer(const Pick& pick) {
    const Hit hit = cast_through_pointer();
    if (!is_valid_sector(hit.sector)) return;
    const bool on_wall = pick.is_wall() && hit.wall >= 0;  // the ray passes through a masked wall that lets shots by

    const int spritenum = insert_new_sprite(hit.sector, snapped_place(hit, on_wall));
    if (spritenum < 0) {
        post_notice("No room for more sprites.");
        return;
    }
    spriterec& placed = sprite[spritenum];
    fit_between_planes(placed);
    if (on_wall) {
        // The old kind must be cleared first, as setting bits only adds to those already there.
        set_bits(placed.cstat, kSpriteKindMask, false);
        set_bits(placed.cstat, kSpriteWall | kSpriteOneSided, true);
        stand_against_wall(placed, hit.wall);
    } else {
        block_if_tall(placed);
    }
}

void delete_picked_sprite(const Pick& pick) {
    remove_sprite(pick.number);
    // Both the pick and the highlight may still name the sprite just removed.
    drop_pick();
    drop_point_highlight();
}

void ask_for_clipdist(spriterec& target) {
    target.clipdist = static_cast<uint8_t>(getnumber256("Sprite clipdist: ", target.clipdist, UINT8_MAX + 1, false));
}
