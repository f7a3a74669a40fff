// What the drawers are templates over: how a texel is fetched, and what it does to the pixel.
//
// A drawer copies these, and everything else it needs, into locals before its loop: a byte store may alias any
// global, so the compiler would otherwise load them all again for every pixel.
#pragma once

#include <cstdint>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/base/bytes.h"

namespace classic {

struct DrawTarget {
    int32_t bpl = 0;                  // bytes from one row to the next
    const uint8_t* gtrans = nullptr;  // the translucency table
    bool reversed = false;            // which way round it is read
};
extern DrawTarget draw_target;

struct Opaque {
    void operator()(uint8_t& pixel, uint8_t texel, const uint8_t* shade) const { pixel = shade[texel]; }
};

struct Masked {
    void operator()(uint8_t& pixel, uint8_t texel, const uint8_t* shade) const {
        if (texel != kTransparentColour) pixel = shade[texel];
    }
};

struct Blended {
    const uint8_t* table = draw_target.gtrans;
    uint32_t behind_stride = draw_target.reversed ? 1 : kPaletteColours;
    uint32_t front_stride = draw_target.reversed ? kPaletteColours : 1;

    void operator()(uint8_t& pixel, uint8_t texel, const uint8_t* shade) const {
        if (texel != kTransparentColour) pixel = table[pixel * behind_stride + shade[texel] * front_stride];
    }
};

// For a run whose every index is known to lie within the tile.
struct Direct {
    const uint8_t* texels;
    uint8_t operator()(uint32_t index) const { return texels[index]; }
};

// For the others. Indexes are signed, and the remainder is never negative.
struct Wrapped {
    ByteSpan texels;
    uint8_t operator()(uint32_t index) const {
        if (index < texels.size()) return texels[index];
        const int64_t size = std::ssize(texels);
        return texels[(static_cast<int32_t>(index) % size + size) % size];
    }
};

// Calls draw(Direct) when `within` says that is safe, and else draw(Wrapped).
template <class Draw>
void with_fetch(ByteSpan texels, bool within, Draw draw) {
    if (within) {
        draw(Direct{texels.data()});
    } else {
        draw(Wrapped{texels});
    }
}

// Four texture coordinates, stepped at once. This is plain SSE2 or NEON, which every 64-bit processor has.
using Lanes = uint32_t __attribute__((vector_size(16)));
inline constexpr int kLanes = 4;

// start, start + step, start + 2 * step, start + 3 * step
inline Lanes ramp(uint32_t start, uint32_t step) {
    return start + Lanes{0, step, 2 * step, 3 * step};
}

}  // namespace classic
