// How parallaxed ceilings and floors are drawn. The programs set these; initengine gives the defaults.
//
// A full turn of sky is 2^pskybits sections, each showing the surface's tile plus that section's offset.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr uint8_t kSkyFlat = 0;      // columns at even steps, like a picture held before the eye
inline constexpr uint8_t kSkyCylinder = 1;  // columns at their true angles
inline constexpr uint8_t kSkyCurved = 2;    // the same, and taller toward the sides, like a distant wall

inline constexpr int kMaxSkyBits = 8;

extern std::array<int16_t, 1 << kMaxSkyBits> pskyoff;  // tile offset of each section
extern int16_t pskybits;                               // log2 of the number of sections
extern uint8_t parallaxtype;                           // one of the three projections above
extern int32_t parallaxyoffs;                          // texel rows by which the sky is raised
extern int32_t parallaxyscale;                         // 16.16: how far the sky follows the horizon

// `pskybits` comes back from saved games, so the renderers read it through this.
inline int sky_section_bits() {
    return std::clamp<int>(pskybits, 0, kMaxSkyBits);
}
