// Preparing the pixels of a texture: tint effects, padding, and mip levels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/image.h"

// A picture in the top-left corner of a buffer that may be larger.
struct PTMImage {
    std::vector<bgrapixel> pixels;  // row by row
    int32_t sizx = 0, sizy = 0;     // the buffer
    int32_t tsizx = 0, tsizy = 0;   // the picture
    bool has_alpha = false;         // some pixel of the picture is not opaque

    bgrapixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * sizx + x]; }
    bool is_one_pixel() const { return sizx <= 1 && sizy <= 1; }
};

constexpr bgrapixel make_bgra(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr uint8_t alpha_of(bgrapixel pixel) {
    return pixel >> 24;
}
constexpr uint8_t red_of(bgrapixel pixel) {
    return pixel >> 16;
}
constexpr uint8_t green_of(bgrapixel pixel) {
    return pixel >> 8;
}
constexpr uint8_t blue_of(bgrapixel pixel) {
    return pixel;
}

// The pixel with red as its first byte.
constexpr uint32_t in_rgba_order(bgrapixel pixel) {
    return make_bgra(blue_of(pixel), green_of(pixel), red_of(pixel), alpha_of(pixel));
}

// Applies the brightness ramp, when that is the method in use, and a tint's effect bits; and settles `has_alpha`.
void ptm_applyeffects(PTMImage& image, int effects);

// Fills the margin, which is narrower than the picture, with the picture's repetition.
void repeat_into_margin(PTMImage& image);

// Gives each clear pixel its visible neighbours' colour, so that filtering draws no dark fringe round a shape.
void ptm_fixtransparency(PTMImage& image, bool clamped);

// Makes the next mip level. Clear pixels take no part in the averages.
void ptm_mipscale(PTMImage& image);
