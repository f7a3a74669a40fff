// Choosing a driver, as both front ends do it.
#pragma once

#include "sound/drivers/drivers.h"
#include "sound/services.h"

// Tries `start` on each real driver that is `supported`, announcing it in the name of `caller`, until one succeeds.
template <class Start>
bool start_first_real_driver(const char* caller, bool (*supported)(int index), Start start) {
    for (int index = kSilentDriver + 1; index < kDriverCount; ++index) {
        if (!supported(index)) continue;
        SNX_Message("%s: trying %s\n", caller, SoundDriver_GetName(index));
        if (start(index)) return true;
    }
    return false;
}
