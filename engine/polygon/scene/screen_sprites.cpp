// Screen sprites in the polygon modes: a turned and scaled tile, or the model that is held in its place.
#include <algorithm>
#include <utility>

#include "engine/art/tiles.h"
#include "engine/platform/video.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/raster/drawpoly.h"
#include "engine/polygon/scene/perspective.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/viewport.h"
#include "engine/scene/view.h"

using namespace polygon;

namespace {

// Puts a global back as it was at the end of the scope.
template <class T>
class Restore {
public:
    explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    ~Restore() { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
};

// The cosine and the sine of the sprite's angle, times its scale.
Vec2 turn_of(const ScreenSprite& picture) {
    return to_vec2({cosine(picture.a), sine(picture.a)}) * (picture.z / kFixedOne / (1 << kSineShift));
}

// Where a tile lies on the screen.
struct Placement {
    Vec2 corner;       // of texel (0, 0)
    Vec2 column, row;  // the steps from one texel to the next
};

Placement place_tile(const ScreenSprite& picture, double width_scale) {
    const Vec2 turn = turn_of(picture);
    const Vec2 column = {turn.x * width_scale, turn.y}, row = {-turn.y * width_scale, turn.x};
    const TileAnchor anchor = tile_anchor(picture);
    return {to_vec2({picture.sx, picture.sy}) * (1 / kFixedOne) - column * anchor.x - row * anchor.y, column, row};
}

double pixel_aspect_scale(const ScreenSprite& picture) {
    return width_correction(picture) == WidthCorrection::PixelAspect ? xyaspect / kFixedOne : 1;
}

// ---- A tile

void use_screen_as_view() {
    PolygonView& view = polyview;
    view.frame = frameplace;
    view.width = xdim;
    view.height = ydim;
    view.ghalfx = xdim / 2.0;
    view.ghoriz = ydim / 2.0;
    view.grhalfxdown10 = view.grhalfxdown10x = 1 / (view.ghalfx * kGlDepthDivisor);
    view.gchang = view.gctang = 1;
    view.gshang = view.gstang = 0;
    if (rendmode != kRenderOpenGl) return;
    use_screen_viewport();
    glfunc.glDisable(GL_DEPTH_TEST);
}

Material material_of(const ScreenSprite& picture) {
    const Blend blend = masked_blend(picture.has(kScreenTranslucent), picture.has(kScreenReverseBlend));
    return {.picnum = picture.picnum,
            .shade = picture.dashade,
            .pal = picture.dapalnum,
            .blend = picture.has(kScreenOpaque) ? Blend::Opaque : blend,
            .clamped = true,
            .screen_sprite = true};
}

Convex<Vec2> within_rectangle(Convex<Vec2> corners, const ScreenSprite& picture) {
    corners = clipped(corners, [&](Vec2 point) { return point.x - picture.cx1; });
    corners = clipped(corners, [&](Vec2 point) { return picture.cx2 + 1 - point.x; });
    corners = clipped(corners, [&](Vec2 point) { return point.y - picture.cy1; });
    return clipped(corners, [&](Vec2 point) { return picture.cy2 + 1 - point.y; });
}

// Scaled pictures are laid out from the middle of a pixel, so two that abut meet right on a row of pixel centres, where
// the least rounding would leave that row to neither. The software modes cut rows at whole pixels and need no help.
Convex<Vec2> off_pixel_centres(Convex<Vec2> corners) {
    constexpr Vec2 kNudge = {1.0 / 16, 1.0 / 16};
    if (rendmode != kRenderOpenGl) return corners;
    for (Vec2& corner : corners) corner = corner - kNudge;
    return corners;
}

void draw_tile(const ScreenSprite& picture) {
    constexpr double kStretch = 1.2;
    constexpr double kShortfall = 0.0001;  // texels; keeps the last pixels from sampling beyond the tile
    const Restore view(polyview);
    use_screen_as_view();

    const bool stretched = width_correction(picture) == WidthCorrection::Stretch;
    const Placement place = place_tile(picture, stretched ? kStretch : pixel_aspect_scale(picture));
    const int width = tilesizx[picture.picnum], height = tilesizy[picture.picnum];
    const Vec2 top_right = place.corner + place.column * width, bottom_left = place.corner + place.row * height;
    const Convex<Vec2> corners = {place.corner, top_right, top_right + place.row * height, bottom_left};

    const std::array known = {place.corner, top_right, bottom_left};
    double top_v = 0, bottom_v = height - kShortfall;
    if (picture.has(kScreenFlipY)) std::swap(top_v, bottom_v);
    const Mapping mapping = {{0, 0, 1},
                             gradient_through(known, {0, width - kShortfall, 0}),
                             gradient_through(known, {top_v, top_v, bottom_v})};
    drawpoly(within_rectangle(off_pixel_centres(corners), picture), {material_of(picture), mapping});
}

// ---- A model

int32_t onumframes = -1;  // the frame in which the depth buffer was last cleared for one

// From -1 to 1 across and down the screen.
Vec2 model_position(ScreenSprite picture, const hudplacement& hold) {
    Vec2 position = {hold.xadd, hold.yadd};
    if (!(hold.flags & kHudNoBobbing)) {
        Vec2 anchor = to_vec2({picture.sx, picture.sy}) * (1 / kFixedOne);
        if (picture.has(kScreenTopLeft)) {
            picture.dastat &= ~kScreenTopLeft;
            anchor = place_tile(picture, pixel_aspect_scale(picture)).corner;
        }
        const Vec2 screen =
            picture.has(kScreenScaled) ? Vec2{kReferenceWidth, kReferenceHeight} : to_vec2({xdim, ydim});
        position = position + Vec2{2 * anchor.x / screen.x - 1, 2 * anchor.y / screen.y - 1};
    }
    return picture.has(kScreenFlipY) ? -position : position;
}

// A sprite in the world, just in front of the eye.
spriterec model_sprite(const ScreenSprite& picture, const hudplacement& hold) {
    constexpr double kReach = 16384;      // in sixteenths of a map unit, as `forward` is; or in z units
    constexpr double kHeightScale = 0.8;  // the half-height of the screen is a little short of the reach
    constexpr uint8_t kRepeat = 32;
    const Vec2 position = model_position(picture, hold);
    const Vec2 forward = {polyview.gcosang, polyview.gsinang};
    const Vec2 place =
        to_vec2({globalposx, globalposy}) + (forward * hold.zadd + forward.turned_right() * position.x) * kReach;

    spriterec held = {};
    held.x = to_int32(place.x);
    held.y = to_int32(place.y);
    held.z = to_int32(globalposz + kReach * kHeightScale * position.y);
    held.xrepeat = held.yrepeat = kRepeat;
    held.ang = static_cast<int16_t>(hold.angadd + globalang);
    held.picnum = picture.picnum;
    held.shade = picture.dashade;
    held.pal = picture.dapalnum;
    held.owner = static_cast<int16_t>(kMaxSprites + std::clamp(picture.uniqid, 0, kMaxScreenModels - 1));
    if (picture.has(kScreenTranslucent)) held.cstat |= kSpriteTranslucent;
    if (picture.has(kScreenReverseBlend)) held.cstat |= kSpriteReverseBlend;
    if (picture.has(kScreenFlipY)) held.cstat |= kSpriteFlipY;
    return held;
}

void draw_model(const ScreenSprite& picture, const hudplacement& hold) {
    const Restore view(polyview);
    const Restore fog(gfogdensity);
    const Restore field_of_view(viewingrange);
    polyview.gchang = 1;
    polyview.gshang = 0;
    polyview.gctang = turn_of(picture).x;
    polyview.gstang = turn_of(picture).y;
    polyview.gxyaspect = 1;
    gfogdensity = 0;
    viewingrange = static_cast<int32_t>(kFixedOne);

    const bool in_window = picture.has(kScreenScaled) && !picture.has(kScreenIgnoreView);
    in_window ? use_window_viewport() : use_screen_viewport();
    const bool has_depth = !(hold.flags & kHudNoDepth);
    set_gl_switch(GL_DEPTH_TEST, has_depth);
    if (has_depth && std::exchange(onumframes, numframes) != numframes) glfunc.glClear(GL_DEPTH_BUFFER_BIT);
    mddraw(model_sprite(picture, hold), in_window ? 0 : kModelOnScreen);
}

}  // namespace

void polyrend_dorotatesprite(const ScreenSprite& picture) {
    const hudplacement& hold = hudmem[picture.has(kScreenFlipY)][picture.picnum];
    const bool has_model =
        rendmode == kRenderOpenGl && usemodels && hold.angadd != 0 && tile2model[picture.picnum].bound();
    if (!has_model) {
        draw_tile(scaled_to_screen(picture));
    } else if (!(hold.flags & kHudHidden)) {
        draw_model(picture, hold);
    }
}
