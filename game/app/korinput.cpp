// Sampling the devices into the local player's input.
#include "game/app/korinput.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

#include "engine/art/brightness.h"
#include "engine/platform/input.h"
#include "game/app/korgame.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/player/korgun.h"
#include "game/ui/korchat.h"
#include "game/ui/kormessage.h"

SyncRecord loc, oloc, loc2, oloc2;
int32_t locselectedgun, locselectedgun2;
int32_t vel, svel, angvel, horizvel;
int16_t oldmousebstatus;
int32_t oldjoyb;
bool replay_requested = false;

namespace {

using Actions = std::bitset<kActionCount>;

// What one device adds to a sample, in the units and directions of SyncRecord.
struct Motion {
    int32_t forward = 0, left = 0, turn = 0, look = 0;

    // Sums are not limited here; make_sample clamps the total once all devices are added.
    friend Motion operator+(const Motion& a, const Motion& b) {
        return {a.forward + b.forward, a.left + b.left, a.turn + b.turn, a.look + b.look};
    }
};

// How a held key builds up a speed: by `gain` a sample, within -128..127, while `fade` is taken off every sample.
struct Ramp {
    int32_t gain, fade;
};
// A walk key held from rest gains 24 - 6 = 18 a sample: 18, 36, up to 108, then 127 - 6 = 121,
// where it stays. After release, 121 takes 21 samples to fade to 0.
constexpr Ramp kWalkRamp = {24, 6};
// Turning gains 12 a sample net and settles at 127 - 36 = 91. It stops within three samples of
// release: 55, 19, 0.
constexpr Ramp kTurnRamp = {48, 36};

constexpr int32_t kMaxWalkSpeed = 120;
constexpr int32_t kMaxTurnSpeed = 496;
constexpr int32_t kMaxLookSpeed = 100;

constexpr int32_t kJoystickDeadZone = 4096;
constexpr int32_t kJoystickTravel = INT16_MAX - kJoystickDeadZone;
constexpr int32_t kJoystickSpeed = 127;  // at full deflection
constexpr int32_t kJoystickLookSpeed = 25;

constexpr int kBrightestStep = 8;
constexpr int kUnusedPrintScreenCode = 0xB7;

// The actions whose keys set their bit of the action word. Looking up and down do so only from a button.
constexpr Action kKeyedBits[] = {kActionJump,    kActionCrouch, kActionZoomIn, kActionZoomOut, kActionCentre,
                                 kActionConceal, kActionRun,    kActionUse,    kActionFire,    kActionMap};

// Kept between samples, as vel, svel and angvel are for the first player.
Motion second_player_speeds;

void speed_up(int32_t& speed, Ramp ramp) {
    // Limiting the speed before the addition keeps the sum at 127 or less: for walking, 110 is
    // first cut to 103, and 103 + 24 = 127.
    speed = std::min(speed, INT8_MAX - ramp.gain) + ramp.gain;
}

void speed_down(int32_t& speed, Ramp ramp) {
    speed = std::max(speed, INT8_MIN + ramp.gain) - ramp.gain;
}

void fade(int32_t& speed, Ramp ramp) {
    // The clamp stops the fade at zero, so a speed of 4 with a fade of 6 becomes 0 and not -2.
    speed -= std::clamp(speed, -ramp.fade, ramp.fade);
}

// The order of the steps decides which of two opposite keys wins at full speed.
Motion ramp_speeds(Motion speeds, Actions held) {
    // Positive `left` is to the left but positive `turn` is to the right, so the same two keys
    // work with opposite signs in the two branches.
    if (held[kActionStrafe]) {
        if (held[kActionTurnLeft]) speed_up(speeds.left, kWalkRamp);
        if (held[kActionTurnRight]) speed_down(speeds.left, kWalkRamp);
    } else {
        if (held[kActionTurnLeft]) speed_down(speeds.turn, kTurnRamp);
        if (held[kActionTurnRight]) speed_up(speeds.turn, kTurnRamp);
    }
    // With forward and backward both held, a speed of 121 goes to 127, 103 and, after the fade,
    // 97, but -122 goes to -98, -122 and -116. The later step keeps its full gain, so backward
    // wins.
    if (held[kActionForward]) speed_up(speeds.forward, kWalkRamp);
    if (held[kActionBackward]) speed_down(speeds.forward, kWalkRamp);
    if (held[kActionStrafeLeft]) speed_up(speeds.left, kWalkRamp);
    if (held[kActionStrafeRight]) speed_down(speeds.left, kWalkRamp);

    // Fading runs whether or not a key is held, so turning also dies away once the strafe key
    // diverts the turn keys.
    fade(speeds.turn, kTurnRamp);
    fade(speeds.left, kWalkRamp);
    fade(speeds.forward, kWalkRamp);
    return speeds;
}

// No key changes `look`, so horizvel passes through as it is and need not be stored back.
Motion key_motion(Actions held) {
    const Motion speeds = ramp_speeds({vel, svel, angvel, horizvel}, held);
    vel = speeds.forward;
    svel = speeds.left;
    angvel = speeds.turn;
    return speeds;
}

Actions actions_of_keys() {
    Actions held;
    for (int action = 0; action < kActionCount; ++action) held[action] = keystatus[keys[action]] != 0;
    return held;
}

Actions actions_of_buttons(int32_t buttons, std::span<const int32_t> bindings) {
    Actions held;
    for (size_t button = 0; button < bindings.size(); ++button) {
        const int32_t action = bindings[button];
        // Bindings may hold numbers that are no action, and indexing the bitset with one would be
        // out of bounds. With the default mouse bindings, `buttons` of 2 has bit 1 set and gives
        // kActionUse.
        if ((buttons >> button & 1) && action >= 0 && action < kActionConsole) held[action] = true;
    }
    return held;
}

void update_mouse_look() {
    if (!mouselookmode) {
        // In momentary mode the state follows the key. In toggle mode take_key uses up the press,
        // so holding the key down flips the state once.
        mouselook = keystatus[keys[kActionLooking]] != 0;
    } else if (take_key(keys[kActionLooking])) {
        mouselook = !mouselook;
        showmessage(mouselook ? "MOUSELOOK ON" : "MOUSELOOK OFF");
    }
}

Motion mouse_motion(Point2 moved) {
    Motion motion;
    if (keystatus[keys[kActionStrafe]]) {
        motion.left = -moved.x * mousesensitivity;
    } else {
        motion.turn = moved.x * mousesensitivity;
    }
    if (mouselook) {
        // Sensitivity does not apply to looking. The shift rounds downwards, so a movement of 3
        // gives -1 while -3 gives 2.
        motion.look = -(moved.y >> 1);
    } else {
        motion.forward = -moved.y * mousesensitivity;
    }
    return motion;
}

int32_t axis_speed(int axis, int32_t full_speed = kJoystickSpeed) {
    // Subtracting the clamped value makes the speed start from 0 at the edge of the dead zone
    // instead of jumping. An axis at 16384 is 12288 beyond it, and 12288 * 127 / 28671 gives 54.
    const int32_t beyond_dead_zone = joyaxis[axis] - std::clamp(joyaxis[axis], -kJoystickDeadZone, kJoystickDeadZone);
    return beyond_dead_zone * full_speed / kJoystickTravel;
}

Motion joystick_motion() {
    if (!uses_device(kUseJoystick)) return {};
    // With two axes the sideways one turns. With four or more, the first stick walks and strafes
    // and the second turns and looks. Three axes give no motion.
    if (joynumaxes == 2) return {.forward = -axis_speed(1), .turn = axis_speed(0)};
    if (joynumaxes >= 4) return {-axis_speed(1), -axis_speed(0), axis_speed(2), -axis_speed(3, kJoystickLookSpeed)};
    return {};
}

uint16_t action_word(Actions buttons) {
    // The selected gun goes into the bits from kInputGunShift up, and the action bits are then
    // added with OR. Actions without a bit of their own add 0.
    uint16_t bits = locselectedgun << kInputGunShift;
    for (int action = 0; action < kActionCount; ++action)
        if (buttons[action]) bits |= action_bit(action);
    for (Action action : kKeyedBits)
        if (keystatus[keys[action]]) bits |= action_bit(action);
    // Tab, the usual map key, also ends typing.
    if (typemode && keystatus[keys[kActionMap]]) bits &= ~kInputMap;
    return bits;
}

// Clamping has to come before the casts, or a large sum would wrap round in int8_t. Keys at 121
// plus a joystick at 127 make 248, which is sent as 119.
SyncRecord make_sample(const Motion& motion, uint16_t bits) {
    return {
        .vel = static_cast<int8_t>(std::clamp(motion.forward, -kMaxWalkSpeed, kMaxWalkSpeed - 1)),
        .svel = static_cast<int16_t>(std::clamp(motion.left, -kMaxWalkSpeed, kMaxWalkSpeed - 1)),
        .angvel = static_cast<int16_t>(std::clamp(motion.turn, -kMaxTurnSpeed, kMaxTurnSpeed - 1)),
        .horizvel = static_cast<int8_t>(std::clamp(motion.look, -kMaxLookSpeed, kMaxLookSpeed)),
        .bits = bits,
    };
}

void sample_first_player() {
    Point2 mouse_moved;
    Actions buttons;
    if (uses_device(kUseMouse)) {
        int32_t mouse_buttons = 0;
        getmousevalues(&mouse_moved.x, &mouse_moved.y, &mouse_buttons);
        buttons |= actions_of_buttons(mouse_buttons, mouse_bindings());
        oldmousebstatus = static_cast<int16_t>(mouse_buttons);
    }
    if (uses_device(kUseJoystick)) {
        buttons |= actions_of_buttons(joyb, joystick_bindings());
        oldjoyb = joyb;
    }
    // Keys and buttons are merged before ramping, so a key and a button for one action count once.
    // action_word gets the buttons alone, because it reads the keys itself and treats them
    // differently.
    const Motion by_keys = key_motion(actions_of_keys() | buttons);
    update_mouse_look();
    loc = make_sample(by_keys + mouse_motion(mouse_moved) + joystick_motion(), action_word(buttons));
}

// A second player at the same keyboard has the keypad, and can only move.
void sample_second_player() {
    Actions held;
    held[kActionForward] = keystatus[kKeyPad8];
    held[kActionBackward] = keystatus[kKeyPad5];
    held[kActionTurnLeft] = keystatus[kKeyPad4];
    held[kActionTurnRight] = keystatus[kKeyPad6];
    held[kActionStrafe] = keystatus[kKeyPad1];
    second_player_speeds = ramp_speeds(second_player_speeds, held);
    loc2 = make_sample(second_player_speeds, locselectedgun2 << kInputGunShift);
}

void select_gun_by_number_key() {
    // Counting down lets the highest gun win when several number keys are held. The key of a gun
    // that the player lacks is passed over and stays set.
    for (int gun = Gun::Count - 1; gun >= 0; --gun) {
        if (!keystatus[kKey1 + gun] || !korhasweapon(gun, screenpeek)) continue;
        keystatus[kKey1 + gun] = 0;
        locselectedgun = gun;
        return;
    }
}

void step_brightness() {
    brightness = brightness >= kBrightestStep ? 0 : brightness + 1;
    setbrightness(brightness, palette, 0);
}

}  // namespace

void getinput() {
    if (!typemode) {
        // take_key stands last so that R is used up only when both Shift keys are down.
        if (keystatus[kKeyLeftShift] && keystatus[kKeyRightShift] && take_key(kKeyR)) replay_requested = true;
        // Runs before the sampling, so that a new choice is already in this sample's action word.
        select_gun_by_number_key();
    }
    sample_first_player();
    if (has_second_local_player()) sample_second_player();

    keystatus[kUnusedPrintScreenCode] = 0;
    if (take_key(kKeyF9)) step_brightness();
    sample_chat_keys();
    korprivatekeys();
}

bool has_second_local_player() {
    return !is_network_game() && numplayers == 2;
}

void clear_key_speeds() {
    // `loc` is left alone and keeps its last sample until getinput runs again.
    vel = svel = angvel = horizvel = 0;
}
