// Where a screen sprite lands, as far as both renderers agree on it.
#include "engine/scene/screen_sprite.h"

#include "engine/art/tiles.h"
#include "engine/base/fixed_point.h"
#include "engine/scene/view.h"

namespace {

constexpr int32_t kOne = 1 << 16;

}  // namespace

TileAnchor tile_anchor(const ScreenSprite& picture) {
    const int tile = picture.picnum;
    TileAnchor anchor{0, 0};
    if (!picture.has(kScreenTopLeft))
        anchor = {(tilesizx[tile] >> 1) + picanm[tile].xoffset(), (tilesizy[tile] >> 1) + picanm[tile].yoffset()};
    // The anchor is measured from the top of the flipped tile: row 10 of a tile 64 high becomes
    // 54, and a corner anchor moves to the bottom edge.
    if (picture.has(kScreenFlipY)) anchor.y = tilesizy[tile] - anchor.y;
    return anchor;
}

// kScreenScaled stays set in the result, so a second call would scale the sprite again.
ScreenSprite scaled_to_screen(ScreenSprite picture) {
    if (!picture.has(kScreenScaled)) return picture;

    const bool whole_screen = picture.has(kScreenIgnoreView);
    // On a wide screen the reference one is fitted by its height, and leaves the sides bare.
    const auto fitted = [&](int32_t length) {
        if (widescreen) return muldiv(length, (whole_screen ? ydim : ydimen) * kOne, pixelaspect * kReferenceHeight);
        return muldiv(length, whole_screen ? xdim : xdimen, kReferenceWidth);
    };
    const int32_t view_scale = widescreen ? ydimenscale : xdimenscale;
    const int32_t scale = whole_screen ? fitted(yxaspect) : view_scale;
    // The clipping rectangle includes both ends, so columns 0 to 639 give 641 halves, or 320.5
    // pixels in 16.16, just as xdim + 1 does for a screen 640 wide.
    const int32_t centre_x = (whole_screen ? xdim + 1 : picture.cx1 + picture.cx2 + 2) * (kOne / 2);
    const int32_t centre_y = (whole_screen ? ydim + 1 : picture.cy1 + picture.cy2 + 2) * (kOne / 2);

    // Positions are scaled as offsets from the middle of the reference screen, so (160, 100) lands
    // exactly on the centre found above.
    picture.sx = centre_x + fitted(picture.sx - kReferenceWidth / 2 * kOne);
    picture.sy = centre_y + mulshr(picture.sy - kReferenceHeight / 2 * kOne, scale, 16);
    picture.z = mulshr(picture.z, scale, 16);
    return picture;
}

// The tests run from the general case to the special one: kScreenStretch counts only when
// kScreenIgnoreView and kScreenScaled are both set.
WidthCorrection width_correction(const ScreenSprite& picture) {
    if (!picture.has(kScreenIgnoreView)) return WidthCorrection::PixelAspect;
    if (!picture.has(kScreenScaled)) return WidthCorrection::None;
    if (!picture.has(kScreenStretch)) return WidthCorrection::PixelAspect;
    return pixelaspect == kOne ? WidthCorrection::Stretch : WidthCorrection::None;
}
