// The tick timer and the millisecond clock.
//
// There is no timer thread: `totalclock` moves only inside `sampletimer`, which `handleevents` calls.
#pragma once

#include <cstdint>

// Ticks counted so far, at the rate given to `inittimer`. The programs may reset it.
extern int32_t totalclock;

using TickCallback = void (*)();

// Starts counting; `callback` will run once for every tick. Changes nothing while the timer runs. Always 0.
int inittimer(int ticks_per_second, TickCallback callback = nullptr);
void uninittimer();

// Adds the whole ticks since the last sample to `totalclock`. The fraction left over counts towards the next.
void sampletimer();

int gettimerfreq();  // ticks per second

// Both wrap, so compare times by their unsigned difference.
uint32_t getticks();      // milliseconds since start-up
uint32_t getusecticks();  // microseconds, in steps of 1000; wraps after 71 minutes

// Gives up the processor for about this long.
void sleep_milliseconds(uint32_t milliseconds);
