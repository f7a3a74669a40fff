// Following straight lines from sector to sector: shots, lines of sight, and the reach of a hand.
#include "engine/world/sight.h"

#include <limits>
#include <optional>

#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"

using namespace world;

// A shot starts with these as its nearest hit, so things farther away in plan are not recorded. If
// nothing is met, hit.x and hit.y keep them and the three indices stay -1.
int32_t hitscangoalx = (1 << 29) - 1, hitscangoaly = (1 << 29) - 1;
// When nonzero, shots test sprites whatever the clip type says.
int32_t hitallsprites = 0;

namespace {

// With 30 bits a signed 32-bit fraction stays below 2, so a plane can be met up to twice the
// direction's length away. The checks on `gap` keep to this: for a climb of 1000, a gap of 1999
// passes and 2000 does not.
constexpr int kPlaneFractionBits = 30;
// Used only for fractions already known to lie from 0 up to, but not including, 1.
constexpr int kWallFractionBits = 24;

bool is_open_space(int sectnum, Point3 point) {
    const Heights heights = getzsofslope(sectnum, point.x, point.y);
    // A point exactly on a plane is not open, so a line that grazes the edge of a step is stopped
    // there.
    return heights.ceiling < point.z && point.z < heights.floor;
}

// ---- Where a ray meets one thing

std::optional<Point3> meet_level_plane(const Ray& ray, Plane plane, int32_t z) {
    const int32_t climb = ray.direction.z, gap = z - ray.start.z;
    // z grows downward: a ceiling is met only by a rising ray that starts at or below it, and a
    // floor only by a falling one that starts at or above it.
    const bool approaches = plane == Plane::Ceiling ? climb < 0 && ray.start.z >= z : climb > 0 && ray.start.z <= z;
    if (!approaches || magnitude(gap) >> 1 >= magnitude(climb)) return std::nullopt;  // the fraction must stay below 2
    Point3 point = advanced(ray, divshl(gap, climb, kPlaneFractionBits), kPlaneFractionBits);
    // The rounded fraction can leave z slightly off the plane, so the exact height is put back.
    point.z = z;
    return point;
}

// `slope` is the hinge's direction, with a length of 32768 times the heinum.
std::optional<Point3> meet_sloped_plane(const Ray& ray, Point3 hinge, Point2 slope) {
    // Gives the plane's rise over a vector in 256ths of a z unit, which is why the z values below
    // are shifted by 8. A heinum of 100 over 512 units away from the hinge gives 51200, which is
    // 200 z units.
    const auto rise_over = [&](Point2 vector) { return dmulshr(slope.x, vector.y, -slope.y, vector.x, 15); };
    // How fast the ray moves relative to the tilted plane. `gap` is the plane's height at the
    // ray's start less the ray's own z, in the same units.
    const int32_t climb = (ray.direction.z << 8) - rise_over(ray.direction.xy());
    const int32_t gap = ((hinge.z - ray.start.z) << 8) + rise_over(ray.start.xy() - hinge.xy());
    // Opposite signs mean that the plane is behind the ray. A climb of 0, for a ray parallel to
    // the plane, fails the second test whatever the gap, so the division never sees 0.
    if ((gap ^ climb) < 0 || magnitude(gap) >> 1 >= magnitude(climb)) return std::nullopt;
    return advanced(ray, divshl(gap, climb, kPlaneFractionBits), kPlaneFractionBits);
}

std::optional<Point3> meet_plane(const Ray& ray, const sectorrec& room, Plane plane) {
    const bool ceiling = plane == Plane::Ceiling;
    const int32_t z = ceiling ? room.ceilingz : room.floorz;
    if (!((ceiling ? room.ceilingstat : room.floorstat) & kPlaneSloped)) return meet_level_plane(ray, plane, z);

    const wallrec& hinge = wall[room.wallptr];
    const Point2 along = wall_vector(hinge);
    const int32_t length = ksqrt(length_squared(along));
    // A hinge without length cannot give a direction to tilt in and would be a zero divisor. The
    // plane counts as level, as it does in HingeDistance.
    if (length == 0) return meet_level_plane(ray, plane, z);
    // A heinum of 100 and a length of 1024 give 3200, and 1024 * 3200 is 100 * 32768, the length
    // that meet_sloped_plane expects.
    const int32_t scale = divshl(ceiling ? room.ceilingheinum : room.floorheinum, length, 15);
    return meet_sloped_plane(ray, {hinge.x, hinge.y, z}, {along.x * scale, along.y * scale});
}

// Where the ray passes closest to the sprite's axis, if that is within about a third of its picture's width.
std::optional<Point3> meet_face_sprite(const Ray& ray, const spriterec& thing) {
    const Point2 heading = ray.direction.xy(), offset = thing.xy() - ray.start.xy();
    const int32_t ahead = dot(heading, offset), whole = dot(heading, heading);
    // The closest approach lies at ahead / whole of the heading. A sprite behind or level with the
    // start is not met, nor is any by a vertical ray, whose heading is 0.
    if (ahead <= 0 || whole == 0) return std::nullopt;

    const int32_t z = ray.start.z + muldiv(ray.direction.z, ahead, whole);
    const VerticalExtent extent = upright_extent(thing);
    if (z < extent.top || z > extent.bottom) return std::nullopt;

    // This vector points along the heading, but its length equals the ray's distance from the
    // axis, and only the length is used.
    const Point2 miss = scaled_by_ratio(heading, cross(heading, offset), whole);
    const auto width = static_cast<uint32_t>(scaled_width(thing));
    // The width is in quarter units, so its square over 128 is an eighth of the true width
    // squared. A width of 4096 stands for 1024 units and allows a miss of up to 362. The unsigned
    // type leaves room for squares beyond 31 bits.
    if (length_squared(miss) > (width * width) >> 7) return std::nullopt;

    const Point2 place = ray.start.xy() + scaled_by_ratio(heading, ahead, whole);
    return Point3{place.x, place.y, z};
}

std::optional<Point3> meet_wall_sprite(const Ray& ray, const spriterec& thing) {
    const Segment face = wall_sprite_segment(thing);
    // Only one-sided sprites are skipped from behind; the others are hit from both sides.
    if ((thing.cstat & kSpriteOneSided) && face.shows_back_to(ray.start.xy())) return std::nullopt;
    const std::optional<Point3> point = rintersect(ray, face);
    const VerticalExtent extent = upright_extent(thing);
    // The top and bottom edges themselves do not count here, unlike for a face sprite.
    return point && extent.top < point->z && point->z < extent.bottom ? point : std::nullopt;
}

std::optional<Point3> meet_floor_sprite(const Ray& ray, const spriterec& thing) {
    const int32_t climb = ray.direction.z, gap = thing.z - ray.start.z;
    // A level ray never meets the picture, and opposite signs mean that the ray moves away from
    // it. Passing the first test also makes `climb` fit to divide by.
    if (climb == 0 || (gap ^ climb) < 0 || floor_sprite_faces_away(thing, ray.start.z)) return std::nullopt;
    const Point2 place = ray.start.xy() + scaled_by_ratio(ray.direction.xy(), gap, climb);
    if (!quad_contains(floor_sprite_corners(thing), place)) return std::nullopt;
    return Point3{place.x, place.y, thing.z};
}

std::optional<Point3> meet_sprite(const Ray& ray, const spriterec& thing) {
    switch (thing.kind()) {
        case kSpriteFace: return meet_face_sprite(ray, thing);
        case kSpriteWall: return meet_wall_sprite(ray, thing);
        case kSpriteFloor: return meet_floor_sprite(ray, thing);
        default: return std::nullopt;
    }
}

// ---- Shots

struct Shot {
    Ray ray;
    uint32_t cliptype;
    // Refers to the caller's record, so its x and y must be set before the first comparison.
    Hit& hit;  // the nearest so far

    // Measured in plan only. Points along one ray keep their order this way, and z plays no part.
    uint32_t distance_to(Point3 point) const { return manhattan_distance(point.xy(), ray.start.xy()); }
    uint32_t distance_to_hit() const { return distance_to({hit.x, hit.y, hit.z}); }
    bool is_nearer(Point3 point) const { return distance_to(point) < distance_to_hit(); }

    void record(Point3 point, int sectnum, int wallnum, int spritenum) {
        hit = {static_cast<int16_t>(sectnum),
               static_cast<int16_t>(wallnum),
               static_cast<int16_t>(spritenum),
               point.x,
               point.y,
               point.z};
    }
};

void shoot_planes(Shot& shot, int sectnum) {
    for (const Plane plane : {Plane::Ceiling, Plane::Floor}) {
        const std::optional<Point3> point = meet_plane(shot.ray, sector[sectnum], plane);
        if (!point || point->x == std::numeric_limits<int32_t>::max()) continue;
        // A plane is met as if it had no edges, so the point must also lie within the sector's
        // outline. Points on neighbouring ground are left to the neighbour.
        if (shot.is_nearer(*point) && inside(point->x, point->y, sectnum) != 0) shot.record(*point, sectnum, -1, -1);
    }
}

void shoot_walls(Shot& shot, int sectnum, SectorWalk& sectors) {
    for (const int w : walls_of(sectnum)) {
        const Segment segment = segment_of(wall[w]);
        // A sector lies in front of its own walls, so one that shows its back cannot be where the
        // ray leaves.
        if (segment.shows_back_to(shot.ray.start.xy())) continue;
        const std::optional<Point3> point = rintersect(shot.ray, segment);
        if (!point || !shot.is_nearer(*point)) continue;
        // The solidity test comes first because it is true for a wall without a neighbour, whose
        // -1 must not reach is_open_space. A portal stops the shot where the point falls on the
        // step above or below the neighbour's opening.
        if (wall_is_solid(wall[w], shot.cliptype) || !is_open_space(wall[w].nextsector, *point)) {
            shot.record(*point, sectnum, w, -1);
        } else {
            // The loop in hitscan visits the neighbour later. That happens only if nothing nearer
            // has been hit so far.
            sectors.add(wall[w].nextsector);
        }
    }
}

void shoot_sprites(Shot& shot, int sectnum) {
    for (const int s : sprites_in_sector(sectnum)) {
        if (!hitallsprites && !sprite_is_solid(sprite[s], shot.cliptype)) continue;
        const std::optional<Point3> point = meet_sprite(shot.ray, sprite[s]);
        // Unlike planes and walls, a sprite wins a tie, so one lying flat against a wall is hit
        // instead of the wall.
        if (point && shot.distance_to(*point) <= shot.distance_to_hit()) shot.record(*point, sectnum, -1, s);
    }
}

// ---- Lines of sight

// Where a line, which ends at start + direction, leaves a sector through one of its walls.
std::optional<Point3> exit_through(const Ray& line, const Segment& edge) {
    const Point2 span = edge.from - edge.to, offset = edge.from - line.start.xy();
    // The factors are in the opposite order from rintersect, so `whole` is positive only when the
    // line passes from the edge's front to its back, out of the sector. For other lines, parallel
    // ones included, the range tests below cannot hold.
    const int32_t whole = cross(span, line.direction.xy());
    const int32_t on_line = cross(span, offset), on_edge = cross(offset, line.direction.xy());
    // Both ranges leave out their far end, so a line that ends exactly on an edge does not cross
    // it.
    if (on_line < 0 || on_line >= whole || on_edge < 0 || on_edge >= whole) return std::nullopt;
    return advanced(line, divshl(on_line, whole, kWallFractionBits), kWallFractionBits);
}

// ---- Reaching for tagged things

std::optional<Point2> crossing_of(const Segment& arm, const Segment& edge) {
    const Point2 span = edge.from - edge.to, offset = edge.from - arm.from;
    const int32_t whole = cross(arm.direction(), span);
    const auto is_part = [=](int32_t part) {
        // `part` over `whole` must lie from 0 up to, but not including, 1, whichever sign they
        // share. A `whole` of 0 fails both forms, which keeps it out of the division.
        return whole >= 0 ? part >= 0 && part < whole : part <= 0 && part > whole;
    };
    const int32_t on_arm = cross(offset, span);
    if (!is_part(on_arm) || !is_part(cross(arm.direction(), offset))) return std::nullopt;
    return arm.from + scaled(arm.direction(), divshl(on_arm, whole, kWallFractionBits), kWallFractionBits);
}

struct Reach {
    // Stays at full length when the arm is shortened, because meet_face_sprite needs only its
    // heading and the arm does the limiting.
    Ray ray;        // level, and as long as the whole range
    Point2 facing;  // its cosine and sine
    int tagsearch;
    Segment arm;  // ends at the nearest find so far
    NearTag found;

    bool is_tagged(const auto& thing) const {
        return ((tagsearch & kSearchLotag) && thing.lotag != 0) || ((tagsearch & kSearchHitag) && thing.hitag != 0);
    }

    void shorten_to(Point2 point) {
        arm.to = point;
        // The arm's length measured along the facing direction. It always belongs to the latest
        // find, which is also the nearest.
        found.distance = dmulshr(arm.direction().x, facing.x, arm.direction().y, facing.y, kSineShift);
    }
};

// A solid wall without tags does not stop the arm.
void reach_walls(Reach& reach, int sectnum, SectorWalk& sectors) {
    for (const int w : walls_of(sectnum)) {
        const Segment edge = segment_of(wall[w]);
        if (edge.shows_back_to(reach.arm.from)) continue;
        const std::optional<Point2> point = crossing_of(reach.arm, edge);
        if (!point) continue;

        const int16_t neighbour = wall[w].nextsector;
        // The index is tested before it is used. One crossing can yield both a tagged sector and a
        // tagged wall, at the same distance.
        const bool tagged_sector = neighbour >= 0 && reach.is_tagged(sector[neighbour]);
        const bool tagged_wall = reach.is_tagged(wall[w]);
        if (tagged_sector) reach.found.sector = neighbour;
        if (tagged_wall) reach.found.wall = static_cast<int16_t>(w);
        if (tagged_sector || tagged_wall) reach.shorten_to(*point);
        // The search goes on past a find, but crossing_of works with the shortened arm, so later
        // sectors can only add things that are nearer.
        if (neighbour >= 0) sectors.add(neighbour);
    }
}

// Every kind of sprite is felt for as if it faced the viewer.
void reach_sprites(Reach& reach, int sectnum) {
    for (const int s : sprites_in_sector(sectnum)) {
        if (!reach.is_tagged(sprite[s])) continue;
        const std::optional<Point3> point = meet_face_sprite(reach.ray, sprite[s]);
        const Segment& arm = reach.arm;
        if (!point || manhattan_distance(point->xy(), arm.from) >= manhattan_distance(arm.to, arm.from)) continue;
        // Finds of other kinds are not cleared, so the result can name a sprite together with a
        // wall or sector farther off. The distance is then the sprite's.
        reach.found.sprite = static_cast<int16_t>(s);
        reach.shorten_to(point->xy());
    }
}

}  // namespace

int hitscan(Point3 start, int sectnum, Point3 direction, uint32_t cliptype, Hit& hit) {
    // Cleared before the index is checked, so a refused call also leaves no old find behind. The
    // return value tells only whether the query could start, not whether it hit.
    hit.sector = hit.wall = hit.sprite = -1;
    if (!is_sector_index(sectnum)) return -1;
    hit.x = hitscangoalx;
    hit.y = hitscangoaly;

    Shot shot = {{start, direction}, cliptype, hit};
    SectorWalk sectors(sectnum);
    for (const int s : sectors) {
        // Planes go first so that a hit on this sector's floor or ceiling keeps shoot_walls from
        // opening portals beyond it. Sprites go last so that they can win ties with both.
        shoot_planes(shot, s);
        shoot_walls(shot, s, sectors);
        shoot_sprites(shot, s);
    }
    return 0;
}

Hit hitscan(Point3 start, int sectnum, Point3 direction, uint32_t cliptype) {
    Hit hit;
    hitscan(start, sectnum, direction, cliptype, hit);
    return hit;
}

bool cansee(Point3 from, int from_sector, Point3 to, int to_sector) {
    // A vertical line crosses no walls, so only the sectors can be compared.
    if (from.xy() == to.xy()) return from_sector == to_sector;
    if (!is_sector_index(from_sector)) return false;

    const Ray line = {from, {to.x - from.x, to.y - from.y, to.z - from.z}};
    SectorWalk sectors(from_sector);
    for (const int s : sectors) {
        for (const int w : walls_of(s)) {
            const std::optional<Point3> point = exit_through(line, segment_of(wall[w]));
            if (!point) continue;
            const int neighbour = wall[w].nextsector;
            // One blocked exit settles the answer. Testing for a missing neighbour here also keeps
            // -1 away from is_open_space below.
            if (neighbour < 0 || (wall[w].cstat & kWallOneWay)) return false;
            // The line has to pass through the opening on both sides of the portal, since either
            // sector may have the lower ceiling or the higher floor.
            if (!is_open_space(s, *point) || !is_open_space(neighbour, *point)) return false;
            sectors.add(neighbour);
        }
    }
    // An unblocked line is not enough: the walk must also have come upon the target's sector.
    return sectors.contains(to_sector);
}

NearTag neartag(Point3 start, int sectnum, int angle, int32_t range, int tagsearch) {
    // A refused query returns a NearTag as it is by default. The range admits either search flag
    // alone or both together.
    if (!is_sector_index(sectnum) || tagsearch < kSearchLotag || tagsearch > (kSearchLotag | kSearchHitag)) return {};

    const Point2 facing = {cosine(angle), sine(angle)};
    const Point2 full = scaled(facing, range, kSineShift);
    Reach reach = {{start, {full.x, full.y, 0}}, facing, tagsearch, {start.xy(), start.xy() + full}, {}};
    SectorWalk sectors(sectnum);
    for (const int s : sectors) {
        // Both calls share one arm, so a sprite here has to be nearer than a tagged wall just
        // found.
        reach_walls(reach, s, sectors);
        reach_sprites(reach, s);
    }
    return reach.found;
}
