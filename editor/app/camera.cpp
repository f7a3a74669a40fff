/*
 * Moves the editor's camera by keys. `keytimerstuff` turns held keys into speeds, and
 * `move_camera` turns those speeds and the frame's length into a turn and a step through the
 * engine's clipping. `measure_frame` has to run once per frame before `move_camera`, which reads
 * `synctics`. The remaining functions nudge the camera, or copy its place and the map's start
 * place as a whole.
 */
#include "editor/app/camera.h"

#include <algorithm>
#include <utility>

#include "editor/app/controls.h"
#include "engine/platform/timer.h"
#include "engine/scene/camera.h"
#include "engine/world/clipping.h"

int32_t posx = 0, posy = 0, posz = 0;
int16_t ang = 0;
int32_t horiz = kLevelHorizon;
int16_t cursectnum = -1;
int32_t vel = 0, svel = 0, angvel = 0;
int32_t synctics = 0, lockclock = 0;

namespace {

// How a speed changes with each timer sample.
struct Ramp {
    int32_t gain, decay;
};
// Gain and decay both apply while a key is held, so walking speeds up by 6 a sample and turning by
// 4. The clamp at 127 comes before the decay, so they level off at 125 and 115.
constexpr Ramp kWalking{8, 2};
constexpr Ramp kTurning{16, 12};

constexpr Clearance kCameraClearance{yomswalldist, 1024, 1024};

void push_while_down(Binding binding, int32_t& speed, int32_t change) {
    if (is_down(binding)) speed = std::clamp<int32_t>(speed + change, INT8_MIN, INT8_MAX);
}

void decay(int32_t& speed, Ramp ramp) {
    // Never takes off more than is left: with a decay of 2, a speed of 1 goes to 0 instead of
    // swinging to -1, and -5 goes to -3.
    speed -= std::clamp(speed, -ramp.decay, ramp.decay);
}

int32_t scale_down(int32_t value, int shift, Rounding rounding) {
    // The two differ for negative values: -9 with a shift of 3 gives -2 when rounded down, but -1
    // by division, which rounds towards zero.
    return rounding == Rounding::Down ? value >> shift : value / (1 << shift);
}

// The way covered at a speed in a direction, in clipmove's units.
Point2 stride(int32_t speed, int32_t ticks, int direction, Rounding rounding) {
    return {scale_down(speed * ticks * cosine(direction), 3, rounding),
            scale_down(speed * ticks * sine(direction), 3, rounding)};
}

void turn_camera(int32_t turn) {
    // The mask also brings a negative sum back into the range of angles.
    ang = static_cast<int16_t>((ang + turn) & kAngleMask);
}

}  // namespace

void measure_frame() {
    // If the last frame was stamped 100 and the clock is now 104, `synctics` is 4 and 104 becomes
    // the new stamp.
    synctics = totalclock - std::exchange(lockclock, totalclock);
}

void keytimerstuff() {
    static int32_t last_acted = 0;
    // Acts once per clock value, so speeds do not grow faster when frames are short. If several
    // ticks have passed since the last call, they still count as one sample.
    if (std::exchange(last_acted, totalclock) == totalclock) return;

    if (is_down(Binding::Strafe)) {
        push_while_down(Binding::TurnLeft, svel, kWalking.gain);
        push_while_down(Binding::TurnRight, svel, -kWalking.gain);
    } else {
        push_while_down(Binding::TurnLeft, angvel, -kTurning.gain);
        push_while_down(Binding::TurnRight, angvel, kTurning.gain);
    }
    push_while_down(Binding::Forward, vel, kWalking.gain);
    push_while_down(Binding::Backward, vel, -kWalking.gain);
    push_while_down(Binding::StrafeLeft, svel, kWalking.gain);
    push_while_down(Binding::StrafeRight, svel, -kWalking.gain);

    decay(angvel, kTurning);
    decay(svel, kWalking);
    decay(vel, kWalking);
}

void move_camera(Rounding rounding) {
    const bool running = is_down(Binding::Run);
    // Running makes turns one and a half times as fast but doubles the walk: 4 ticks count as 6
    // here and as 8 below.
    turn_camera(scale_down(angvel * (running ? synctics + synctics / 2 : synctics), 4, rounding));

    if (vel == 0 && svel == 0) return;
    const int32_t ticks = running ? 2 * synctics : synctics;
    // A positive `svel` is a step to the left, a quarter turn back from the view.
    const Point2 way = stride(vel, ticks, ang, rounding) + stride(svel, ticks, ang - kQuarterTurn, rounding);
    clipmove(posx, posy, posz, cursectnum, way.x, way.y, kCameraClearance, kClipMovement);
}

void nudge_camera(KeyAction action) {
    const auto acts = [action](Scancode key) { return action == KeyAction::WhileHeld ? is_down(key) : take_key(key); };
    // The differences give -1, 0 or 1, so opposite keys cancel out. The position is changed
    // directly, without clipping, and `cursectnum` is left as it was.
    posx += acts(kKeyF2) - acts(kKeyF1);
    posy += acts(kKeyF4) - acts(kKeyF3);
    turn_camera(acts(kKeyF10) - acts(kKeyF9));
}

MapStart camera_place() {
    return {posx, posy, posz, ang, cursectnum};
}

void set_camera_place(const MapStart& place) {
    posx = place.x;
    posy = place.y;
    posz = place.z;
    ang = place.ang;
    cursectnum = place.sectnum;
}

MapStart start_place() {
    return {startposx, startposy, startposz, startang, startsectnum};
}

void set_start_place(const MapStart& place) {
    startposx = place.x;
    startposy = place.y;
    startposz = place.z;
    startang = place.ang;
    startsectnum = place.sectnum;
}
