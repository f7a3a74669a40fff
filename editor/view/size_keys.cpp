/*
 * Steps the texture size or panning of the picked object by keypad, one axis at a time.
 * handle_size_keys polls both key pairs and passes their directions to step_size, which chooses
 * the field from the kind of object and the Shift key; changechar then does the arithmetic on the
 * byte. The pairs keep their hold time between calls, so they have to be polled in each frame for
 * the pause to be right.
 */
#include "editor/view/size_keys.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/geometry/texture_fit.h"

namespace {

constexpr uint8_t kSmallestSpriteRepeat = 4;
constexpr uint8_t kNormalWallRepeat = 8;
constexpr int32_t kRepeatDelay = 34;  // ticks

// Two opposite keys. They act when first pressed and then, after a pause, in every frame.
struct RepeatingPair {
    Scancode decrease, increase;
    int32_t ticks_held = -1;  // -1 while both are up

    // The direction in which to step in this frame, or 0.
    int poll() {
        if (!is_down(decrease) && !is_down(increase)) {
            ticks_held = -1;
            return 0;
        }
        // Counted in whole ticks, since halves would stay 0 at one tick a frame and a held key would never repeat.
        const bool acts = ticks_held < 0 || ticks_held >= kRepeatDelay;
        // The count is capped at the delay, and once it gets there every frame acts. At 4 ticks a
        // frame the first frame acts, the next eight wait and the tenth repeats.
        ticks_held = std::min(std::max(ticks_held, 0) + synctics, kRepeatDelay);
        // Both keys together cancel out to 0.
        return acts ? is_down(increase) - is_down(decrease) : 0;
    }
};

enum class Axis { X, Y };

RepeatingPair repeatcountx{kKeyPad4, kKeyPad6};  // width, or panning across
RepeatingPair repeatcounty{kKeyPad8, kKeyPad2};  // height, or panning down

void step_size(const Pick& pick, Axis axis, int direction) {
    if (direction == 0) return;
    const bool snap = is_down(kKeyPad5);
    const auto of_axis = [axis](uint8_t& x, uint8_t& y) -> uint8_t& { return axis == Axis::X ? x : y; };
    const auto pan = [&](uint8_t& panning) { panning = changechar(panning, direction, snap, false); };
    const auto stretch = [&](uint8_t& repeat, uint8_t least) {
        // Snapping 8 down gives 0, which a sprite's least size raises to 4.
        repeat = std::max(changechar(repeat, direction, snap, true), least);
    };

    if (pick.is_plane()) {
        pan(of_axis(pick.plane().xpanning, pick.plane().ypanning));
    } else if (pick.is_sprite()) {
        stretch(of_axis(pick.as_sprite().xrepeat, pick.as_sprite().yrepeat), kSmallestSpriteRepeat);
    } else if (shift_is_down()) {
        pan(of_axis(pick.as_wall().xpanning, pick.as_wall().ypanning));
    } else {
        stretch(of_axis(pick.as_wall().xrepeat, pick.as_wall().yrepeat), 0);
    }
    asksave = true;
}

}  // namespace

uint8_t changechar(uint8_t value, int direction, bool snap, bool clamp) {
    constexpr int kSnap = 8, kLastMultiple = 256 - kSnap;
    if (direction == 0 || (clamp && value == (direction < 0 ? 0 : UINT8_MAX))) return value;

    const auto stepped = static_cast<uint8_t>(direction < 0 ? value - 1 : value + 1);
    if (!snap) return stepped;
    // Stepping first makes a multiple of 8 move on: 16 becomes 15 and then 8, and 13 becomes 12
    // and then 8.
    if (direction < 0) return stepped & -kSnap;
    // Going up, 8 becomes 9 and then 16. From 247 to 254 the result is 255, since no multiple
    // after 248 fits in a byte.
    return stepped >= kLastMultiple ? UINT8_MAX : (stepped + kSnap - 1) & -kSnap;
}

void handle_size_keys(const Pick& pick) {
    step_size(pick, Axis::X, repeatcountx.poll());
    step_size(pick, Axis::Y, repeatcounty.poll());
}

void reset_size(const Pick& pick) {
    if (pick.is_plane()) {
        const PlaneFields plane = pick.plane();
        plane.xpanning = plane.ypanning = 0;
        plane.stat &= ~kPlaneSloped;
        plane.heinum = 0;
    } else if (pick.is_sprite()) {
        spriterec& picked = pick.as_sprite();
        if (!shift_is_down()) picked.yrepeat = kNormalSpriteRepeat;
        // The height is settled first, since the width copies it; with Shift only this copy
        // happens.
        picked.xrepeat = picked.yrepeat;
    } else {
        wallrec& picked = pick.as_wall();
        picked.yrepeat = kNormalWallRepeat;
        picked.xpanning = picked.ypanning = 0;
        // This clears every flag of the wall, not just the mirroring.
        picked.cstat = 0;
        fixrepeats(pick.number);
    }
}
