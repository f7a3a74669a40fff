// What textures are made from: raw materials, the ways they are laid, fittings, and wear.
#pragma once

#include "tools/sampledata/art/scenery.h"
#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

inline constexpr Rect kWholeTexture{0, 0, kTextureSize, kTextureSize};

// A band across the whole texture, and one down it.
constexpr Rect rows(int top, int height) {
    return {0, top, kTextureSize, height};
}
constexpr Rect columns(int left, int width) {
    return {left, 0, width, kTextureSize};
}

// Noise from 0 to 1 that tiles with the texture and has about `across` by `down` features in it.
float blotches(int x, int y, int across, int down, int seed);

// A whole texture of one material: `grain` is how much it varies from pixel to pixel, `patches` over larger areas.
Canvas material(uint32_t colour, float grain, float patches);
Canvas timber(uint32_t colour);  // the grain runs across

struct Bond {
    int width, height;  // of a block with its joint
    int stagger;        // of every other course
    uint32_t mortar;
    float variety = 0.25f;  // of the blocks' brightness
    float relief = 0.22f;
};

// Cuts the area into bevelled blocks.
void lay(Canvas& canvas, Rect area, const Bond& bond);

// Rounded stones or leaves, about `count` to a row.
void cobble(Canvas& canvas, int count, float depth);

void tint(Canvas& canvas, Rect area, uint32_t colour);  // keeps the material's light and dark
void plate(Canvas& canvas, Rect area, uint32_t colour);
void rivet_corners(Canvas& canvas, Rect area);
void slats(Canvas& canvas, Rect area, int pitch);
void hazard_stripes(Canvas& canvas, Rect area);
void pipe(Canvas& canvas, Rect area, uint32_t colour);  // along the area's longer side
void window(Canvas& canvas, Rect area, uint32_t top, uint32_t bottom);
void lamp(Canvas& canvas, Rect area, uint32_t colour);

// Grime in patches and in streaks that run down.
void weather(Canvas& canvas, float amount, uint32_t grime = 0x181410);
void crack(Canvas& canvas, Spot start, int length);

}  // namespace sampledata
