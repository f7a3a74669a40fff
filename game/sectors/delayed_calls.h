// Calls that are made after a delay. At most one is pending for each routine.
#pragma once

#include <array>
#include <cstdint>

// A saved game can hold only operatesprite and stoploop.
using DelayedRoutine = void (*)(int argument);

struct delayfuncrecord {
    DelayedRoutine routine = nullptr;
    int32_t time_left = 0;  // clock units
    int16_t argument = 0;
};

inline constexpr int kMaxDelayedCalls = 32;

extern std::array<delayfuncrecord, kMaxDelayedCalls> delayfunc;
extern int16_t numdelayfuncs;

void clear_delayed_calls();

// Has the routine called in `time` clock units. A call already pending for it is re-timed and given the new
// argument, or cancelled when `time` is 0.
void korsetdelayfunc(DelayedRoutine routine, int32_t time, int argument);

// One tic: makes the calls that are due.
void kordodelayfuncs();
