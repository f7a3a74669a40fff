// The drawers of screen sprites and voxel slabs.
#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "engine/classic/drawers.h"
#include "engine/classic/pixel_rules.h"
#include "engine/scene/view.h"

using namespace classic;

namespace {

// Shared by all the column drawers below: each of the three setups overwrites it whole, so the
// latest setup holds for whichever drawer runs next, and one must have run before any drawing.
SpriteTexture texture;
// Only the pointer is kept, so the table must outlive the drawslab calls that read it.
const uint8_t* slab_shade;

// Whether a 16.16 coordinate stays within 0 .. size - 1 for `count` pixels.
bool stays_within(int32_t start, int32_t step, int count, int32_t size) {
    // The coordinate moves in a straight line, so its two ends bound every pixel between. With
    // start 1.5, step 0.5 and count 4 the end is 3.0, which fits a size of 4 but not of 3. The
    // 64-bit sum cannot wrap on a long, steep column.
    const int64_t end = start + int64_t{step} * (count - 1);
    return std::min<int64_t>(start, end) >= 0 && std::max<int64_t>(start, end) >> 16 < size;
}

int32_t texture_width() {
    // Texels lie column after column, `height` to each, so texel (2, 3) of a tile 64 high is at 2
    // * 64 + 3 = 131. The height must not be zero here.
    return static_cast<int32_t>(texture.texels.size()) / texture.height;
}

template <class Plot>
void draw_column(const SpriteColumn column) {
    const bool within = stays_within(column.x, texture.x_step, column.count, texture_width()) &&
                        stays_within(column.y, texture.y_step, column.count, texture.height);
    with_fetch(texture.texels, within, [&](const auto fetch) {
        const Plot plot;
        // A local copy, because writes through a uint8_t pointer may alias the global and would
        // force it to be read again for each pixel.
        const SpriteTexture tile = texture;
        const std::ptrdiff_t pitch = draw_target.bpl;
        int32_t x = column.x;
        int32_t y = column.y;
        for (int row = 0; row < column.count; ++row, x += tile.x_step, y += tile.y_step)
            plot(column.first[row * pitch], fetch((x >> 16) * tile.height + (y >> 16)), tile.shade);
    });
}

// An upright sprite reads the same texture columns on every row, and an enlarged one the same texels as the row above.
template <class Plot>
void draw_upright(const SpriteColumn corner, const int width, const int32_t x_per_column) {
    // Each screen column's offset to the top of its texture column, worked out once for all rows.
    // `width` must not exceed kMaxScreenColumns.
    std::array<uint32_t, kMaxScreenColumns> starts;
    for (int i = 0; i < width; ++i) starts[i] = ((corner.x + i * x_per_column) >> 16) * texture.height;

    const bool within = stays_within(corner.x, x_per_column, width, texture_width()) &&
                        stays_within(corner.y, texture.y_step, corner.count, texture.height);
    with_fetch(texture.texels, within, [&](const auto fetch) {
        const Plot plot;
        const SpriteTexture tile = texture;
        const std::ptrdiff_t pitch = draw_target.bpl;
        int32_t y = corner.y;
        for (int row = 0; row < corner.count; ++row, y += tile.y_step) {
            uint8_t* const pixels = corner.first + row * pitch;
            // With a y_step of a quarter texel, starting on a whole one, three rows in four are
            // copies. Only opaque pixels qualify, since the others may depend on what the frame
            // already held. The first row has no drawn row above it to copy.
            if (std::is_same_v<Plot, Opaque> && row > 0 && y >> 16 == (y - tile.y_step) >> 16) {
                std::memcpy(pixels, pixels - pitch, width);
            } else {
                for (int i = 0; i < width; ++i) plot(pixels[i], fetch(starts[i] + (y >> 16)), tile.shade);
            }
        }
    });
}

template <class Plot>
void draw_columns(SpriteColumn column, int width, int32_t x_per_column, int32_t y_per_column,
                  void (*draw_single)(const SpriteColumn&)) {
    // Going row by row needs both: x must not change down a screen column, and all columns must
    // start at the same texture y.
    if (texture.x_step == 0 && y_per_column == 0) return draw_upright<Plot>(column, width, x_per_column);
    for (; width > 0; --width, ++column.first, column.x += x_per_column, column.y += y_per_column) draw_single(column);
}

}  // namespace

void setupspritevline(const SpriteTexture& new_texture) {
    texture = new_texture;
}

void msetupspritevline(const SpriteTexture& new_texture) {
    texture = new_texture;
}

void tsetupspritevline(const SpriteTexture& new_texture) {
    texture = new_texture;
}

void spritevline(const SpriteColumn& column) {
    draw_column<Opaque>(column);
}

void mspritevline(const SpriteColumn& column) {
    draw_column<Masked>(column);
}

void tspritevline(const SpriteColumn& column) {
    draw_column<Blended>(column);
}

void draw_sprite_columns(Ink ink, SpriteColumn column, int width, int32_t x_per_column, int32_t y_per_column) {
    switch (ink) {
        case Ink::Opaque: return draw_columns<Opaque>(column, width, x_per_column, y_per_column, spritevline);
        case Ink::Masked: return draw_columns<Masked>(column, width, x_per_column, y_per_column, mspritevline);
        case Ink::Translucent: return draw_columns<Blended>(column, width, x_per_column, y_per_column, tspritevline);
    }
}

void setupdrawslab(int32_t bytes_per_row, const uint8_t* shade) {
    setvlinebpl(bytes_per_row);
    slab_shade = shade;
}

void drawslab(const Slab& slab) {
    // An empty slab has no colour to fetch; a height of zero or less simply skips the loop.
    if (slab.width <= 0 || slab.colours.empty()) return;
    const Wrapped fetch{slab.colours};
    const std::ptrdiff_t pitch = draw_target.bpl;
    int32_t v = slab.v;
    // Each row is one colour across its whole width. Four colours over eight rows give a step of
    // 0x8000, so each colour fills two rows; a step of 0 repeats a single colour.
    for (int row = 0; row < slab.height; ++row, v += slab.step)
        std::memset(slab.top_left + row * pitch, slab_shade[fetch(v >> 16)], slab.width);
}
