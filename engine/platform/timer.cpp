// Turns SDL's high-resolution counter into ticks.
#include "engine/platform/timer.h"

#include <SDL.h>

#include "engine/base/log.h"

int32_t totalclock = 0;

namespace {

uint64_t timerfreq = 0;  // counts per second; 0 while the timer is stopped
int32_t timerticspersec = 0;
uint32_t timerlastsample = 0;  // the tick number at the last sample
TickCallback usertimercallback = nullptr;

// Worked out from the counter afresh each time, so that no fraction of a tick is ever lost. It may wrap.
uint32_t tick_number() {
    return static_cast<uint32_t>(SDL_GetPerformanceCounter() * static_cast<uint64_t>(timerticspersec) / timerfreq);
}

}  // namespace

int inittimer(int ticks_per_second, TickCallback callback) {
    if (timerfreq != 0) return 0;
    wrenkputs("Initialising timer\n");
    timerfreq = SDL_GetPerformanceFrequency();
    timerticspersec = ticks_per_second;
    timerlastsample = tick_number();
    usertimercallback = callback;
    return 0;
}

void uninittimer() {
    timerfreq = 0;
}

void sampletimer() {
    if (timerfreq == 0) return;
    const uint32_t now = tick_number();
    const auto new_ticks = static_cast<int32_t>(now - timerlastsample);
    if (new_ticks <= 0) return;

    totalclock += new_ticks;
    timerlastsample = now;
    if (usertimercallback)
        for (int tick = 0; tick < new_ticks; ++tick) usertimercallback();
}

int gettimerfreq() {
    return timerticspersec;
}

uint32_t getticks() {
    return SDL_GetTicks();
}

uint32_t getusecticks() {
    return getticks() * 1000;
}

void sleep_milliseconds(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}
