// Input bindings: the actions, the keys and buttons bound to them, and the console commands that rebind them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/platform/input.h"

// The numbers are stored in the settings file as the actions of mouse and joystick buttons.
enum Action {
    kActionForward,
    kActionBackward,
    kActionTurnLeft,
    kActionTurnRight,
    kActionRun,
    kActionStrafe,  // makes turning into strafing
    kActionFire,
    kActionUse,
    kActionJump,
    kActionCrouch,
    kActionLookUp,
    kActionLookDown,
    kActionStrafeLeft,
    kActionStrafeRight,
    kActionMap,
    kActionNextPlayer,  // in the replay
    kActionZoomIn,
    kActionZoomOut,
    kActionChat,
    kActionCentre,
    kActionRearView,
    kActionPreparedItem,
    kActionHealthMeter,
    kActionCrosshairs,
    kActionElapsedTime,
    kActionScore,
    kActionInventory,
    kActionConceal,
    kActionLooking,  // mouse look
    kActionConsole,
    kActionCount,
};

inline constexpr int kMouseButtons = 2;
inline constexpr int kJoystickButtons = 4;

// The scancode bound to each action.
extern std::array<int32_t, kActionCount> keys;

// Binds every action to its key of the default set.
void reset_keys();

// The action of each button. They come from the settings file unchecked, so one may be no action at all.
std::span<int32_t> mouse_bindings();
std::span<int32_t> joystick_bindings();

// Whether the key is down; if so, the press is used up, and the key counts as released until it is pressed again.
inline bool take_key(int scancode) {
    return std::exchange(keystatus[scancode], 0) != 0;
}

inline bool is_shift_down() {
    return keystatus[kKeyLeftShift] || keystatus[kKeyRightShift];
}

// The action's bit in the action word, or 0 when it has none.
uint16_t action_bit(int action);

// Registers "setkeys", "mouselookmode", "mousespeed", "mousebutton", "joystickbutton" and "keybutton".
void register_binding_commands();
