// Distances, directions and sizes, as the game's rules measure them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/art/tiles.h"
#include "engine/world/records.h"
#include "game/player/korplayer.h"

// Records and maps may name any tile. One that does not exist has no frames.
inline int tile_frames(int tile) {
    return is_valid_tile(tile) ? picanm[tile].frames() : 0;
}

// The z units from a sprite's z up to the middle of its picture.
inline int32_t centre_height(const spriterec& body) {
    return (body.cstat & kSpriteCentred) != 0 ? 0 : tile_height(body.picnum) * body.yrepeat * 2;
}

// Every range in the game is a diamond, not a circle.
inline int32_t range_between(Point2 a, Point2 b) {
    return static_cast<int32_t>(std::min<uint32_t>(manhattan_distance(a, b), INT32_MAX));
}

inline int64_t height_difference(int32_t a, int32_t b) {
    return std::abs(int64_t{a} - b);
}

inline int angle_toward(Point2 from, Point2 to) {
    return getangle(to.x - from.x, to.y - from.y);
}

// The vector of length 16384 >> shift along an angle.
inline Point2 along(int angle, int shift = 0) {
    return {cosine(angle) >> shift, sine(angle) >> shift};
}

inline Point3 at_height(Point2 point, int32_t z) {
    return {point.x, point.y, z};
}

// How near a sprite must be for a player to get at it.
struct Reach {
    int32_t distance;
    int32_t height;  // in steps of 256 z units
};

inline bool within_reach(int player, const spriterec& body, Reach reach) {
    return range_between(eye_of(player).xy(), body.xy()) <= reach.distance &&
           std::abs((posz[player] >> 8) + (tile_height(body.picnum) >> 1) - (body.z >> 8)) <= reach.height;
}

// Whether a tile is in a list of tiles, or a status in a list of statuses.
template <class List>
bool is_one_of(int value, const List& list) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
