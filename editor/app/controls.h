// Keys and the mouse pointer, as both modes read them.
//
// Keys are polled: one is down while its `keystatus` entry is set, and a press is consumed by clearing the entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/platform/input.h"

// The keys that the settings file can rebind, in its order. The editor does not act on all of them.
enum class Binding {
    Forward,
    Backward,
    TurnLeft,
    TurnRight,
    Run,
    Strafe,
    Fire,
    Use,
    StandHigh,
    StandLow,
    LookUp,
    LookDown,
    StrafeLeft,
    StrafeRight,
    SwitchMode,
    ViewCycle,
    ZoomIn,
    ZoomOut,
    Chat,
    Console,
    Count
};

using KeyBindings = std::array<int32_t, static_cast<size_t>(Binding::Count)>;
extern KeyBindings wrenkkeys;  // the scancode of each binding

inline Scancode bound_key(Binding binding) {
    return static_cast<Scancode>(wrenkkeys[static_cast<size_t>(binding)]);
}

inline bool is_down(Scancode key) {
    return keystatus[key] != 0;
}
inline bool is_down(Binding binding) {
    return is_down(bound_key(binding));
}

// Whether the key is down; it no longer is afterwards.
bool take_key(Scancode key);
bool take_key(Binding binding);

// Either of the pair.
bool shift_is_down();
bool control_is_down();
bool alt_is_down();

void clearkeys();  // consumes every key

// Takes the pending events. True when the window was asked to close; the request is then forgotten.
bool pump_events();

// The same after a short sleep, for a loop that draws nothing while it waits.
bool wait_for_events();

// Moves the pointer (`searchx`, `searchy`) with the mouse, keeping `margin` pixels from the screen's edges.
// Returns the kMouse bits.
int32_t move_pointer(int margin);
