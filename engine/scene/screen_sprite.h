// Screen sprites: tiles drawn straight onto the screen, such as weapons, menus and the status display.
#pragma once

#include <cstdint>

inline constexpr unsigned kScreenTranslucent = 1;
inline constexpr unsigned kScreenScaled = 2;  // position and scale are for a 320 x 200 screen fitted to the view
inline constexpr unsigned kScreenFlipY = 4;
inline constexpr unsigned kScreenIgnoreView = 8;     // may leave the view window; kScreenScaled fits the whole screen
inline constexpr unsigned kScreenTopLeft = 16;       // the anchor is the tile's corner rather than its centre
inline constexpr unsigned kScreenReverseBlend = 32;  // with kScreenTranslucent: the other weighting
inline constexpr unsigned kScreenOpaque = 64;        // colour 255 is drawn like any other
inline constexpr unsigned kScreenPermanent = 128;    // drawn again on every frame, where frames are not kept
inline constexpr unsigned kScreenStretch = 256;      // with Scaled and IgnoreView, on square pixels: 1.2 times as wide

struct ScreenSprite {
    int32_t sx, sy;  // the anchor, in 16.16 pixels
    int32_t z;       // the scale, 16.16 pixels a texel
    int16_t a;       // the rotation about the anchor, clockwise
    int16_t picnum;
    int8_t dashade;
    uint8_t dapalnum;            // the palette lookup
    uint16_t dastat;             // kScreen... flags
    int32_t cx1, cy1, cx2, cy2;  // the clipping rectangle in pixels, both ends included
    int32_t uniqid;              // keeps apart the animations of models that stand in for screen sprites

    bool has(unsigned flag) const { return (dastat & flag) != 0; }
};

// The anchor's place within the tile, in texels from the top-left corner as drawn.
struct TileAnchor {
    int32_t x, y;
};
TileAnchor tile_anchor(const ScreenSprite& picture);

// The sprite with sx, sy and z in true pixels, when kScreenScaled gave them in 320 x 200 units.
ScreenSprite scaled_to_screen(ScreenSprite picture);

// What the sprite's width must be multiplied by, beyond its scale.
enum class WidthCorrection {
    None,
    PixelAspect,  // `xyaspect`
    Stretch,      // 1.2
};
WidthCorrection width_correction(const ScreenSprite& picture);
