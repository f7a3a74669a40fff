// The pixel operations behind every texture.
#include "engine/polygon/textures/pixels.h"

#include <algorithm>

#include "engine/art/brightness.h"
#include "engine/polygon/textures/replacements.h"

namespace {

constexpr uint8_t kFull = 255;

// The average of up to four pixels, leaving out the clear ones.
class Average {
public:
    void add(bgrapixel pixel) {
        if (alpha_of(pixel) == 0) return;
        red_ += red_of(pixel);
        green_ += green_of(pixel);
        blue_ += blue_of(pixel);
        alpha_ += alpha_of(pixel);
        ++count_;
    }

    bool empty() const { return count_ == 0; }
    bgrapixel colour() const { return make_bgra(mean(red_), mean(green_), mean(blue_), 0); }
    bgrapixel pixel() const { return colour() | make_bgra(0, 0, 0, mean(alpha_)); }

private:
    // Multiplies by a rounded 256th share instead of dividing by the count. Four values of 255
    // give (1020 * 64 + 128) / 256 = 255, but three give (765 * 85 + 128) / 256 = 254. The share
    // for a count of 0 makes an empty average a clear black pixel. The table ends at four pixels,
    // so a fifth must not be added.
    uint32_t mean(uint32_t sum) const {
        constexpr uint32_t kShareOf256[] = {0, 256, 128, 85, 64};
        return (sum * kShareOf256[count_] + 128) / 256;
    }

    uint32_t red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
    int count_ = 0;
};

uint8_t grey_of(uint8_t red, uint8_t green, uint8_t blue) {
    auto grey = static_cast<float>(red * 0.3);
    grey = static_cast<float>(grey + green * 0.59);
    grey = static_cast<float>(grey + blue * 0.11);
    return static_cast<uint8_t>(std::min<float>(grey, kFull));
}

// The ramp comes first, then grey, then inversion, so greyscale works on brightened values. The
// exclusive or with 255 turns a channel of 200 into 55 and leaves alpha alone.
bgrapixel with_effects(bgrapixel pixel, const std::array<uint8_t, 256>& ramp, int effects) {
    uint8_t red = ramp[red_of(pixel)], green = ramp[green_of(pixel)], blue = ramp[blue_of(pixel)];
    if (effects & kTintGreyscale) red = green = blue = grey_of(red, green, blue);
    const bgrapixel result = make_bgra(red, green, blue, alpha_of(pixel));
    return effects & kTintInvert ? result ^ make_bgra(kFull, kFull, kFull, 0) : result;
}

}  // namespace

void ptm_applyeffects(PTMImage& image, int effects) {
    const int brightness = usegammabrightness == kBrightnessByPalette ? curbrightness : 0;
    const bool recolours = effects != 0 || brightness != 0;
    image.has_alpha = false;
    // Visits the picture and not the margin, so this has to run before repeat_into_margin, which
    // then copies finished pixels.
    for (int y = 0; y < image.tsizy; ++y) {
        for (bgrapixel& pixel : std::span(&image.at(0, y), image.tsizx)) {
            if (recolours) pixel = with_effects(pixel, britable[brightness], effects);
            image.has_alpha |= alpha_of(pixel) != kFull;
        }
    }
}

void repeat_into_margin(PTMImage& image) {
    for (int y = 0; y < image.tsizy; ++y) {
        bgrapixel* const row = &image.at(0, y);
        std::copy_n(row, image.sizx - image.tsizx, row + image.tsizx);
    }
    // The rows are copied at full buffer width, after the columns, so the corner of the margin is
    // filled too. A 48 by 48 picture in a 64 by 64 buffer gets 16 columns and then 16 rows.
    for (int y = image.tsizy; y < image.sizy; ++y)
        std::copy_n(&image.at(0, y - image.tsizy), image.sizx, &image.at(0, y));
}

void ptm_fixtransparency(PTMImage& image, bool clamped) {
    // Of a clamped texture's margin, filtering reaches only the first column and row.
    const int width = clamped ? std::min(image.sizx, image.tsizx) : image.sizx;
    // ptm_mipscale halves the buffer's size but leaves the picture's as it was, so on smaller
    // levels the picture's size can exceed the buffer's; the minimum keeps the loops inside.
    const int height = clamped ? std::min(image.sizy, image.tsizy) : image.sizy;
    for (int y = 0; y < std::min(image.sizy, height + 1); ++y) {
        for (int x = 0; x < std::min(image.sizx, width + 1); ++x) {
            if (alpha_of(image.at(x, y)) != 0) continue;
            Average neighbours;
            if (x > 0) neighbours.add(image.at(x - 1, y));
            if (x + 1 < width) neighbours.add(image.at(x + 1, y));
            if (y > 0) neighbours.add(image.at(x, y - 1));
            if (y + 1 < height) neighbours.add(image.at(x, y + 1));
            // The new colour keeps alpha 0, so Average still skips this pixel when its neighbours
            // are visited. That makes it possible to work in place: colour spreads by one pixel,
            // whatever the order of the visit.
            if (!neighbours.empty()) image.at(x, y) = neighbours.colour();
        }
    }
}

void ptm_mipscale(PTMImage& image) {
    const int width = std::max(image.sizx / 2, 1), height = std::max(image.sizy / 2, 1);
    // A side of length 1 has no second pixel to read. With an odd side the last row or column is
    // dropped: 5 columns become 2, made from columns 0 to 3.
    const int block_width = std::min(image.sizx, 2), block_height = std::min(image.sizy, 2);
    size_t written = 0;  // never overtakes the block being read
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Average block;
            for (int down = 0; down < block_height; ++down) {
                for (int across = 0; across < block_width; ++across) block.add(image.at(2 * x + across, 2 * y + down));
            }
            image.pixels[written++] = block.pixel();
        }
    }
    // The sizes change only after the loop, because at() uses sizx as the row length while the old
    // level is still being read.
    image.pixels.resize(written);
    image.sizx = width;
    image.sizy = height;
}
