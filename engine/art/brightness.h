// The colours that reach the screen: the current palette, its brightness, and fades toward a colour.
// The result is the platform's curpalettefaded.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/art/palette.h"
#include "engine/platform/video.h"

inline constexpr int kMaxBrightness = 15;

// Values of usegammabrightness.
inline constexpr int kBrightnessByPalette = 0;  // through britable
inline constexpr int kBrightnessByShader = 1;
inline constexpr int kBrightnessBySystem = 2;  // the window's gamma

extern int32_t usegammabrightness;   // the method wanted; setbrightness replaces one that cannot be used
extern int32_t ousegammabrightness;  // the method last applied
extern int32_t curbrightness;        // 0..15
extern float curgamma;               // 1 + curbrightness / 10

extern const std::array<std::array<uint8_t, 256>, kMaxBrightness + 1> britable;  // a ramp for each brightness

extern std::array<palentry, kPaletteColours> curpalette;  // 8-bit components, before brightness and fade
extern palentry palfadergb;                               // the colour being faded to, components 0..252
extern uint8_t palfadedelta;                              // how far, 0..252

// A colour of curpalette, through the brightness ramp when that is the method in use.
palentry brightened_colour(int index);

// Flags of setbrightness.
inline constexpr int kBrightnessNoUpload = 1;      // do not show the result yet
inline constexpr int kBrightnessKeepTextures = 2;  // the OpenGL renderer need not reload its textures
inline constexpr int kBrightnessKeepLevel = 4;     // ignore `brightness`

// Shows 256 colours of 6-bit red, green and blue (curpalette again, when empty) and ends any fade. Returns 0.
int setbrightness(int brightness, std::span<const uint8_t> colours, int flags);

// Fades the screen toward a colour, by amount / 64. All four are clamped to 0..63. Returns 0.
int setpalettefade(int red, int green, int blue, int amount);

// Shows the 16 standard text-mode colours, and black for the rest. Returns 0.
int setvgapalette();
