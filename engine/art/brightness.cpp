// From a 6-bit palette to the colours on the screen.
#include "engine/art/brightness.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/art/art_hooks.h"
#include "engine/base/crc32.h"
#include "engine/platform/opengl.h"

// Both a request and a result: setbrightness reads the method wanted here and writes back the one
// that worked, so after a fallback later calls start from the replacement.
int32_t usegammabrightness = kBrightnessByShader;
int32_t ousegammabrightness = kBrightnessByShader;
int32_t curbrightness = 0;
float curgamma = 1.0f;

std::array<palentry, kPaletteColours> curpalette;
palentry palfadergb;
uint8_t palfadedelta;

// Evaluated in this order, two of the ramps end at 254. Pictures made with them show it, so it stays.
const std::array<std::array<uint8_t, 256>, kMaxBrightness + 1> britable = [] {
    std::array<std::array<uint8_t, 256>, kMaxBrightness + 1> ramps{};
    for (int brightness = 0; brightness <= kMaxBrightness; ++brightness) {
        // Brightness 0 gives exponent 1 and scale 1, so ramp 0 leaves levels as they are.
        // Brightness 8 gives exponent 0.5, which lifts level 64 to 127.
        const double exponent = 8.0 / (brightness + 8);
        const double scale = 255.0 / std::pow(255.0, exponent);
        for (int level = 0; level < 256; ++level)
            ramps[brightness][level] = static_cast<uint8_t>(std::pow(level, exponent) * scale);
    }
    return ramps;
}();

namespace {

constexpr float kNoSystemGamma = -1.0f;

constexpr uint8_t kTextModeColours[][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

uint32_t textured_palette_crc;  // of the palette at the last setbrightness in OpenGL mode

// Takes 6-bit components: 63 becomes 252, so full white stays just short of 255. The cast drops
// higher bits, so 64 wraps to 0.
palentry widened(int red, int green, int blue) {
    return {static_cast<uint8_t>(red * 4), static_cast<uint8_t>(green * 4), static_cast<uint8_t>(blue * 4)};
}

// Applies a gamma by the method wanted, or by the next best; returns the method that worked.
int apply_gamma(int method, float gamma) {
    const bool has_shaders = glunavailable == kGlUsable;
    // The system's gamma is tried when it was asked for, and also when shaders were wanted but are
    // not usable. A negative result moves on to the shader, or failing that the palette.
    if (method != kBrightnessByPalette && !(method == kBrightnessByShader && has_shaders)) {
        if (setsysgamma(1.0f, gamma) >= 0) return kBrightnessBySystem;
        method = has_shaders ? kBrightnessByShader : kBrightnessByPalette;
    }
    setsysgamma(method == kBrightnessByShader ? gamma : 1.0f, kNoSystemGamma);
    return method;
}

// OpenGL textures have the palette baked in.
void follow_palette_with_textures(bool reload) {
    const uint32_t crc = crc32once(curpalettefaded.data(), sizeof curpalettefaded);
    // The new checksum is stored even when `reload` is false, so a reload skipped once is not made
    // up for by a later call with the same palette.
    if (std::exchange(textured_palette_crc, crc) != crc && reload) art_hooks.palette_changed();
}

}  // namespace

palentry brightened_colour(int index) {
    // Under the other two methods ramp 0 passes the colour through unchanged; otherwise brightness
    // would be applied twice.
    const auto& ramp = britable[usegammabrightness == kBrightnessByPalette ? curbrightness : 0];
    const palentry colour = curpalette[index];
    return {ramp[colour.r], ramp[colour.g], ramp[colour.b]};
}

int setbrightness(int brightness, std::span<const uint8_t> colours, int flags) {
    if (!(flags & kBrightnessKeepLevel)) curbrightness = std::clamp(brightness, 0, kMaxBrightness);
    curgamma = 1.0f + static_cast<float>(curbrightness) / 10.0f;
    // Must come before the loop, because brightened_colour picks its ramp by the method settled
    // here.
    usegammabrightness = ousegammabrightness = apply_gamma(usegammabrightness, curgamma);

    for (size_t i = 0; i < curpalette.size(); ++i) {
        // `colours` must hold 768 bytes unless it is empty.
        if (!colours.empty()) curpalette[i] = widened(colours[3 * i], colours[3 * i + 1], colours[3 * i + 2]);
        curpalettefaded[i] = brightened_colour(static_cast<int>(i));
    }
    if (!(flags & kBrightnessNoUpload)) setpalette();
    if (art_hooks.draws_with_opengl()) follow_palette_with_textures(!(flags & kBrightnessKeepTextures));

    palfadergb = {};
    palfadedelta = 0;
    return 0;
}

int setpalettefade(int red, int green, int blue, int amount) {
    const auto clamped = [](int value) { return std::clamp(value, 0, kMaxComponent); };
    amount = clamped(amount);
    palfadergb = widened(clamped(red), clamped(green), clamped(blue));
    palfadedelta = static_cast<uint8_t>(amount * 4);

    // Level 200 fading to 0 by 32 gives 200 - 100 = 100. The amount stops at 63 of 64, so a fade
    // can end just short of its target: by 63, the same level gives 3.
    const auto faded = [=](int from, int to) { return static_cast<uint8_t>(from + (((to - from) * amount) >> 6)); };
    for (int i = 0; i < kPaletteColours; ++i) {
        // Starts from the unfaded colour, so successive fades replace each other instead of adding
        // up.
        const palentry colour = brightened_colour(i);
        curpalettefaded[i] = {faded(colour.r, palfadergb.r), faded(colour.g, palfadergb.g),
                              faded(colour.b, palfadergb.b)};
    }
    setpalette();
    return 0;
}

int setvgapalette() {
    // The transform writes just the first 16 entries; this makes the others black.
    curpalette.fill({});
    std::ranges::transform(kTextModeColours, curpalette.begin(),
                           [](const uint8_t* colour) { return widened(colour[0], colour[1], colour[2]); });
    // Copied directly, so no brightness ramp applies here.
    curpalettefaded = curpalette;
    setpalette();
    return 0;
}
