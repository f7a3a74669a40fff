// The ramps of the sample palette, the nearest-colour search, and the palette files.
#include "tools/sampledata/kit/palette.h"

#include <climits>
#include <cmath>
#include <vector>

namespace sampledata {
namespace {

constexpr int kBrightest = 63;  // of a palette component
constexpr int kRampSteps = 16;
constexpr int kGreySteps = 32;
// The level at which both halves of a ramp meet, so that tone() has no jump there.
constexpr float kPureLevel = 0.6f;

struct RampColours {
    uint32_t pure, brightest;
};

// In the order of Ramp, after grey.
constexpr RampColours kRamps[] = {
    {0x60748c, 0xd4e4f4}, {0x28b040, 0xc0ffb0}, {0x948870, 0xf4ecd4}, {0x7c5430, 0xe0b878}, {0xc08460, 0xffe0c4},
    {0x944834, 0xe4a080}, {0xd02020, 0xffa090}, {0xf0c828, 0xffffc8}, {0xe87010, 0xffd880}, {0x4c6c30, 0xb8cc78},
    {0x2c54b8, 0xb0d4ff}, {0x583c90, 0xd0b0f4}, {0x1c98a4, 0xb8fffc}, {0xc83c88, 0xffc8e4},
};

// Clamps before scaling, so the result stays within 0 to 63 and fits in six bits, on which the
// table in nearest_index() relies.
int to_component(float value) {
    return static_cast<int>(std::lrint(saturate(value) * kBrightest));
}

// A wrong hue shows more than a wrong brightness, so it counts twice.
uint8_t search_palette(int red, int green, int blue) {
    const Palette& palette = sample_palette();
    int best = 0, least = INT_MAX;
    for (int index = 0; index < kClearIndex; ++index) {
        const int r = palette[3 * index] - red, g = palette[3 * index + 1] - green, b = palette[3 * index + 2] - blue;
        // The last two terms vanish when all three components are off by the same amount. An error
        // of (2, 2, 2) costs 40, but (2, -2, 2) costs 40 + 96 = 136, as it shifts the hue.
        const int error = 3 * r * r + 5 * g * g + 2 * b * b + 3 * (r - g) * (r - g) + 3 * (b - g) * (b - g);
        if (error >= least) continue;
        least = error;
        best = index;
    }
    return best;
}

// A shaded colour stays on its own ramp: the nearest of all would put bands of other hues across a wall.
uint8_t darkened(int index, float light) {
    if (index == kClearIndex) return index;
    const float wanted = luminance(sample_colour(index)) * light;
    const auto error = [&](int candidate) { return std::abs(luminance(sample_colour(candidate)) - wanted); };
    // Ramps start at multiples of 16, so index 150 may fall back as far as 144. Grey is one ramp
    // of 32 steps and goes down to 0.
    const int darkest = index < kGreySteps ? 0 : index - index % kRampSteps;
    int best = 0;  // black, for what is darker than its ramp goes
    // Stopping at the index itself means that shading never picks a later step of the ramp. At
    // full light the index has no error at all.
    for (int candidate = darkest; candidate <= index; ++candidate)
        if (error(candidate) < error(best)) best = candidate;
    return best;
}

Colour ramp_colour(int index) {
    if (index == kClearIndex) return rgb(0xff00ff);  // far from every colour in use
    if (index < kGreySteps) return tone(Ramp::Grey, static_cast<float>(index) / (kGreySteps - 1));
    // Coloured ramps skip black: step 0 has level 1/16 and step 15 has level 1. Index 150 is step
    // 6 of Yellow, at level 7/16.
    const int step = index % kRampSteps;
    return tone(static_cast<Ramp>(index - step), (step + 1.0f) / kRampSteps);
}

}  // namespace

Colour tone(Ramp ramp, float level) {
    if (ramp == Ramp::Grey) return kWhite * saturate(level);
    // Ramp::Stone is 64, so it finds entry (64 - 32) / 16 = 2. A ramp's number and its place in
    // the table must change together.
    const RampColours& colours = kRamps[(static_cast<int>(ramp) - kGreySteps) / kRampSteps];
    if (level < kPureLevel) return rgb(colours.pure) * saturate(level / kPureLevel);
    // Level 0.8 lies halfway between the pure and the brightest colour, since 0.2 / 0.4 = 0.5.
    return mix(rgb(colours.pure), rgb(colours.brightest), (level - kPureLevel) / (1 - kPureLevel));
}

const Palette& sample_palette() {
    // Made on the first call. ramp_colour() must not read the sample palette, or it would re-enter
    // this initialisation.
    static const Palette palette = [] {
        Palette made{};
        for (int index = 0; index < 256; ++index) {
            const Colour colour = ramp_colour(index);
            made[3 * index] = to_component(colour.red);
            made[3 * index + 1] = to_component(colour.green);
            made[3 * index + 2] = to_component(colour.blue);
        }
        return made;
    }();
    return palette;
}

Colour sample_colour(int index) {
    const auto component = [&](int which) {
        return static_cast<float>(sample_palette()[3 * index + which]) / kBrightest;
    };
    return {component(0), component(1), component(2)};
}

uint8_t nearest_index(Colour colour) {
    // One answer for each of the 64 x 64 x 64 colours that components of six bits can express,
    // kept between calls. The clear index can mark the gaps only because search_palette() stops
    // short of it.
    static std::vector<uint8_t> answers(1 << 18, kClearIndex);  // the clear index: not asked yet
    const int red = to_component(colour.red), green = to_component(colour.green), blue = to_component(colour.blue);
    uint8_t& answer = answers[red << 12 | green << 6 | blue];
    if (answer == kClearIndex) answer = search_palette(red, green, blue);
    return answer;
}

Bytes palette_file(int shade_levels) {
    ByteWriter file;
    file(sample_palette(), static_cast<int16_t>(shade_levels));
    // With 32 levels, row 16 has light 0.5 and the last row 1/32.
    for (int shade = 0; shade < shade_levels; ++shade)
        for (int index = 0; index < 256; ++index) file(darkened(index, 1 - static_cast<float>(shade) / shade_levels));
    // These 65536 blends are quick because many round to the same colour, which is searched for
    // once.
    for (int under = 0; under < 256; ++under)
        for (int over = 0; over < 256; ++over)
            file(nearest_index(mix(sample_colour(under), sample_colour(over), 0.5f)));
    return file.release();
}

Bytes lookup_file(std::span<const Lookup> lookups) {
    // The count is one byte, so a file holds at most 255 lookups.
    Bytes file{static_cast<uint8_t>(lookups.size())};
    for (const Lookup& lookup : lookups) {
        file.push_back(lookup.number);
        file.insert(file.end(), lookup.remap.begin(), lookup.remap.end());
    }
    return file;
}

}  // namespace sampledata
