// Timed runs through a few consecutive tiles, as when a switch sprite flips.
#pragma once

#include <array>
#include <cstdint>

struct animpicrecord {
    int16_t frames_left = 0;  // negative runs backward
    int16_t sprite = 0;       // whose picnum is stepped
    int16_t delay = 0;        // clock units between steps
    int32_t next_step = 0;    // by lockclock
};

inline constexpr int kMaxPictureAnimations = 32;  // the last slot is never used

extern std::array<animpicrecord, kMaxPictureAnimations> animpic;
extern int32_t numanimates;

void clear_picture_animations();

// Runs a sprite through `frames` tiles, of which the present one is the first. Ignored while it is in such a run.
void setanimpic(int index, int delay, int frames);

// One tic: steps the animations that are due.
void kordoanimpic();
