// Starting and stepping value animations.
#include "game/level/koranimate.h"

#include <algorithm>

#include "game/app/korclock.h"

std::array<ValueAnimation, kMaxAnimations> animations;
int32_t animatecnt = 0;

namespace {

// True when the value has reached its goal.
bool advance(ValueAnimation& animation) {
    int32_t& value = *animation.animateptr;
    const int32_t goal = animation.animategoal;
    const int32_t step = kTicksPerTic * animation.animatevel;
    value = value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
    animation.animatevel += animation.animateacc;
    return value == goal;
}

}  // namespace

int setanimation(int32_t* value, int32_t goal, int32_t speed, int32_t acceleration) {
    if (animatecnt >= kMaxAnimations) return -1;
    int slot = getanimationgoal(value);
    if (slot < 0) slot = animatecnt++;
    animations[slot] = {value, goal, speed, acceleration};
    return slot;
}

// Downward, so that the animation which fills a vacated slot has had its step already.
void doanimations() {
    for (int slot = animatecnt - 1; slot >= 0; --slot)
        if (advance(animations[slot])) animations[slot] = animations[--animatecnt];
}

int getanimationgoal(const int32_t* value) {
    for (int slot = animatecnt - 1; slot >= 0; --slot)
        if (animations[slot].animateptr == value) return slot;
    return -1;
}
