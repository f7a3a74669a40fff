// Image files that stand in for tiles, and the tints of the palettes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/art/palette.h"

// Effect bits of a tint.
inline constexpr int kTintGreyscale = 1;
inline constexpr int kTintInvert = 2;

extern std::array<palentry, kMaxPalookups> hictinting;  // colour multipliers, 255 for 1; `f` holds the effect bits

using hicskybox = std::array<std::string, 6>;  // the files of front, right, back, left, top and bottom

inline constexpr uint8_t kReplacementUncompressed = 1;

// What replaces one tile in one palette.
struct hicsubst {
    uint8_t palnum = 0;
    uint8_t flags = 0;
    std::optional<std::string> filename;  // none in a record that holds only a skybox
    float alphacut = 0;                   // negative for the usual one
    std::optional<hicskybox> skybox;
};

// The palette's own record, else that of palette 0, else null. With `skybox`, only a record that has one counts.
const hicsubst* hicfindsubst(int picnum, int palnum, bool skybox);
