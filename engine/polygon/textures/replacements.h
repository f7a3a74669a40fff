// Image files that stand in for tiles in OpenGL mode, and the tints of the palettes.
//
// The texture manager keeps pointers to the records, so define and clear them before anything is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/art/palette.h"

// Effect bits of a tint.
inline constexpr int kTintGreyscale = 1;
inline constexpr int kTintInvert = 2;
inline constexpr int kTintEffects = kTintGreyscale | kTintInvert;

extern std::array<palentry, kMaxPalookups> hictinting;  // colour multipliers, 255 for 1; `f` holds the effect bits

using hicskybox = std::array<std::string, 6>;  // the files of front, right, back, left, top and bottom

inline constexpr uint8_t kReplacementUncompressed = 1;  // and so never cached
inline constexpr float kUsualAlphaCut = -1.0f;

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

// These return 0, or -1 for a tile or palette out of range. A record's picture and its skybox are set independently.
int hicsetsubsttex(int picnum, int palnum, const std::string& filename, float alphacut, uint8_t flags);
int hicsetskybox(int picnum, int palnum, const hicskybox& faces);  // also -1 when a face has no name
int hicclearsubst(int picnum, int palnum);                         // removes both

// A palette out of range is ignored, as are unknown effect bits.
void hicsetpalettetint(int palnum, uint8_t red, uint8_t green, uint8_t blue, int effects);
