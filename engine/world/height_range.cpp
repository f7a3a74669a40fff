// getzrange: the ceiling and the floor that count for something with a radius, sprites included.
#include <limits>

#include "engine/platform/system.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"

using namespace world;

namespace {

constexpr int32_t kSpriteReach = 1024;  // a sprite in a sector this much farther off may still extend to the point
constexpr int32_t kLeastRoom = 768;     // z units that a neighbour must leave above and below the point

// z grows downward, so a lower ceiling has the larger z: -6000 replaces -8000. An equal height
// keeps the earlier hit code.
void lower_ceiling(ZRange& range, int32_t z, int32_t hit_code) {
    if (z <= range.ceilz) return;
    range.ceilz = z;
    range.ceilhit = hit_code;
}

void raise_floor(ZRange& range, int32_t z, int32_t hit_code) {
    if (z >= range.florz) return;
    range.florz = z;
    range.florhit = hit_code;
}

// Goes by the unsloped heights, even for a sloped sector.
bool has_room_at(const sectorrec& room, int32_t z) {
    // A parallaxed plane counts as endlessly far. Otherwise, with the ceiling at -8192 and the
    // floor at 0, z must lie strictly between -7424 and -768.
    if (editstatus != 0) return true;
    return ((room.ceilingstat & kPlaneParallax) || z > room.ceilingz + kLeastRoom) &&
           ((room.floorstat & kPlaneParallax) || z < room.floorz - kLeastRoom);
}

// Uses two boxes: the wide one decides which sectors join the walk, and so whose sprites are
// looked at later; the narrow one decides whose heights count. For walldist 128 their half-sides
// are 1153 and 129.
void narrow_by_neighbours(ZRange& range, Point3 point, int32_t walldist, uint32_t cliptype, SectorWalk& sectors) {
    const Box touched = Box::around(point.xy(), walldist + 1);
    const Box searched = Box::around(point.xy(), walldist + 1 + kSpriteReach);
    for (const int s : sectors) {
        for (const int w : walls_of(s)) {
            if (wall_is_solid(wall[w], cliptype)) continue;
            const Segment portal = segment_of(wall[w]);
            const int neighbour = wall[w].nextsector;
            if (!searched.reaches(portal) || portal.has_behind(point.xy())) continue;
            // A neighbour without room is left out entirely, its sprites and whatever lies beyond
            // this portal included.
            if (!has_room_at(sector[neighbour], point.z)) continue;

            // Must come before the narrow test, or sprites that reach over from a sector slightly
            // farther off would be missed.
            sectors.add(neighbour);
            if (!touched.reaches(portal)) continue;
            // Measured at the point itself, which lies outside the neighbour, so a slope is
            // carried on past the portal.
            const Heights heights = getzsofslope(neighbour, point.x, point.y);
            lower_ceiling(range, heights.ceiling, kHitSector + neighbour);
            raise_floor(range, heights.floor, kHitSector + neighbour);
        }
    }
}

// Whether the sprite, seen from above, comes within `walldist` of the point.
bool lies_around(const spriterec& thing, Point3 point, int32_t walldist) {
    switch (thing.kind()) {
        case kSpriteFace: return Box::around({}, walldist + thing.clipdist * 4 + 1).contains(thing.xy() - point.xy());
        case kSpriteWall: {
            const Segment face = wall_sprite_segment(thing);
            return clipinsideboxline(point.xy(), face.from, face.to, walldist + 1) != 0;
        }
        case kSpriteFloor: {
            if (floor_sprite_faces_away(thing, point.z)) return false;
            Quad corners = floor_sprite_corners(thing);
            // Four units wider than the margin that add_floor_sprite uses, so a point held just
            // outside the sprite's clip lines still counts as over it.
            const Quad margins = floor_sprite_margins(thing, walldist + 4);
            for (size_t i = 0; i < corners.size(); ++i) corners[i] = corners[i] + margins[i];
            return quad_contains(corners, point.xy());
        }
        default: return false;
    }
}

void narrow_by_sprites(ZRange& range, Point3 point, int32_t walldist, uint32_t cliptype, int sectnum) {
    for (const int s : sprites_in_sector(sectnum)) {
        const spriterec& thing = sprite[s];
        if (!sprite_is_solid(thing, cliptype) || !lies_around(thing, point, walldist)) continue;
        const VerticalExtent extent =
            thing.kind() == kSpriteFloor ? VerticalExtent{thing.z, thing.z} : upright_extent(thing);
        // A point within the sprite's height changes neither limit. For top -6000 and bottom
        // -2000, z -8000 gets a floor at -6000, z 0 a ceiling at -2000, and z -4000 nothing.
        if (point.z > extent.bottom) lower_ceiling(range, extent.bottom, kHitSprite + s);
        if (point.z < extent.top) raise_floor(range, extent.top, kHitSprite + s);
    }
}

}  // namespace

ZRange getzrange(int32_t x, int32_t y, int32_t z, int sectnum, int32_t walldist, uint32_t cliptype) {
    using Limits = std::numeric_limits<int32_t>;
    if (!is_sector_index(sectnum)) return {Limits::min(), -1, Limits::max(), -1};

    const Heights own = getzsofslope(sectnum, x, y);
    // Starting from the sector's own planes means that neighbours and sprites can only narrow the
    // range, and that ties stay with the sector.
    ZRange range = {own.ceiling, kHitSector + sectnum, own.floor, kHitSector + sectnum};
    SectorWalk sectors(sectnum);
    // This pass has to finish first: it fills `sectors`, which the sprite pass then goes through.
    narrow_by_neighbours(range, {x, y, z}, walldist, cliptype, sectors);
    for (const int s : sectors) narrow_by_sprites(range, {x, y, z}, walldist, cliptype, s);
    return range;
}
