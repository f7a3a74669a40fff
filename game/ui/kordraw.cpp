// Screen sprites by the pixel, over rotatesprite.
#include "game/ui/kordraw.h"

#include "engine/art/tiles.h"
#include "engine/frame/drawing.h"
#include "engine/scene/view.h"

namespace {

// rotatesprite takes its zoom in 16.16 fixed point, so this is one screen pixel for each texel.
constexpr int32_t kNaturalSize = 1 << 16;
constexpr int kGlyphsPerRow = 16;
constexpr unsigned kAnywhereByCorner = kScreenIgnoreView | kScreenTopLeft;

// The defaults suit printext, which names only the tile; overwritesprite starts from no flags at
// all.
struct Picture {
    int tile;
    int shade = 0;
    int pal = 0;
    unsigned flags = kAnywhereByCorner;
    int angle = 0;
};

void draw(Point2 at, const Picture& picture, const ScreenRectangle& clip) {
    rotatesprite(at.x << 16, at.y << 16, kNaturalSize, picture.angle, picture.tile, picture.shade, picture.pal,
                 picture.flags, clip.x1, clip.y1, clip.x2, clip.y2);
}

}  // namespace

ScreenRectangle whole_screen() {
    return {0, 0, xdim - 1, ydim - 1};
}

ScreenRectangle view_window() {
    return {windowx1, windowy1, windowx2, windowy2};
}

// The whole font tile is drawn for each character, shifted and clipped so that only its glyph shows.
void printext(int32_t x, int32_t y, std::string_view text, int fonttile) {
    // Read as unsigned, or a character above 127 could give a negative glyph position.
    for (const uint8_t character : text) {
        // 'A' is 65, so its glyph is in column 1 of row 4, and the font tile goes 8 pixels left of
        // and 32 above the place of the letter.
        const Point2 glyph = {character % kGlyphsPerRow * kGlyphSize, character / kGlyphsPerRow * kGlyphSize};
        draw(Point2{x, y} - glyph, {fonttile}, {x, y, x + kGlyphSize - 1, y + kGlyphSize - 1});
        x += kGlyphSize;
    }
}

void permanentwritesprite(int32_t x, int32_t y, int tile, int shade, const ScreenRectangle& clip, int pal) {
    draw({x, y}, {tile, shade, pal}, clip);
}

void permanentwritespritetile(int tile, int shade, const ScreenRectangle& area, int pal) {
    // The sizes are divisors below, so a tile without a picture must not get that far.
    if (!tile_has_picture(tile) || area.x2 < area.x1 || area.y2 < area.y1) return;
    const int32_t width = tilesizx[tile];
    const int32_t height = tilesizy[tile];
    const Picture picture = {tile, shade, pal, kAnywhereByCorner | kScreenOpaque | kScreenPermanent};
    // Copies start at multiples of the tile's size, so the patterns of neighbouring areas meet
    // without a seam. With a width of 64 and x1 at 100, the first copy is at 64 and the clip hides
    // 36 pixels of it.
    for (int32_t x = area.x1 / width * width; x <= area.x2; x += width)
        for (int32_t y = area.y1 / height * height; y <= area.y2; y += height) draw({x, y}, picture, area);
}

void overwritesprite(int32_t x, int32_t y, int tile, int shade, int flags, int pal) {
    // rotatesprite flips only in y, so a flip in x is half a turn and a flip in y.
    const bool flip_x = flags & kOverlayFlipX;
    const bool flip_y = flags & kOverlayFlipY;
    Picture picture = {tile, shade, pal, 0, flip_x ? kHalfTurn : 0};
    // For a flip in both directions the half turn is enough; for one in y alone, the flip is.
    if (flip_x != flip_y) picture.flags |= kScreenFlipY;
    if (!(flags & kOverlayCentred)) picture.flags |= kScreenTopLeft;
    if (flags & kOverlayScaled) picture.flags |= kScreenScaled;
    if (flags & kOverlayTranslucent) picture.flags |= kScreenTranslucent;
    draw({x, y}, picture, view_window());
}
