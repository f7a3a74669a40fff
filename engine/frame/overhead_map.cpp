// The textured overhead map: the floors of the sectors seen so far, then the floor sprites that lie on them.
#include <optional>
#include <vector>

#include "engine/base/fixed_point.h"
#include "engine/classic/materials.h"
#include "engine/frame/drawing.h"
#include "engine/scene/camera.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scans.h"
#include "engine/scene/shell_sort.h"
#include "engine/scene/surface.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

// Draws the map from above in two passes. drawmapview projects the outlines of sectors marked in
// show2dsector, clips them to the window, fills those whose floor is not parallaxed and gathers
// their floor sprites. Only when the floors are down does it draw the sprites, so no floor can
// paint over a sprite that reaches into a neighbouring sector. Both passes share one
// MapProjection, describe a texture as two linear coordinates over screen columns and rows, and
// hand it to fillpolygon. The point a texture hangs on is read before clipping, which may move or
// drop it.
constexpr int kSpriteShadeBias = 6;  // sets sprites off from the floor under them

// Turns the map so that the direction `angle` points up the screen. across_ and down_ grow with
// zoom and take map offsets to pixels; map_step shrinks with zoom and leads from pixels back to
// the map. Both must come from the same angle and zoom, or textures slide against their outlines.
// Only down_ holds the pixel aspect, so map_step counts square pixels.
class MapProjection {
public:
    MapProjection(Point2 map_centre, int32_t zoom, int angle)
        : centre(map_centre),
          map_step{divshl(sine(-kQuarterTurn - angle), zoom << 8, 28), divshl(sine(-angle), zoom << 8, 28)},
          across_{sine(-kQuarterTurn - angle) * zoom, sine(-angle) * zoom},
          down_{mulshr(across_.x, yxaspect, 16), mulshr(across_.y, yxaspect, 16)} {}

    // In 1/4096 pixel.
    Point2 to_screen(Point2 point) const {
        const Point2 offset = point - centre;
        return {(xdim << 11) + dmulshr(offset.x, across_.y, -offset.y, across_.x, 16),
                (ydim << 11) + dmulshr(offset.y, down_.y, offset.x, down_.x, 16)};
    }

    Point2 centre;
    Point2 map_step;  // how far one pixel down the screen goes on the map

private:
    Point2 across_, down_;
};

// A screen position from the screen's centre, in 1/256 of a square pixel.
Point2 from_screen_centre(const OutlinePoint& point) {
    // Takes out again, about the middle row, the aspect that down_ put in.
    const int32_t y = (ydim << 11) + mulshr(point.y - (ydim << 11), xyaspect, 16);
    return {point.x / 16 - (xdim << 7), y / 16 - (ydim << 7)};
}

// False when nothing of the outline is left.
bool clip_to_window(Outline& outline) {
    unsigned any_beyond = 0;
    // A bit survives only if every point has it, and then the whole outline lies beyond one edge.
    // Points beyond different edges may still span the window, so those go to clippoly. An empty
    // outline keeps all bits and counts as gone.
    unsigned all_beyond = ~0u;
    for (const OutlinePoint& point : outline) {
        any_beyond |= clip_code(point);
        all_beyond &= clip_code(point);
    }
    return all_beyond == 0 && (any_beyond == 0 || clippoly(outline, any_beyond) > 0);
}

// One texture coordinate, before it is scaled to the tile.
struct Axis {
    int32_t origin, per_column, per_row;

    Axis operator-() const { return {-origin, -per_column, -per_row}; }
};

// The two are not stored alike: u is origin + column * per_column + row * per_row, while v has its
// origin and row step subtracted. Whatever moves values between them must negate those two and
// leave per_column alone.
struct Axes {
    Axis u, v;
};

void set_axes(OutlineTexture& texture, const Axes& axes, int u_shift, int v_shift) {
    // An origin counts whole units while a step already has 20 bits of fraction, hence the extra
    // 20 here. High bits drop out, as suits a repeating texture: at shift 0, origins 0 and 4096
    // give the same result.
    texture.origin_u = axes.u.origin << (u_shift + 20);
    texture.u_per_column = shift_up(axes.u.per_column, u_shift);
    texture.u_per_row = shift_up(axes.u.per_row, u_shift);
    texture.origin_v = axes.v.origin << (v_shift + 20);
    texture.v_per_column = shift_up(axes.v.per_column, v_shift);
    texture.v_per_row = shift_up(axes.v.per_row, v_shift);
}

// ---- Floors

// The sector's loops on the screen, without the vertices that lie on a straight line.
Outline sector_outline(int sectnum, const MapProjection& projection) {
    Outline outline;
    int32_t loop_start = 0;
    const auto close_loop = [&] {
        // Each point names the next index as its successor, so the last must be turned back to the
        // loop's start. The test keeps a loop that lost all its points from rewiring the one
        // before.
        if (std::ssize(outline) > loop_start) outline.back().next = loop_start;
        loop_start = static_cast<int32_t>(outline.size());
    };
    for (const int wallnum : walls_of(sectnum)) {
        const int previous = lastwall(wallnum);
        // The predecessor has the higher number only at a loop's first wall, where it is the
        // loop's last.
        if (previous > wallnum) close_loop();
        const Point2 arriving = wall[wallnum].xy() - wall[previous].xy();
        const Point2 leaving = wall_vector(wall[wallnum]);
        // Zero where the walls run straight on or straight back: (64, 0) then (32, 0) gives 0 and
        // is dropped, while (64, 0) then (0, 32) gives 2048 >> 1 = 1024 and stays.
        if (dmulshr(arriving.x, leaving.y, leaving.x, -arriving.y, 1) == 0) continue;
        const Point2 point = projection.to_screen(wall[wallnum].xy());
        outline.push_back({point.x, point.y, static_cast<int32_t>(outline.size()) + 1});
    }
    close_loop();
    return outline;
}

// For a texture that follows the first wall, from `corner` on the screen. None when that wall has no length.
std::optional<Axes> wall_axes(const sectorrec& room, const OutlinePoint& corner, Point2 map_step) {
    const Point2 along = wall_vector(wall[room.wallptr]);
    const int32_t length = ksqrt(length_squared(along));
    if (length == 0) return std::nullopt;
    const int32_t per_length = (1 << 20) / length;
    // The two shifts by 10 cancel the 1 << 20 in per_length, so cos and sin keep map_step's scale
    // whatever the wall's length.
    const int32_t cos = mulshr(dmulshr(map_step.x, along.x, map_step.y, along.y, 10), per_length, 10);
    const int32_t sin = mulshr(dmulshr(map_step.y, along.x, -map_step.x, along.y, 10), per_length, 10);

    const Point2 place = from_screen_centre(corner);
    // In 1/4096: a level floor gives 4096 and leaves v as it is; a floorheinum of 4096 gives 5792,
    // so v runs about 1.41 times as fast.
    const int32_t stretch = ksqrt(room.floorheinum * room.floorheinum + (1 << 24));  // a slope is longer than its plan
    const auto stretched = [&](int32_t value) { return mulshr(value, stretch, 12); };
    // These origins make both coordinates zero at `corner`. The shift of 28 removes the 8 fraction
    // bits of `place` and the 20 of the steps.
    return Axes{{dmulshr(-place.x, sin, -place.y, cos, 28), sin, cos},
                {stretched(dmulshr(place.y, sin, -place.x, cos, 28)), stretched(-cos), stretched(-sin)}};
}

// The swap comes first, so the flip bits act on the axes as they end up.
Axes oriented(Axes axes, int16_t stat) {
    if (stat & kPlaneSwapAxes) {
        axes = {{-axes.v.origin, axes.v.per_column, -axes.v.per_row},
                {-axes.u.origin, axes.u.per_column, -axes.u.per_row}};
    }
    if (stat & kPlaneFlipX) axes.u = -axes.u;
    if (stat & kPlaneFlipY) axes.v = -axes.v;
    return axes;
}

void fill_floor(const sectorrec& room, const Outline& outline, const OutlinePoint& corner,
                const MapProjection& projection) {
    const std::optional<int> tile = classic::use_floor_tile(room.floorpicnum);
    const Point2 step = projection.map_step;
    const std::optional<Axes> axes = room.floorstat & kPlaneAlignToWall ? wall_axes(room, corner, step)
                                                                        : Axes{{projection.centre.x, step.y, step.x},
                                                                               {projection.centre.y, step.x, step.y}};
    if (!tile || !axes) return;

    OutlineTexture texture{.picnum = *tile,
                           .shade = classic::clamp_shade(room.floorshade),
                           .pal = classic::existing_palette(room.floorpal),
                           .fill = OutlineFill::Opaque,
                           .plane_blend = static_cast<int16_t>(room.floorstat & kPlaneBlendMask),
                           .log_width = tile_width_log2(*tile),
                           .log_height = tile_height_log2(*tile)};
    set_axes(texture, oriented(*axes, room.floorstat), plane_texture_shift(room.floorstat, texture.log_width),
             plane_texture_shift(room.floorstat, texture.log_height));
    // A panning of 64 adds 1 << 30, a quarter of the 32-bit range; v subtracts because its origin
    // is stored negated.
    texture.origin_u += room.floorxpanning << 24;
    texture.origin_v -= room.floorypanning << 24;
    fillpolygon(outline, texture);
}

// ---- Floor sprites

// Invisible ones count too.
bool shows_from_above(const spriterec& mat) {
    // A one-sided floor sprite with flip Y faces down and cannot be seen from here; a two-sided
    // one still can.
    return mat.kind() == kSpriteFloor && !((mat.cstat & kSpriteOneSided) && (mat.cstat & kSpriteFlipY));
}

// A floor sprite on the map: the corner at the tile's top left, and the two sides from there.
struct Rectangle {
    Point2 corner, across, down;
};

// A flip mirrors the offset along with the picture. Going back from the position by half the size
// plus the offset, along both sides, leads to the corner.
Rectangle sprite_rectangle(const spriterec& mat) {
    const int tile = tile_or_default(mat.picnum);
    const int32_t x_offset = (picanm[tile].xoffset() + mat.xoffset) * (mat.cstat & kSpriteFlipX ? -1 : 1);
    const int32_t y_offset = (picanm[tile].yoffset() + mat.yoffset) * (mat.cstat & kSpriteFlipY ? -1 : 1);
    const auto across = [&](int32_t texels) {
        return Point2{-mulshr(texels * mat.xrepeat, sine(mat.ang), 16),
                      mulshr(texels * mat.xrepeat, cosine(mat.ang), 16)};
    };
    const auto down = [&](int32_t texels) {
        return -Point2{mulshr(texels * mat.yrepeat, cosine(mat.ang), 16),
                       mulshr(texels * mat.yrepeat, sine(mat.ang), 16)};
    };
    return {mat.xy() - across((tilesizx[tile] >> 1) + x_offset) - down((tilesizy[tile] >> 1) + y_offset),
            across(tilesizx[tile]), down(tilesizy[tile])};
}

// The steps of a coordinate that goes once round the tile along a side of the sprite; none when that has no length.
std::optional<Axis> axis_along(Point2 side, Point2 map_step, int row_sign) {
    const int32_t area = dot(side, side);
    if (area == 0) return std::nullopt;
    // A whole side comes to 1 << 30. For a side of 64 along a map_step of 1 << 20, one pixel gives
    // (64 << 10) * (1 << 18) >> 10 = 1 << 24, and 64 pixels make 1 << 30.
    const int32_t per_area = (1 << 30) / area;
    return Axis{
        .per_column = mulshr(dmulshr(side.x, map_step.y, -side.y, map_step.x, 10), per_area, 10),
        .per_row = mulshr(dmulshr(row_sign * side.x, map_step.x, row_sign * side.y, map_step.y, 10), per_area, 10)};
}

OutlineTexture sprite_texture(const spriterec& mat, int tile) {
    const sectorrec& room = sector[mat.sectnum];
    // Under a parallaxed ceiling the sprite takes the ceiling's shade, otherwise the floor's.
    const int light = room.ceilingstat & kPlaneParallax ? room.ceilingshade : room.floorshade;
    OutlineTexture texture{.picnum = tile,
                           .shade = classic::clamp_shade(light + mat.shade + kSpriteShadeBias),
                           .pal = classic::existing_palette(mat.pal),
                           .fill = OutlineFill::Masked,
                           .log_width = tile_width_log2(tile),
                           .log_height = tile_height_log2(tile)};
    if (mat.cstat & kSpriteTranslucent) {
        const bool reversed = mat.cstat & kSpriteReverseBlend;
        texture.fill = reversed ? OutlineFill::TranslucentReversed : OutlineFill::Translucent;
        texture.plane_blend = reversed ? kPlaneTranslucentReversed : kPlaneTranslucent;
    }
    return texture;
}

void draw_floor_sprite(const spriterec& mat, const MapProjection& projection) {
    const Rectangle shape = sprite_rectangle(mat);
    const Point2 a = projection.to_screen(shape.corner);
    const Point2 b = projection.to_screen(shape.corner + shape.across);
    const Point2 c = projection.to_screen(shape.corner + shape.across + shape.down);
    const Point2 d = a + c - b;
    Outline outline{{a.x, a.y, 1}, {b.x, b.y, 2}, {c.x, c.y, 3}, {d.x, d.y, 0}};
    const Point2 place = from_screen_centre(outline.front());
    if (!clip_to_window(outline)) return;

    const std::optional<int> tile = classic::use_floor_tile(mat.picnum);
    std::optional<Axis> u = axis_along(shape.across, projection.map_step, +1);
    std::optional<Axis> v = axis_along(shape.down, projection.map_step, -1);  // v counts rows upward
    if (!tile || !u || !v) return;

    OutlineTexture texture = sprite_texture(mat, *tile);
    // For a width of 48 the exponent goes from 5 to 6 and the steps shrink to 48/64. This has to
    // precede the origins, which are computed from the steps.
    if (const int32_t width = tilesizx[*tile]; width != 1 << texture.log_width) {
        ++texture.log_width;  // rounded up, and only part of the coordinate's range used
        u = Axis{0, mulshr(u->per_column, width, texture.log_width), mulshr(u->per_row, width, texture.log_width)};
    }
    u->origin = dmulshr(-place.x, u->per_column, -place.y, u->per_row, 28);
    v->origin = dmulshr(place.x, v->per_column, -place.y, v->per_row, 28);
    // The shift of 2 turns 1 << 30 per side into 1 << 32, so a full coordinate wraps exactly once
    // along the sprite.
    set_axes(texture, {mat.cstat & kSpriteFlipX ? -*u : *u, *v}, 2, 2);
    fillpolygon(outline, texture);
}

}  // namespace

void drawmapview(int32_t x, int32_t y, int32_t zoom, int angle) {
    // Until nextpage sets this again, rotatesprite queues permanent sprites as lying over the
    // view.
    beforedrawrooms = false;
    gotsector.clear();
    const MapProjection projection({x, y}, zoom, angle);

    std::vector<const spriterec*> mats;
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
        if (!show2dsector.test(sectnum)) continue;
        Outline outline = sector_outline(sectnum, projection);
        if (outline.empty()) continue;
        const OutlinePoint corner = outline.front();
        if (!clip_to_window(outline)) continue;

        for (const int number : sprites_in_sector(sectnum)) {
            // Beyond kMaxSpritesOnScreen, further sprites are left out silently.
            if (shows_from_above(sprite[number]) && mats.size() < kMaxSpritesOnScreen) mats.push_back(&sprite[number]);
        }
        gotsector.set(sectnum);
        if (!(sector[sectnum].floorstat & kPlaneParallax)) fill_floor(sector[sectnum], outline, corner, projection);
    }

    shell_sort(std::span(mats), [](const spriterec* mat) { return mat->z; });
    for (auto mat = mats.rbegin(); mat != mats.rend(); ++mat) draw_floor_sprite(**mat, projection);  // lowest first
}
