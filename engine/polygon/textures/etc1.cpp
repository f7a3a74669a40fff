// An ETC1 block is two halves, side by side or one above the other. Each has a base colour and a table of four
// brightness steps, and each pixel picks a step. The two base colours have 4 bits a channel; or 5 bits, when the second
// is near enough to the first to be stored as a difference. The packer tries all four layouts and keeps the best.
#include "engine/polygon/textures/etc1.h"

#include <algorithm>
#include <climits>

#include "engine/polygon/textures/pixels.h"

namespace {

using Rgb = std::array<int, 3>;

// Each table's small and large step. A pixel's two-bit choice adds the small, adds the large, or subtracts them.
constexpr int kSteps[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
constexpr int kHalfPixels = 8;
constexpr int kLeastDifference = -4, kGreatestDifference = 3;

struct Layout {
    bool stacked;  // the halves are one above the other
    bool differential;

    int bits() const { return differential ? 5 : 4; }
    int top_code() const { return (1 << bits()) - 1; }
    int expanded(int code) const { return code << (8 - bits()) | code >> (2 * bits() - 8); }
};

struct HalfPixel {
    Rgb colour;
    int bit;  // its place in each of the block's two 16-bit words of choices
};
using Half = std::array<HalfPixel, kHalfPixels>;

struct Fit {
    Rgb base = {};
    int table = 0;
    uint32_t choices = 0;
    int error = INT_MAX;
};

Half half_of(const Etc1Pixels& pixels, Layout layout, int which) {
    Half half;
    for (int i = 0; i < kHalfPixels; ++i) {
        const int along = i % kEtc1BlockSide, across = 2 * which + i / kEtc1BlockSide;
        const int x = layout.stacked ? along : across, y = layout.stacked ? across : along;
        const bgrapixel pixel = pixels[y * kEtc1BlockSide + x];
        half[i] = {{red_of(pixel), green_of(pixel), blue_of(pixel)}, x * kEtc1BlockSide + y};
    }
    return half;
}

Rgb average_code(const Half& half, Layout layout) {
    constexpr int kWhiteSum = 255 * kHalfPixels;
    Rgb code = {};
    for (int channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (const HalfPixel& pixel : half) sum += pixel.colour[channel];
        code[channel] = (sum * layout.top_code() + kWhiteSum / 2) / kWhiteSum;
    }
    return code;
}

int squared_error(const Rgb& wanted, const Rgb& base, int step) {
    int error = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int miss = std::clamp(base[channel] + step, 0, 255) - wanted[channel];
        error += miss * miss;
    }
    return error;
}

Fit fit_with(const Half& half, Layout layout, const Rgb& code, int table) {
    const Rgb base = {layout.expanded(code[0]), layout.expanded(code[1]), layout.expanded(code[2])};
    const auto [small, large] = kSteps[table];
    const std::array steps = {small, large, -small, -large};

    Fit fit = {code, table, 0, 0};
    for (const HalfPixel& pixel : half) {
        std::array<int, 4> errors;
        for (int choice = 0; choice < 4; ++choice) errors[choice] = squared_error(pixel.colour, base, steps[choice]);
        const auto best = static_cast<uint32_t>(std::min_element(errors.begin(), errors.end()) - errors.begin());
        fit.choices |= ((best >> 1) << 16 | (best & 1)) << pixel.bit;
        fit.error += errors[best];
    }
    return fit;
}

// `first` is the base colour that this half's must stay near, if any.
Fit best_fit(const Half& half, Layout layout, int effort, const Rgb* first) {
    const Rgb average = average_code(half, layout);
    Fit best;
    for (int lift = -effort; lift <= effort; ++lift) {
        Rgb code;
        for (int channel = 0; channel < 3; ++channel) {
            code[channel] = std::clamp(average[channel] + lift, 0, layout.top_code());
            if (!first) continue;
            const int anchor = (*first)[channel];
            code[channel] = std::clamp(code[channel], anchor + kLeastDifference, anchor + kGreatestDifference);
        }
        for (int table = 0; table < std::ssize(kSteps); ++table) {
            const Fit fit = fit_with(half, layout, code, table);
            if (fit.error < best.error) best = fit;
        }
    }
    return best;
}

Etc1Block encode(Layout layout, const Fit& first, const Fit& second) {
    Etc1Block block;
    for (int channel = 0; channel < 3; ++channel) {
        const int one = first.base[channel], other = second.base[channel];
        block[channel] = layout.differential ? one << 3 | ((other - one) & 7) : one << 4 | other;
    }
    block[3] = first.table << 5 | second.table << 2 | layout.differential << 1 | layout.stacked;
    for (int byte = 0; byte < 4; ++byte) block[7 - byte] = (first.choices | second.choices) >> (8 * byte);
    return block;
}

}  // namespace

Etc1Block pack_etc1_block(const Etc1Pixels& pixels, int effort) {
    constexpr Layout kLayouts[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    Etc1Block best = {};
    int least_error = INT_MAX;
    for (const Layout layout : kLayouts) {
        const Fit first = best_fit(half_of(pixels, layout, 0), layout, effort, nullptr);
        const Fit second =
            best_fit(half_of(pixels, layout, 1), layout, effort, layout.differential ? &first.base : nullptr);
        if (first.error + second.error >= least_error) continue;
        least_error = first.error + second.error;
        best = encode(layout, first, second);
    }
    return best;
}
