// The one way onto the screen for every wall, floor, sky and sprite, in all three polygon modes.
#pragma once

#include <cstdint>

#include "engine/polygon/raster/convex.h"

namespace polygon {

enum class Blend : uint8_t {
    Opaque,
    Masked,  // kTransparentColour is left out
    Translucent,
    TranslucentReversed,
    Hidden,  // covers its part of the screen, but is not drawn
};

Blend plane_blend(int16_t stat);                      // of a ceiling or floor
Blend masked_blend(bool translucent, bool reversed);  // of a sprite or a masked wall

inline bool is_translucent(Blend blend) {
    return blend == Blend::Translucent || blend == Blend::TranslucentReversed;
}

inline constexpr int kNoSkybox = -1;

// What a polygon is drawn with.
struct Material {
    int picnum = 0, shade = 0, pal = 0;
    Blend blend = Blend::Opaque;
    bool clamped = false;        // the texture does not repeat
    bool in_strips = false;      // a padded texture is drawn one repetition at a time
    bool screen_sprite = false;  // has the screen's projection, and no glow layer
    int skybox_face = kNoSkybox;
};

// The material with 0 for a tile or a palette lookup that does not exist.
Material checked(Material material);

// How the texture lies on the level screen. `d` is the *nearness*, which is inversely proportional to depth; `u` and
// `v` are the texel coordinates multiplied by it, because only then do they vary linearly.
struct Mapping {
    Gradient d, u, v;
};

struct Paint {
    Material material;
    Mapping mapping;
};

// Draws a polygon of the level screen, unless it is anticlockwise: that is how back faces are dropped.
void drawpoly(const Convex<Vec2>& corners, const Paint& paint);

// ---- What drawpoly hands to the software fill or to OpenGL

// A polygon where it really lies on the screen, after pitch and roll.
struct PlacedPolygon {
    struct Corner {
        Vec2 place;
        double d, u, v;  // the mapping's values there
    };

    Convex<Corner> corners;        // at least three
    const Mapping* level_mapping;  // the caller's; null when the view is tilted and it no longer applies

    // The mapping that, at a pixel's top-left corner, gives the values of the pixel's centre.
    Mapping pixel_mapping() const;
};

}  // namespace polygon
