/*
 * Raises and lowers planes and sprites, and tilts planes, by writing straight into the board's
 * sector and sprite records. Moves reach the whole group of the picked object, while the slope
 * edits change one sector. After a slope edit both planes' sloped flags are derived again from
 * heinum, so that flag and value agree.
 */
#include "editor/view/height_edits.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/view/groups.h"
#include "editor/view/sprite_edits.h"
#include "engine/world/sprite_lists.h"

namespace {

constexpr int32_t kHeightStep = 1024, kLargeHeightStep = 4096;
constexpr int32_t kSlopeStep = 512, kFineSlopeStep = 8;  // 4096 is 45 degrees

// z grows downward.
int32_t signed_step(int32_t step, Toward direction) {
    return direction == Toward::Up ? -step : step;
}

// A centred sprite goes along when its centre lies half its height BELOW the place for an ordinary one, so not where
// put_on_floor and put_on_ceiling leave it.
bool moves_with_plane(const spriterec& candidate, int kind) {
    const Heights heights = getzsofslope(candidate.sectnum, candidate.x, candidate.y);
    const int32_t touching = kind == kPickFloor ? heights.floor : heights.ceiling + sprite_z_height(candidate);
    return candidate.z == touching + centre_lift(candidate);
}

void move_plane(int sectnum, int kind, int32_t distance) {
    // The sprites go first, because the test compares them with the plane's height before it
    // moves.
    for (const int s : sprites_in_sector(sectnum))
        if (moves_with_plane(sprite[s], kind)) sprite[s].z += distance;
    plane_fields(sectnum, kind).z += distance;

    sectorrec& moved = sector[sectnum];
    // The planes may meet but not cross: with the ceiling at 0 and the floor at 512, raising the
    // floor by 1024 gives -512, which becomes 0.
    if (distance < 0) moved.floorz = std::max(moved.floorz, moved.ceilingz);
    if (distance > 0) moved.ceilingz = std::min(moved.ceilingz, moved.floorz);
}

void update_slope_flags(sectorrec& tilted) {
    set_bits(tilted.ceilingstat, kPlaneSloped, tilted.ceilingheinum != 0);
    set_bits(tilted.floorstat, kPlaneSloped, tilted.floorheinum != 0);
}

}  // namespace

void move_planes(const Pick& pick, Toward direction) {
    if (pick.kind == kPickMaskedWall) return;
    const int32_t distance = signed_step(control_is_down() ? kLargeHeightStep : kHeightStep, direction);
    for (const int sectnum : sector_and_its_group(pick.sectnum)) move_plane(sectnum, pick.kind, distance);
    asksave = true;
}

void move_sprites(const Pick& pick, Toward direction) {
    for (const int s : sprite_and_its_group(pick.number)) sprite[s].z += signed_step(kHeightStep, direction);
}

void put_on_ceiling(spriterec& moved) {
    // For a centred wall sprite 4096 high this is the ceiling minus 2048 plus 4096, so its centre
    // hangs 2048 below the ceiling and its top touches.
    moved.z = getceilzofslope(moved.sectnum, moved.x, moved.y) - centre_lift(moved);
    if (moved.kind() != kSpriteFloor) moved.z += sprite_z_height(moved);
}

void put_on_floor(spriterec& moved) {
    moved.z = getflorzofslope(moved.sectnum, moved.x, moved.y) - centre_lift(moved);
}

void change_slope(const Pick& pick, Toward direction) {
    const int32_t step = is_down(kKeyLeftShift) ? 1 : is_down(kKeyRightShift) ? kFineSlopeStep : kSlopeStep;
    const PlaneFields plane = pick.plane();
    // A heinum without the sloped flag counts as level, so tilting starts from 0.
    const int32_t slope = plane.stat & kPlaneSloped ? plane.heinum : 0;
    // The sum is made in 32 bits and then limited: 32500 plus 512 stops at 32767 instead of
    // wrapping to a steep slope the other way.
    plane.heinum =
        static_cast<int16_t>(std::clamp<int32_t>(slope + signed_step(step, direction), INT16_MIN, INT16_MAX));
    update_slope_flags(sector[pick.sectnum]);
}

void slope_to_neighbour(const Pick& pick, Plane plane_for_wall) {
    const wallrec& edge = pick.as_wall();
    if (!is_valid_sector(edge.nextsector)) return;

    // Both heights are taken at the wall's first point, which the aligned plane is to pass
    // through.
    const Heights beyond = getzsofslope(edge.nextsector, edge.x, edge.y);
    if (pick.is_wall() ? plane_for_wall == Plane::Floor : pick.kind == kPickFloor) {
        alignflorslope(pick.sectnum, edge.x, edge.y, beyond.floor);
    } else {
        alignceilslope(pick.sectnum, edge.x, edge.y, beyond.ceiling);
    }
    update_slope_flags(sector[pick.sectnum]);
    asksave = true;
}
