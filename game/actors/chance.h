// Random decisions. Each call is one draw, so a call needs a statement of its own wherever the order could matter.
#pragma once

#include <cstdint>

#include "game/app/kortrace.h"

inline constexpr int32_t kHalfOfAllDraws = 32768;

inline bool coin_toss(const char* tag) {
    return krand_intercept(tag) > kHalfOfAllDraws;
}

// Masks for no_bits_drawn, named by how often it is true.
inline constexpr int32_t kOneInTwo = 0x01;
inline constexpr int32_t kOneInFour = 0x18;
inline constexpr int32_t kOneInSixteen = 0x0F;

inline bool no_bits_drawn(int32_t mask, const char* tag) {
    return (krand_intercept(tag) & mask) == 0;
}
