// Moving through the world: sliding along walls and sprites, pushing out of walls, and finding what is overhead and
// underfoot. The arithmetic is 32-bit and wraps; how every level plays depends on its exact results.
#pragma once

#include <cstdint>

#include "engine/world/records.h"

// A clip type says what is solid: its low half is tested against a wall's cstat, its high half against a sprite's.
// A wall with nothing behind it is always solid.
constexpr uint32_t clip_type(uint16_t wall_bits, uint16_t sprite_bits) {
    return wall_bits | uint32_t{sprite_bits} << 16;
}
inline constexpr uint32_t kClipMovement = clip_type(kWallBlocking, kSpriteBlocking);
inline constexpr uint32_t kClipShots = clip_type(kWallHitscan, kSpriteHitscan);
inline constexpr uint32_t kClipWallsOnly = clip_type(kWallBlocking, 0);

// A hit code is one of these kinds plus an index, or 0 for nothing. clipmove's codes are sign-extended from 16 bits and
// so negative: always take a code apart with hit_kind and hit_index.
inline constexpr int32_t kHitSector = 0x4000;
inline constexpr int32_t kHitWall = 0x8000;
inline constexpr int32_t kHitSprite = 0xC000;
constexpr int32_t hit_kind(int32_t code) {
    return code & 0xC000;
}
constexpr int hit_index(int32_t code) {
    return code & 0x3FFF;
}

// The room that a mover needs around its position.
struct Clearance {
    int32_t walldist;  // half the side of its square
    int32_t ceildist;  // z units above
    int32_t flordist;  // z units below: a floor nearer than this is too high to step on
};

inline constexpr int kMoveShift = 14;  // clipmove takes its movement in 1/16384 units

extern int32_t clipmoveboxtracenum;  // how many lines one clipmove may slide along

// Moves a point by (xvect, yvect), sliding along whatever is in the way, and updates its sector (-1 when it ends up
// outside the map). Returns the hit code of the first thing met. A point with a negative sector does not move.
int32_t clipmove(int32_t& x, int32_t& y, int32_t z, int16_t& sectnum, int32_t xvect, int32_t yvect, Clearance clearance,
                 uint32_t cliptype);

// Pushes a point out of the walls that it overlaps, in steps of 8, until it is at least walldist - 4 from each.
// 0 when it is free; -1 when it is squeezed or outside the map.
int pushmove(int32_t& x, int32_t& y, int32_t z, int16_t& sectnum, Clearance clearance, uint32_t cliptype);

struct ZRange {
    int32_t ceilz, ceilhit;  // the lowest thing overhead, and its hit code
    int32_t florz, florhit;  // the highest thing underfoot, and its hit code
};

// Looks at the sectors and sprites within `walldist` of a point. A negative sector gives an endless range with both
// codes -1.
ZRange getzrange(int32_t x, int32_t y, int32_t z, int sectnum, int32_t walldist, uint32_t cliptype);

// Whether a line passes through the square of half-side `walldist` around a point: 0 when it does not, else which side
// of the line the point is on.
inline constexpr int kBoxInFront = 1;
inline constexpr int kBoxBehind = 2;
int clipinsideboxline(Point2 centre, Point2 from, Point2 to, int32_t walldist);
int clipinsidebox(int32_t x, int32_t y, int wallnum, int32_t walldist);

namespace world {

// Whether the step up, or the lowered ceiling, at a point of a portal out of `sectnum` stops something at that height,
// as clipmove and pushmove judge it.
bool portal_blocks_by_height(int sectnum, int neighbour, Point3 crossing, Clearance clearance);

}  // namespace world
