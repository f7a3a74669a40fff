// The value animator: moves a sector height or a wall coordinate towards a goal, a little every tic.
#pragma once

#include <array>
#include <cstdint>

struct ValueAnimation {
    int32_t* animateptr;  // always a field of `sector` or `wall`
    int32_t animategoal;
    int32_t animatevel;  // per tick
    int32_t animateacc;  // added to the speed every tic
};

inline constexpr int kMaxAnimations = 512;

// The first `animatecnt` are running.
extern std::array<ValueAnimation, kMaxAnimations> animations;
extern int32_t animatecnt;

// Starts animating the value, or redirects its animation. Returns the slot, or -1 when every slot is taken.
int setanimation(int32_t* value, int32_t goal, int32_t speed, int32_t acceleration);

// Steps every animation and drops those that have arrived. Once per tic.
void doanimations();

// The slot that animates the value, or -1.
int getanimationgoal(const int32_t* value);
