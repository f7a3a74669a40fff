// Text and pictures at their natural size, placed in screen pixels.
#pragma once

#include <cstdint>
#include <string_view>

// Inclusive.
struct ScreenRectangle {
    int32_t x1, y1, x2, y2;
};

ScreenRectangle whole_screen();
ScreenRectangle view_window();

inline constexpr int kGlyphSize = 8;  // pixels, both ways

// Prints with a font tile, which is a 16 x 16 grid of glyphs.
void printext(int32_t x, int32_t y, std::string_view text, int fonttile);

// Draws a tile with its top left corner at (x, y), inside or outside the view window.
void permanentwritesprite(int32_t x, int32_t y, int tile, int shade, const ScreenRectangle& clip, int pal = 0);

// Fills the area with copies of the tile, which stay there on every page.
void permanentwritespritetile(int tile, int shade, const ScreenRectangle& area, int pal = 0);

// Flags of overwritesprite.
inline constexpr int kOverlayCentred = 1;  // (x, y) is the tile's middle, not its corner
inline constexpr int kOverlayScaled = 2;   // (x, y) and the size are those on the engine's reference screen
inline constexpr int kOverlayTranslucent = 4;
inline constexpr int kOverlayFlipX = 8;
inline constexpr int kOverlayFlipY = 16;

// Draws a tile over the 3D view, clipped to the view window.
void overwritesprite(int32_t x, int32_t y, int tile, int shade, int flags, int pal);
