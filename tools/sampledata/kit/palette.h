// The sample palette, and the writers of "palette.dat" and "lookup.dat".
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/bytes.h"
#include "tools/sampledata/kit/colour.h"

namespace sampledata {

inline constexpr uint8_t kClearIndex = 255;  // transparent in tiles; no search ever answers it
inline constexpr int kShadeLevels = 32;

using Palette = std::array<uint8_t, 768>;  // red, green and blue of each index, 0 to 63
using Remap = std::array<uint8_t, 256>;

// The sample palette is a row of ramps from dark to bright, named here by their first index.
// Grey has 32 steps, from black to white; the others have 16, but pink loses its last to the clear index.
enum class Ramp : uint8_t {
    Grey = 0,
    Steel = 32,
    Green = 48,
    Stone = 64,
    Wood = 80,
    Skin = 96,
    Brick = 112,
    Red = 128,
    Yellow = 144,
    Orange = 160,
    Moss = 176,
    Blue = 192,
    Violet = 208,
    Cyan = 224,
    Pink = 240,
};

// The colour at a place along a ramp: 0 is black, 0.6 the hue at its purest, 1 its brightest step.
Colour tone(Ramp ramp, float level);

const Palette& sample_palette();
Colour sample_colour(int index);

// The index of the sample palette that looks most like the colour.
uint8_t nearest_index(Colour colour);

// "palette.dat" with its tables: shade rows that fade evenly to black, and half-and-half translucency.
// Shade row 0 leaves every index as it is.
Bytes palette_file(int shade_levels = kShadeLevels);

struct Lookup {
    uint8_t number;  // the `pal` that selects it
    Remap remap;
};

// "lookup.dat".
Bytes lookup_file(std::span<const Lookup> lookups);

}  // namespace sampledata
