#include "engine/image/jpeg_pixels.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace image::jpeg {
namespace {

// Luminance samples have 22 fraction bits, and colour differences 16, of which the conversion uses two.
constexpr int kLuminanceBits = 22;
constexpr int kColourDifferenceShift = 6;
constexpr int kWidestMcu = 64;

constexpr int kFactorBits = 24;

constexpr int64_t factor(double value) {
    return static_cast<int64_t>(value * (1 << kFactorBits));
}

// What the factorised transform leaves out for frequency k: sqrt(2) cos(k pi / 16), but 1 for the constant term.
const std::array<int64_t, 8> cosqr16 = [] {
    std::array<int64_t, 8> factors{factor(1)};
    for (int k = 1; k < 8; ++k) factors[k] = factor(std::numbers::sqrt2 * std::cos(k * std::numbers::pi / 16));
    return factors;
}();

// By the top 10 bits of a sample, which are its signed whole part: that plus 128, clamped.
constexpr std::array<uint8_t, 1024> colclip = [] {
    std::array<uint8_t, 1024> levels{};
    for (int whole = -512; whole < 512; ++whole) levels[whole & 1023] = std::clamp(whole + 128, 0, 255);
    return levels;
}();

// The 8-point inverse DCT of Arai, Agui and Nakajima: five multiplications.
template <class In, class Out>
inline void inverse_transform(In in, Out out) {
    const auto times = [](int64_t value, int64_t by) { return value * by >> kFactorBits; };
    constexpr int64_t kRootTwo = factor(std::numbers::sqrt2);

    const int64_t sum04 = in(0) + in(4), difference04 = in(0) - in(4);
    const int64_t sum26 = in(2) + in(6), turned26 = times(in(2) - in(6), kRootTwo) - sum26;
    const int64_t even[] = {sum04 + sum26, difference04 + turned26, difference04 - turned26, sum04 - sum26};

    const int64_t sum17 = in(1) + in(7), difference17 = in(1) - in(7);
    const int64_t sum53 = in(5) + in(3), difference53 = in(5) - in(3);
    const int64_t shared = times(difference53 + difference17, factor(1.847759));
    int64_t odd[4];
    odd[0] = sum17 + sum53;
    odd[1] = shared - times(difference53, factor(2.613126)) - odd[0];
    odd[2] = times(sum17 - sum53, kRootTwo) - odd[1];
    odd[3] = shared - times(difference17, factor(1.082392)) - odd[2];

#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        out(i) = static_cast<int32_t>(even[i] + odd[i]);
        out(7 - i) = static_cast<int32_t>(even[i] - odd[i]);
    }
}

// Dequantises a block and transforms its rows, then its columns, into 8 x 8 samples that lie `pitch` apart.
void invdct8x8(const Coefficients& block, const std::array<int32_t, 64>& quantab, uint8_t rows, int32_t* samples,
               int pitch) {
    std::array<int32_t, 64> dct;
    for (int start = 0; start < 64; start += 8, rows >>= 1) {
        if (rows & 1) {
            inverse_transform([&](int i) -> int64_t { return block[start + i] * quantab[start + i]; },
                              [&](int i) -> int32_t& { return dct[start + i]; });
        } else {
            std::fill_n(&dct[start], 8, 0);
        }
    }
    for (int column = 0; column < 8; ++column) {
        inverse_transform([&](int i) -> int64_t { return dct[8 * i + column]; },
                          [&](int i) -> int32_t& { return samples[pitch * i + column]; });
    }
}

// What a pixel's colour differences add to its luminance.
struct Tint {
    int32_t red, green, blue;
};

// The weights of the red and the blue difference, with 20 fraction bits.
constexpr Tint crmul = {1470104, -748830, 0};  // 1.402 and -0.71414
constexpr Tint cbmul = {0, -360857, 1858077};  // -0.34414 and 1.772

Tint tint_of(int32_t cb_sample, int32_t cr_sample) {
    const auto in_quarter_levels = [](int32_t sample) { return std::clamp(sample >> 14, -1024, 1023); };
    const int32_t cb = in_quarter_levels(cb_sample), cr = in_quarter_levels(cr_sample);
    return {cr * crmul.red, cr * crmul.green + cb * cbmul.green, cb * cbmul.blue};
}

inline bgrapixel pixel_of(int32_t luminance, Tint tint) {
    const auto level = [&](int32_t added) {
        return colclip[static_cast<uint32_t>(luminance + added) >> kLuminanceBits];
    };
    return colour(level(tint.red), level(tint.green), level(tint.blue));
}

}  // namespace

// The samples of one plane that a row of pixels uses. Sparse ones are repeated, not smoothed.
struct Mcu::Line {
    const int32_t* samples;
    int shift;

    int32_t at(int64_t x) const { return samples[x >> shift]; }
};

void Mcu::add_component(Sampling sampling, const Quantisers& quantisers) {
    Plane& plane = planes_[plane_count_];
    plane.sampling = sampling;
    for (int i = 0; i < 64; ++i) {
        // The transform multiplies by 8, which makes up the other three fraction bits.
        int64_t scaled = int64_t{quantisers[i]} << (kLuminanceBits - 3);
        scaled = scaled * cosqr16[i % 8] >> kFactorBits;
        scaled = scaled * cosqr16[i / 8] >> kFactorBits;
        plane.quantab[i] = static_cast<int32_t>(plane_count_ == 0 ? scaled : scaled >> kColourDifferenceShift);
    }
    densest_ = {std::max(densest_.across, sampling.across), std::max(densest_.down, sampling.down)};
    ++plane_count_;
}

void Mcu::set_block(int component, int column, int row, const Coefficients& block, uint8_t rows) {
    Plane& plane = planes_[component];
    const int pitch = 8 * plane.sampling.across;
    invdct8x8(block, plane.quantab, rows, &plane.samples[8 * (row * pitch + column)], pitch);
}

Mcu::Line Mcu::line_of(const Plane& plane, int y) const {
    const auto shift = [](unsigned densest, unsigned own) { return std::countr_zero(densest) - std::countr_zero(own); };
    const int row = y >> shift(densest_.down, plane.sampling.down);
    return {&plane.samples[row * 8 * plane.sampling.across], shift(densest_.across, plane.sampling.across)};
}

void Mcu::yrbrend(int64_t left, int64_t top, Size image, const PixelBuffer& buffer) const {
    const int64_t columns = std::min<int64_t>(width(), image.width - left);
    const int64_t rows = std::min<int64_t>(height(), image.height - top);

    std::array<Tint, kWidestMcu> tints;
    Line cb{}, cr{};
    int tint_shift = 0;
    for (int y = 0; y < rows; ++y) {
        const Line luminance = line_of(planes_[0], y), new_cb = line_of(planes_[1], y), new_cr = line_of(planes_[2], y);
        if (new_cb.samples != cb.samples || new_cr.samples != cr.samples) {
            cb = new_cb;
            cr = new_cr;
            tint_shift = std::min(cb.shift, cr.shift);
            for (int x = 0; x < columns; x += 1 << tint_shift) tints[x >> tint_shift] = tint_of(cb.at(x), cr.at(x));
        }
        put_row(buffer, left, top + y, columns,
                [&](int64_t x) { return pixel_of(luminance.at(x), tints[x >> tint_shift]); });
    }
}

}  // namespace image::jpeg
