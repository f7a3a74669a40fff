// The game's clocks.
#include "game/app/korclock.h"

#include <algorithm>

#include "engine/platform/timer.h"
#include "game/ui/kormessage.h"

int32_t lockclock, ototalclock, gotlastpacketclock, masterslavetexttime;
bool ready2send = false;
int32_t hours, minutes, seconds, fortieth;

namespace {

constexpr int kHoursShown = 100;  // the display has two digits

// Counts one more. True when that reaches the limit, and the counter starts again.
bool carries(int32_t& counter, int limit) {
    if (++counter < limit) return false;
    counter = 0;
    return true;
}

}  // namespace

void kortime() {
    if (carries(fortieth, kTicsPerSecond) && carries(seconds, 60) && carries(minutes, 60)) carries(hours, kHoursShown);
    age_message();
}

void resettiming() {
    totalclock = 0;
}

int32_t fraction_of_tic(int32_t ticks) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{ticks} * (kWholeTic / kTicksPerTic), 0, kWholeTic));
}
