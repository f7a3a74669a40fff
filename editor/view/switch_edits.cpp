/*
 * Flips or cycles flag bits in place in the wall, sprite and plane records. Most cycles go through
 * step_cycle, which replaces only the bits its states use and keeps the others; translucency has
 * its own three steps. Masking and wall translucency also involve the wall on the portal's other
 * side. make_first_wall differs from the rest: it renumbers walls, and so has to drop the numbers
 * stored in the pick and the highlight.
 */
#include "editor/view/switch_edits.h"

#include <algorithm>
#include <initializer_list>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/overhead/selection.h"
#include "engine/world/sectors.h"

namespace {

// Moves the bits that the states use on to the next state; from the last, or from none of them, to the first.
void step_cycle(int16_t& flags, std::initializer_list<int> states) {
    int used_bits = 0;
    for (const int state : states) used_bits |= state;
    // The search gives the end when the present bits match no state, and both that and the last
    // state lead on to the first.
    const int* current = std::find(states.begin(), states.end(), flags & used_bits);
    const int next = states.end() - current > 1 ? current[1] : *states.begin();
    flags = static_cast<int16_t>((flags & ~used_bits) | next);
}

void step_translucency(int16_t& cstat, int16_t translucent, int16_t reversed) {
    if (!(cstat & translucent)) {
        cstat |= translucent;
    } else if (!(cstat & reversed)) {
        cstat |= reversed;
    } else {
        set_bits(cstat, translucent | reversed, false);
    }
}

void step_mirroring(int16_t& cstat, int flip_x, int flip_y) {
    // This order changes one flip at a time, also on the way back to 0.
    step_cycle(cstat, {0, flip_x, flip_x | flip_y, flip_y});
}

// The four quarter turns, then their mirror images.
void step_plane_orientation(int16_t& stat) {
    constexpr int kSwap = kPlaneSwapAxes, kX = kPlaneFlipX, kY = kPlaneFlipY;
    step_cycle(stat, {0, kSwap | kY, kX | kY, kSwap | kX, kX, kSwap | kX | kY, kY, kSwap});
}

// On a floor sprite the y flip chooses the visible side, so one with two sides is only mirrored in x.
void step_sprite_flips(spriterec& target) {
    if (target.kind() == kSpriteFloor && !(target.cstat & kSpriteOneSided)) {
        target.cstat ^= kSpriteFlipX;
        target.cstat &= ~kSpriteFlipY;
    } else {
        step_mirroring(target.cstat, kSpriteFlipX, kSpriteFlipY);
    }
}

}  // namespace

// Unless a sprite is picked, the pick must have a wall, because number indexes the wall array
// directly.
void toggle_bit(const Pick& pick, int16_t bit) {
    (pick.is_sprite() ? pick.as_sprite().cstat : pick.as_wall().cstat) ^= bit;
}

void toggle_plane_bit(const Pick& pick, int16_t bit) {
    pick.plane().stat ^= bit;
}

void toggle_sky(const Pick& pick) {
    toggle_plane_bit(pick, kPlaneParallax);
}

void toggle_one_sided(spriterec& target) {
    target.cstat ^= kSpriteOneSided;
    // A smaller z is higher, so a one-sided sprite above the camera is flipped to show its
    // underside. A two-sided one loses the flip.
    if (target.kind() == kSpriteFloor)
        set_bits(target.cstat, kSpriteFlipY, (target.cstat & kSpriteOneSided) && target.z < posz);
}

void toggle_masking(wallrec& target) {
    if (target.nextwall < 0) return;
    const bool masking = !(target.cstat & kWallMasked);
    set_bits(target.cstat, kWallMasked, masking);
    // These two are cleared whether masking goes on or off.
    set_bits(target.cstat, kWallFlipX | kWallOneWay, false);
    asksave = true;
    if (shift_is_down()) return;

    // From behind the picture is mirrored, as a real one would be.
    wallrec& other = wall[target.nextwall];
    set_bits(other.cstat, kWallMasked | kWallFlipX, masking);
    set_bits(other.cstat, kWallOneWay, false);
    // When masking goes off, the other side keeps its tile number.
    if (masking) other.overpicnum = target.overpicnum;
}

void step_wall_translucency(wallrec& target) {
    step_translucency(target.cstat, kWallTranslucent, kWallReverseBlend);
    share_with_other_side(target, kWallTranslucent | kWallReverseBlend);
}

void step_sprite_translucency(spriterec& target) {
    step_translucency(target.cstat, kSpriteTranslucent, kSpriteReverseBlend);
}

void step_sprite_kind(spriterec& target) {
    step_cycle(target.cstat, {kSpriteFace, kSpriteWall, kSpriteFloor});
}

void step_flips(const Pick& pick) {
    if (pick.is_plane()) step_plane_orientation(pick.plane().stat);
    if (pick.is_wall()) step_mirroring(pick.as_wall().cstat, kWallFlipX, kWallFlipY);
    if (pick.is_sprite()) step_sprite_flips(pick.as_sprite());
}

void make_first_wall(const Pick& pick) {
    // This also turns away a plane picked without a wall, whose number is -1.
    if (!walls_of(pick.sectnum).contains(pick.number)) return;
    setfirstwall(pick.sectnum, pick.number);
    asksave = true;
    drop_pick();
    drop_point_highlight();
}
