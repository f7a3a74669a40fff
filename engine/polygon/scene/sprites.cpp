// The sprites of the 3D view: facing the eye, upright or level, or as the model that stands in for their tile.
#include <algorithm>

#include "engine/art/tiles.h"
#include "engine/art/voxels.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/scene/rooms.h"
#include "engine/polygon/settings.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"

using namespace polygon;

namespace {

constexpr double kRepeatsPerUnit = 4;  // a texel is xrepeat / 4 map units wide
constexpr int kHeightPerRepeat = 4;    // and yrepeat * 4 z units high

// A sprite's tile, measured in texels.
struct Picture {
    Material material;
    int width, height;
    Point2 offset;  // of the sprite's position from the tile's centre
};

Picture picture_of(const spriterec& copy) {
    const int tile = animated_tile(copy.picnum);
    const Blend blend = masked_blend(copy.cstat & kSpriteTranslucent, copy.cstat & kSpriteReverseBlend);
    return {{.picnum = tile, .shade = copy.shade, .pal = copy.pal, .blend = blend, .clamped = true},
            tilesizx[tile],
            tilesizy[tile],
            {picanm[tile].xoffset() + copy.xoffset, picanm[tile].yoffset() + copy.yoffset}};
}

// The offset as it applies to a picture that is flipped with it.
Point2 flipped_offset(const spriterec& copy, const Picture& picture) {
    return {copy.cstat & kSpriteFlipX ? -picture.offset.x : picture.offset.x,
            copy.cstat & kSpriteFlipY ? -picture.offset.y : picture.offset.y};
}

Vec2 facing_of(const spriterec& copy) {
    return to_vec2({cosine(copy.ang), sine(copy.ang)}) * (1.0 / (1 << kSineShift));
}

// A texel coordinate, counted from the other side when the flag is set.
Gradient flipped_if(int flag, const Gradient& coordinate, const Gradient& nearness, int size) {
    return flag ? nearness * size - coordinate : coordinate;
}

// Each of the three returns false when the sprite is culled.

bool draw_face_sprite(const spriterec& copy, const Picture& picture) {
    constexpr double kMargin = 0.001;  // pixels; keeps the outermost ones from sampling beyond the tile
    const Vec2 seen = to_view(offset_of(copy.xy()));
    if (seen.y <= kNearDepth) return false;

    constexpr double kRepeatsAcrossWindow = 160;  // at depth 1
    const double pixels_per_repeat = xdimen / kRepeatsAcrossWindow / seen.y;
    const Vec2 texel = {copy.xrepeat * pixels_per_repeat, yxaspect / kFixedOne * copy.yrepeat * pixels_per_repeat};
    const double scale = row_scale(seen.y);
    const double left = column_of(seen) - ((picture.width >> 1) + picture.offset.x) * texel.x;
    const double right = left + picture.width * texel.x;
    const double above_base = copy.cstat & kSpriteCentred ? picture.height / 2.0 : picture.height;
    double top = row_of(copy.z, scale) - (above_base + picture.offset.y) * texel.y;
    double bottom = top + picture.height * texel.y;

    const Gradient nearness = {0, 0, polyview.gviewxrange / seen.y};
    const Gradient u = gradient_across(left - kMargin, 0, right + kMargin, picture.width) * nearness.at_origin;
    const Gradient v = gradient_down(top - kMargin, 0, bottom + kMargin, picture.height) * nearness.at_origin;
    const Mapping mapping = {nearness, flipped_if(copy.cstat & kSpriteFlipX, u, nearness, picture.width),
                             flipped_if(copy.cstat & kSpriteFlipY, v, nearness, picture.height)};

    const sectorrec& home = sector[copy.sectnum];
    if (!(home.ceilingstat & (kPlaneParallax | kPlaneSloped))) top = std::max(top, row_of(home.ceilingz, scale));
    if (!(home.floorstat & (kPlaneParallax | kPlaneSloped))) bottom = std::min(bottom, row_of(home.floorz, scale));
    drawpoly({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, {picture.material, mapping});
    return true;
}

// Leaves the sprite's z at its lower edge.
bool draw_wall_sprite(spriterec& copy, const Picture& picture) {
    const Point2 offset = flipped_offset(copy, picture);
    const Vec2 texel = -facing_of(copy).turned_right() * (copy.xrepeat / kRepeatsPerUnit);
    const Vec2 start = offset_of(copy.xy()) - texel * ((picture.width >> 1) + offset.x);
    const std::optional<Upright> seen = project_upright(start, start + texel * picture.width);
    if (!seen) return false;

    const int texel_height = copy.yrepeat * kHeightPerRepeat;
    copy.z -= offset.y * texel_height;
    if (copy.cstat & kSpriteCentred) copy.z += (picture.height + 1) / 2 * texel_height;
    int32_t top = copy.z - picture.height * texel_height, bottom = copy.z;
    const bool from_behind = seen->end.x < seen->start.x;
    if (from_behind && (copy.cstat & kSpriteOneSided)) return false;

    const Gradient nearness = seen->nearness();
    const Gradient u = seen->progress() * picture.width, v = seen->drop_below(top) * (1.0 / texel_height);
    const Mapping mapping = {nearness, flipped_if(copy.cstat & kSpriteFlipX, u, nearness, picture.width),
                             flipped_if(copy.cstat & kSpriteFlipY, v, nearness, picture.height)};

    const sectorrec& home = sector[copy.sectnum];
    if (!(home.ceilingstat & kPlaneParallax)) top = std::max(top, home.ceilingz);
    if (!(home.floorstat & kPlaneParallax)) bottom = std::min(bottom, home.floorz);
    const Upright front = from_behind ? Upright{seen->end, seen->start} : *seen;
    const ScreenLine upper = front.line_at(top, top), lower = front.line_at(bottom, bottom);
    drawpoly({upper.left, upper.right, lower.right, lower.left}, {picture.material, mapping});
    return true;
}

bool draw_floor_sprite(const spriterec& copy, const Picture& picture) {
    const bool overhead = copy.z < globalposz;
    if ((copy.cstat & kSpriteOneSided) && overhead != ((copy.cstat & kSpriteFlipY) != 0)) return false;

    // The picture's top edge lies ahead of the sprite. Halving rounds down, so an odd side loses a texel.
    const Point2 offset = flipped_offset(copy, picture), half = {picture.width >> 1, picture.height >> 1};
    const Vec2 across = facing_of(copy).turned_right(), back = -facing_of(copy);
    const Vec2 column = across * (copy.xrepeat / kRepeatsPerUnit), row = back * (copy.yrepeat / kRepeatsPerUnit);
    const Vec2 origin = offset_of(copy.xy()) - column * (half.x + offset.x) - row * (half.y + offset.y);
    const Vec2 width = column * (2 * half.x), height = row * (2 * half.y);

    Convex<Vec2> seen = {to_view(origin), to_view(origin + width), to_view(origin + width + height),
                         to_view(origin + height)};
    if (overhead) std::reverse(seen.begin(), seen.end());
    Convex<Vec2> corners;
    for (const Vec2 corner : clipped(seen, [](Vec2 point) { return point.y - kNearDepth; }))
        corners.push_back({column_of(corner), row_of(copy.z, row_scale(corner.y))});
    if (corners.size() < 3) return false;

    const Gradient nearness = level_nearness(copy.z);
    const auto coordinate = [&](Vec2 direction, int repeat) {
        return (reach_along(direction) - nearness * dot(origin, direction)) * (kRepeatsPerUnit / repeat);
    };
    const Gradient u = flipped_if(copy.cstat & kSpriteFlipX, coordinate(across, copy.xrepeat), nearness, picture.width);
    drawpoly(corners, {picture.material, {nearness, u, coordinate(back, copy.yrepeat)}});
    return true;
}

bool draw_flat(spriterec& copy) {
    switch (copy.kind()) {
        case kSpriteFace: return draw_face_sprite(copy, picture_of(copy));
        case kSpriteWall: return draw_wall_sprite(copy, picture_of(copy));
        case kSpriteFloor: return draw_floor_sprite(copy, picture_of(copy));
        default: return true;  // a voxel without a model shows only on the overhead map
    }
}

// A model stands in for the sprite's own tile, whichever frame of its animation that tile has reached.
bool draw_as_model(spriterec copy) {
    copy.picnum = static_cast<int16_t>(tile_or_default(copy.picnum));
    if (rendmode != kRenderOpenGl || (spriteext[copy.owner].flags & kSpriteExtNoModel)) return false;
    if (usemodels && tile2model[copy.picnum].bound()) return mddraw(copy, 0);

    const bool is_voxel = copy.kind() == kSpriteVoxel;
    if (!is_voxel && !usevoxels) return false;
    voxmodel* const model = voxel_model(is_voxel ? copy.picnum : tiletovox[copy.picnum]);
    return model && voxdraw(*model, copy, 0);
}

}  // namespace

void polyrend_drawsprite(int index) {
    spriterec& entry = *tspriteptr[index];
    if (entry.owner < 0 || entry.picnum < 0) return;
    set_sector_fog(sector[entry.sectnum]);
    const bool shown = draw_as_model(entry) || draw_flat(entry);
    if (shown && automapping == 1) show2dsprite.set(entry.owner);
}
