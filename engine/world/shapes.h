// The plane geometry that the clipping and sight queries share, and the shapes that sprites have for them.
// Outside this folder the editor uses them to draw what collides, and the game to find room for a squeezed player.
//
// Tests that look alike are written differently on purpose: their products wrap, and each wraps in its own place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/fixed_point.h"
#include "engine/world/records.h"

namespace world {

// A vector times a fraction with `shift` bits, rounded down.
inline Point2 scaled(Point2 vector, int32_t fraction, int shift) {
    return {mulshr(vector.x, fraction, shift), mulshr(vector.y, fraction, shift)};
}

// A vector times numerator / denominator, rounded toward zero.
inline Point2 scaled_by_ratio(Point2 vector, int32_t numerator, int32_t denominator) {
    return {muldiv(vector.x, numerator, denominator), muldiv(vector.y, numerator, denominator)};
}

inline Point2 turned_clockwise(Point2 vector) {
    return {-vector.y, vector.x};
}

// Its front is the side toward which its direction turns clockwise.
struct Segment {
    Point2 from, to;

    Point2 direction() const { return to - from; }
    Segment reversed() const { return {to, from}; }

    // Both are false for a point on the line.
    bool has_in_front(Point2 point) const {
        return direction().x * (point.y - from.y) > (point.x - from.x) * direction().y;
    }
    bool has_behind(Point2 point) const {
        return direction().x * (point.y - from.y) < (point.x - from.x) * direction().y;
    }

    // has_behind, judged by the order in which the two ends appear from the point.
    bool shows_back_to(Point2 point) const {
        return (from.x - point.x) * (to.y - point.y) < (to.x - point.x) * (from.y - point.y);
    }
};

inline Segment segment_of(const wallrec& edge) {
    return {edge.xy(), wall_end(edge)};
}

// A square around a query, edges included.
struct Box {
    Point2 min, max;

    static Box around(Point2 centre, int32_t radius) {
        return {centre - Point2{radius, radius}, centre + Point2{radius, radius}};
    }

    bool contains(Point2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // False when the segment is wholly beyond one side, or the box is wholly in front of its line.
    bool reaches(const Segment& segment) const;
};

struct Ray {
    Point3 start, direction;
};

// The point that lies a fraction, with `shift` bits, of the direction from the start.
inline Point3 advanced(const Ray& ray, int32_t fraction, int shift) {
    const Point2 place = ray.start.xy() + scaled(ray.direction.xy(), fraction, shift);
    return {place.x, place.y, ray.start.z + mulshr(ray.direction.z, fraction, shift)};
}

// Where a ray, which has no far end, meets an upright wall over the segment (its first end included, its second not).
std::optional<Point3> rintersect(const Ray& ray, const Segment& segment);

// The two halves of a clip type.
inline bool wall_is_solid(const wallrec& edge, uint32_t cliptype) {
    return edge.nextsector < 0 || (static_cast<uint16_t>(edge.cstat) & cliptype) != 0;
}
inline bool sprite_is_solid(const spriterec& thing, uint32_t cliptype) {
    return (thing.cstat & (cliptype >> 16)) != 0;
}

// Whether a query can start there. A freed sprite's sectnum is one past the array.
inline bool is_sector_index(int sectnum) {
    return sectnum >= 0 && sectnum < kMaxSectors;
}

// The sectors that one query has come upon, each once, in the order found. A loop over it also visits those that are
// added on the way. When it is full the query goes on with what it has.
class SectorWalk {
public:
    struct Iterator {
        const int16_t* place;
        int operator*() const { return *place; }
        void operator++() { ++place; }
        bool operator!=(const SectorWalk* walk) const { return place != walk->last(); }
    };

    explicit SectorWalk(int start) { add(start); }

    bool contains(int sectnum) const { return std::find(sectors_.data(), last(), sectnum) != last(); }
    void add(int sectnum) {
        if (count_ < sectors_.size() && !contains(sectnum)) sectors_[count_++] = static_cast<int16_t>(sectnum);
    }

    Iterator begin() const { return {sectors_.data()}; }
    const SectorWalk* end() const { return this; }

private:
    const int16_t* last() const { return sectors_.data() + count_; }

    std::array<int16_t, 1024> sectors_;
    size_t count_ = 0;
};

// ---- Sprites

struct VerticalExtent {
    int32_t top, bottom;
};

// Of a face or wall sprite.
VerticalExtent upright_extent(const spriterec& thing);

// The picture's width in quarter units.
int32_t scaled_width(const spriterec& thing);

// A wall sprite seen from above. Its front is the side that its angle points to.
Segment wall_sprite_segment(const spriterec& thing);

// The corners of a floor sprite, clockwise.
using Quad = std::array<Point2, 4>;
Quad floor_sprite_corners(const spriterec& thing);

// How far each of those corners moves, along its diagonal, when the sprite grows by `distance`.
Quad floor_sprite_margins(const spriterec& thing, int32_t distance);

// Whether a floor sprite is one-sided and turns its back on that height.
bool floor_sprite_faces_away(const spriterec& thing, int32_t z);

bool quad_contains(const Quad& corners, Point2 point);

}  // namespace world
