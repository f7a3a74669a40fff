#include "editor/view/eye_height.h"

#include <algorithm>
#include <numeric>

#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "engine/world/clipping.h"

HeightMode zmode = HeightMode::Walking;
int32_t yomsplayerheight = 0;

namespace {

// In z units.
constexpr int32_t kMargin = 1024;  // the eye comes no nearer to a ceiling or floor
constexpr int32_t kHeadroom = 4096;
constexpr int32_t kRise = 4096, kRunningRise = 10240;
constexpr int32_t kCrouch = 3072, kRunningCrouch = 6144;
constexpr int32_t kLockStep = 1024;
constexpr int32_t kGravity = 32;       // per frame, each frame
constexpr int32_t kFlyingSpeed = 192;  // per tick

constexpr int32_t kLowestHorizon = -100, kHighestHorizon = 300;

int32_t hvel = 0;   // z units per frame
int32_t zlock = 0;  // the locked mode's height above the floor

// The keys, while they stand for height and not for pitch.
bool raising() {
    return is_down(Binding::StandHigh) && !is_down(kKeyLeftControl);
}
bool lowering() {
    return is_down(Binding::StandLow) && !is_down(kKeyLeftControl);
}

int32_t midway(const ZRange& room) {
    return std::midpoint(room.ceilz, room.florz);
}

void pitch_view() {
    const int32_t step = (is_down(Binding::Run) ? 4 : 2) * synctics;
    if (is_down(Binding::StandHigh)) horiz = std::max(horiz - step, kLowestHorizon);
    if (is_down(Binding::StandLow)) horiz = std::min(horiz + step, kHighestHorizon);
}

void move_within_margins(const ZRange& room) {
    const int32_t wanted = posz + hvel;
    posz = std::max(std::min(wanted, room.florz - kMargin), room.ceilz + kMargin);
    if (posz != wanted) hvel = 0;
}

void walk(const ZRange& room) {
    int32_t goal = room.florz - yomsplayerheight * 256;
    if (goal < room.ceilz + kHeadroom) goal = midway(room);
    const bool running = is_down(Binding::Run);
    if (raising()) goal -= running ? kRunningRise : kRise;
    if (lowering()) goal += running ? kRunningCrouch : kCrouch;
    if (posz == goal) return;

    // The eye falls to a lower goal, and eases up to a higher one.
    hvel = posz < goal ? hvel + kGravity : (goal - posz) / 8;
    move_within_margins(room);
}

void keep_locked_height(const ZRange& room) {
    if (raising() && take_key(Binding::StandHigh)) zlock += kLockStep;
    if (lowering() && take_key(Binding::StandLow) && zlock > 0) zlock -= kLockStep;
    posz = room.florz - zlock;
    if (posz < room.ceilz + kMargin) posz = midway(room);
    hvel = 0;
}

void fly(const ZRange& room) {
    const int32_t speed = (is_down(Binding::Run) ? 2 : 1) * kFlyingSpeed * synctics;
    hvel = (lowering() - raising()) * speed;
    move_within_margins(room);
    if (room.florz - room.ceilz < 2 * kMargin) posz = midway(room);
}

void step_height_mode(const ZRange& room) {
    switch (zmode) {
        case HeightMode::Walking:
            zmode = HeightMode::Locked;
            zlock = (room.florz - posz) & -kLockStep;
            break;
        case HeightMode::Locked: zmode = HeightMode::Flying; break;
        case HeightMode::Flying: zmode = HeightMode::Walking; break;
    }
}

}  // namespace

void update_eye_height() {
    if (is_down(kKeyLeftControl)) pitch_view();
    if (!is_valid_sector(cursectnum)) return;  // outside the map the eye would fall for ever

    const ZRange room = getzrange(posx, posy, posz, cursectnum, yomswalldist, kClipMovement);
    if (take_key(kKeyCapsLock)) step_height_mode(room);
    switch (zmode) {
        case HeightMode::Walking: walk(room); break;
        case HeightMode::Locked: keep_locked_height(room); break;
        case HeightMode::Flying: fly(room); break;
    }
}
