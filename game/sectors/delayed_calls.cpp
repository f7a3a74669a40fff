// Calls that are made after a delay.
#include "game/sectors/delayed_calls.h"

#include "game/app/korclock.h"
#include "game/sectors/sector_tools.h"

std::array<delayfuncrecord, kMaxDelayedCalls> delayfunc;
int16_t numdelayfuncs = 0;

namespace {

void remove_call(delayfuncrecord& call) {
    delayfuncrecord& last = delayfunc[--numdelayfuncs];
    call = last;
    last = {};
}

}  // namespace

void clear_delayed_calls() {
    delayfunc.fill({});
    numdelayfuncs = 0;
}

void korsetdelayfunc(DelayedRoutine routine, int32_t time, int argument) {
    if (!routine) return;
    const delayfuncrecord request{routine, time, static_cast<int16_t>(argument)};

    for (delayfuncrecord& call : in_use(delayfunc, numdelayfuncs)) {
        if (call.routine != routine) continue;
        if (time == 0) return remove_call(call);
        call = request;
        return;
    }
    append(delayfunc, numdelayfuncs, request);
}

void kordodelayfuncs() {
    for (delayfuncrecord& call : in_use(delayfunc, numdelayfuncs)) {
        if (!call.routine) continue;  // emptied by a removal in this pass
        const bool due = call.time_left <= kTicksPerTic;
        call.time_left -= kTicksPerTic;
        if (!due) continue;

        // Removed only afterwards: a switch asks for itself again, and would otherwise flip for ever.
        call.routine(call.argument);
        remove_call(call);
    }
}
