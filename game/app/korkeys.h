// Input bindings: the actions, the keys and buttons bound to them, and the console commands that rebind them.
#pragma once

#include <array>
#include <cstdint>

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

// The bit that a button bound to the action sets in the action word; 0 for none, and for a number that is no action.
uint16_t action_bit(int action);

// Registers "setkeys", "mouselookmode", "mousespeed", "mousebutton", "joystickbutton" and "keybutton".
void register_binding_commands();
