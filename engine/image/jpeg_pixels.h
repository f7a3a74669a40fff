// From JPEG coefficients to pixels: dequantisation, the inverse transform and colour conversion.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/image/formats.h"
#include "engine/image/jpeg_entropy.h"

namespace image::jpeg {

inline constexpr int kMostComponents = 4;
inline constexpr int kMostBlocksInMcu = 10;

// A quantisation table as the file has it, but row by row.
using Quantisers = std::array<uint16_t, 64>;

// A component's blocks across and down in one MCU: 1, 2, 4 or 8.
struct Sampling {
    int across = 1, down = 1;
};

// One MCU, the unit in which the components' blocks come together as a rectangle of pixels.
class Mcu {
public:
    // The first component is the luminance, the next two the colour differences; missing ones are neutral.
    void add_component(Sampling sampling, const Quantisers& quantisers);

    // In pixels.
    int width() const { return 8 * densest_.across; }
    int height() const { return 8 * densest_.down; }

    // Transforms one block. `rows` has a bit set for each row that may hold a nonzero coefficient.
    void set_block(int component, int column, int row, const Coefficients& block, uint8_t rows);

    // Draws the MCU with its corner at a pixel of the image.
    void yrbrend(int64_t left, int64_t top, Size image, const PixelBuffer& buffer) const;

private:
    struct Plane {
        Sampling sampling;
        std::array<int32_t, 64> quantab{};  // with the transform's scale factors and the plane's fraction bits
        std::array<int32_t, 64 * kMostBlocksInMcu> samples{};
    };

    struct Line;
    Line line_of(const Plane& plane, int y) const;

    std::array<Plane, kMostComponents> planes_;
    int plane_count_ = 0;
    Sampling densest_;
};

}  // namespace image::jpeg
