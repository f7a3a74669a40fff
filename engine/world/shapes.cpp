// Boxes and rays against segments, and the outlines of sprites.
#include "engine/world/shapes.h"

#include "engine/art/tiles.h"
#include "engine/base/fixed_point.h"
#include "engine/world/clipping.h"

namespace world {
namespace {

// The size of a sprite's picture, and the point of it that lies at the sprite's position, in texels.
struct Picture {
    Point2 size, anchor;
};

// The tile's offset and the sprite's own are added before flipping, so a flip mirrors the anchor
// about the middle of the picture: 33 texels wide with an offset of 3 gives 19, or 13 when
// flipped.
Picture picture_of(const spriterec& thing) {
    const int tile = tile_or_default(thing.picnum);
    const Point2 size = {tilesizx[tile], tilesizy[tile]};
    Point2 offset = {picanm[tile].xoffset() + thing.xoffset, picanm[tile].yoffset() + thing.yoffset};
    if (thing.cstat & kSpriteFlipX) offset.x = -offset.x;
    if (thing.cstat & kSpriteFlipY) offset.y = -offset.y;
    return {size, Point2{size.x >> 1, size.y >> 1} + offset};
}

}  // namespace

bool Box::reaches(const Segment& segment) const {
    const auto [from, to] = segment;
    if (std::max(from.x, to.x) < min.x || std::min(from.x, to.x) > max.x) return false;
    if (std::max(from.y, to.y) < min.y || std::min(from.y, to.y) > max.y) return false;
    const Point2 along = segment.direction();
    // The corner that lies farthest toward the back of the line. If even this one is not behind,
    // no part of the box is. A segment without length has nothing behind it and is not reached.
    const Point2 rearmost_corner = {along.y > 0 ? max.x : min.x, along.x > 0 ? min.y : max.y};
    return segment.has_behind(rearmost_corner);
}

std::optional<Point3> rintersect(const Ray& ray, const Segment& segment) {
    const auto [start, direction] = ray;
    const Point2 span = segment.from - segment.to, offset = segment.from - start.xy();

    // Two fractions over one denominator: how far along the ray, and how far along the segment.
    const int32_t whole = cross(direction.xy(), span);
    const int32_t on_ray = cross(offset, span);
    const int32_t on_segment = cross(direction.xy(), offset);
    // Comparing against the sign of `whole` avoids a division. Parallel lines give a `whole` of 0,
    // which no on_segment can satisfy, so the division below never sees 0. Leaving out the second
    // end keeps a ray through a shared corner from meeting both walls.
    const bool meets = whole >= 0 ? on_ray >= 0 && on_segment >= 0 && on_segment < whole
                                  : on_ray <= 0 && on_segment <= 0 && on_segment > whole;
    if (!meets) return std::nullopt;
    // An on_ray of 100 over a whole of 400 becomes 16384, a quarter of the direction. The fraction
    // may exceed 1.
    return advanced(ray, divshl(on_ray, whole, 16), 16);
}

// The sprite's own yoffset is left out: it moves the picture but not the body.
VerticalExtent upright_extent(const spriterec& thing) {
    const int tile = tile_or_default(thing.picnum);
    const int32_t texel_height = thing.yrepeat * 4;
    const int32_t height = tilesizy[tile] * texel_height;
    int32_t bottom = thing.z - picanm[tile].yoffset() * texel_height;
    // z grows downward. A tile 32 texels high with a yrepeat of 64 is 8192 tall; centred at z 0
    // and without a tile offset it spans -4096 to 4096.
    if (thing.cstat & kSpriteCentred) bottom += height / 2;
    return {bottom - height, bottom};
}

int32_t scaled_width(const spriterec& thing) {
    return tilesizx[tile_or_default(thing.picnum)] * thing.xrepeat;
}

Segment wall_sprite_segment(const spriterec& thing) {
    const Picture picture = picture_of(thing);
    // The step from one texel to the next runs along (sin, -cos), a quarter turn from where the
    // sprite points, which puts the segment's front on that side.
    const Point2 texel = {sine(thing.ang) * thing.xrepeat, sine(thing.ang - kQuarterTurn) * thing.xrepeat};  // 16.16
    // Stepping back by the anchor's texels puts the anchor on the sprite's position.
    const Point2 from = thing.xy() - scaled(texel, picture.anchor.x, 16);
    return {from, from + scaled(texel, picture.size.x, 16)};
}

Quad floor_sprite_corners(const spriterec& thing) {
    const Picture picture = picture_of(thing);
    const int32_t cos = cosine(thing.ang), sin = sine(thing.ang);
    const Point2 anchor = {picture.anchor.x * thing.xrepeat, picture.anchor.y * thing.yrepeat};
    const Point2 size = {picture.size.x * thing.xrepeat, picture.size.y * thing.yrepeat};

    // The picture's x axis runs along (-sin, cos) and its y axis along (-cos, -sin). This is the
    // position less the anchor measured along both.
    const Point2 first =
        thing.xy() + Point2{dmulshr(sin, anchor.x, cos, anchor.y, 16), dmulshr(sin, anchor.y, -cos, anchor.x, 16)};
    // The minus is applied after the shift, which rounds down. Negating first could move a corner
    // by one unit: 1.5 gives -1 this way and -2 the other.
    const Point2 across = {-mulshr(sin, size.x, 16), mulshr(cos, size.x, 16)};
    const Point2 down = -scaled({cos, sin}, size.y, 16);
    return {first, first + across, first + across + down, first + down};
}

Quad floor_sprite_margins(const spriterec& thing, int32_t distance) {
    // The vector is `distance` long at an eighth of a turn to the sides, so a distance of 100
    // moves each edge out by about 71. The order matches floor_sprite_corners.
    const Point2 first = scaled({sine(thing.ang + kEighthTurn), sine(thing.ang - kEighthTurn)}, distance, kSineShift);
    return {first, turned_clockwise(first), -first, -turned_clockwise(first)};
}

bool floor_sprite_faces_away(const spriterec& thing, int32_t z) {
    const bool faces_up = !(thing.cstat & kSpriteFlipY);
    // A larger z is lower, so an unflipped sprite turns its back on what is below it. At its own
    // height only a flipped one counts as facing away.
    return (thing.cstat & kSpriteOneSided) && (z > thing.z) == faces_up;
}

// Counts the edges that cross the level line to the point's right.
bool quad_contains(const Quad& corners, Point2 point) {
    bool odd = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point2 a = corners[i] - point, b = corners[(i + 1) % corners.size()] - point;
        if ((a.y ^ b.y) >= 0) continue;
        // The inner comparison gives the sign of the crossing's x, and a.y < b.y corrects it for
        // the edge's direction. From (-2, -5) to (10, 5) the edge crosses at x = 4 and flips the
        // result.
        odd ^= (a.x ^ b.x) < 0 ? (a.x * b.y < b.x * a.y) != (a.y < b.y) : a.x >= 0;
    }
    return odd;
}

}  // namespace world

int clipinsideboxline(Point2 centre, Point2 from, Point2 to, int32_t walldist) {
    // In the box's own coordinates it covers 0 up to, but not including, `side`.
    const int32_t side = 2 * walldist;
    const Point2 middle = {walldist, walldist};
    const world::Segment line = {from + middle - centre, to + middle - centre};
    if (std::max(line.from.x, line.to.x) < 0 || std::min(line.from.x, line.to.x) >= side) return 0;
    if (std::max(line.from.y, line.to.y) < 0 || std::min(line.from.y, line.to.y) >= side) return 0;

    const Point2 along = line.direction();
    const Point2 rearmost_corner = {along.y > 0 ? side : 0, along.x > 0 ? 0 : side};
    // A centre exactly on the line counts as in front. The box touches only if its rearmost corner
    // has passed behind.
    if (!line.has_behind(middle)) return line.has_behind(rearmost_corner) ? kBoxInFront : 0;
    const Point2 foremost_corner = Point2{side, side} - rearmost_corner;
    // With the centre behind, the box still touches unless its foremost corner is behind as well.
    return line.has_behind(foremost_corner) ? 0 : kBoxBehind;
}

int clipinsidebox(int32_t x, int32_t y, int wallnum, int32_t walldist) {
    return clipinsideboxline({x, y}, wall[wallnum].xy(), wall_end(wall[wallnum]), walldist);
}
