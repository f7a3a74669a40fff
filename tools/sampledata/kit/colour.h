// True colours, which pictures are painted in before they are reduced to a palette.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sampledata {

// Components run from 0 to 1; brighter values are allowed while painting and are cut off at the end.
struct Colour {
    float red = 0, green = 0, blue = 0;
};

constexpr Colour rgb(uint32_t hex) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f};
}

constexpr Colour operator*(Colour colour, float light) {
    return {colour.red * light, colour.green * light, colour.blue * light};
}

constexpr Colour operator+(Colour a, Colour b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue};
}

constexpr float saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `from` at amount 0 and below, `to` at 1 and above.
constexpr Colour mix(Colour from, Colour to, float amount) {
    return from * (1 - saturate(amount)) + to * saturate(amount);
}

constexpr float luminance(Colour colour) {
    return 0.30f * colour.red + 0.59f * colour.green + 0.11f * colour.blue;
}

inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kWhite = rgb(0xffffff);

}  // namespace sampledata
