// Turning the walls and sprites around a move into clip lines. The order of the lines decides ties in the slide.
#include "engine/world/clip_lines.h"

#include "engine/platform/system.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace world {
namespace {

constexpr int32_t kFreeStep = 256;       // a change of height up to this never blocks
constexpr int32_t kSearchMargin = 1032;  // more than the largest sprite radius, 255 x 4

std::array<ClipLine, 1024> line_store;

// Builds the line list for one move. Each sector contributes its walls and then its solid sprites,
// and a portal that does not block puts its neighbour into the walk the caller is still looping
// over, so the search spreads outward from the starting sector.
class Collector {
public:
    // Holds a reference to the move, which must outlive the collector. The box is centred halfway
    // along the step, yet its radius takes the whole step length, so it reaches well past both
    // ends.
    explicit Collector(const Move& move)
        : move_(move),
          position_(move.start.xy()),
          centre_{(2 * position_.x + move.step.x) >> 1, (2 * position_.y + move.step.y) >> 1},
          radius_(ksqrt(length_squared(move.step)) + move.clearance.walldist + kSearchMargin),
          box_(Box::around(centre_, radius_)) {}

    std::span<const ClipLine> lines() const { return {line_store.data(), count_}; }

    // Edges outside the box, or with the mover behind them, give neither a line nor a neighbour.
    void visit_walls(int sectnum, SectorWalk& sectors) {
        for (const int w : walls_of(sectnum)) {
            const Segment segment = segment_of(wall[w]);
            if (!box_.reaches(segment) || segment.has_behind(position_)) continue;
            if (blocks(sectnum, wall[w])) {
                add_wall(segment, kHitWall + w);
            } else {
                // A wall with nothing behind it counts as solid, so nextsector is a real sector
                // here.
                sectors.add(wall[w].nextsector);
            }
        }
    }

    void visit_sprites(int sectnum) {
        for (const int s : sprites_in_sector(sectnum)) {
            const spriterec& thing = sprite[s];
            if (!sprite_is_solid(thing, move_.cliptype)) continue;
            switch (thing.kind()) {
                case kSpriteFace: add_face_sprite(thing, kHitSprite + s); break;
                case kSpriteWall: add_wall_sprite(thing, kHitSprite + s); break;
                case kSpriteFloor: add_floor_sprite(thing, kHitSprite + s); break;
                default: break;
            }
        }
    }

private:
    // An edge that is open by its flags can still stop the move by height, judged where the path
    // crosses it. The path is level, so the crossing keeps the mover's z; without a crossing, the
    // start stands in.
    bool blocks(int sectnum, const wallrec& edge) const {
        if (wall_is_solid(edge, move_.cliptype)) return true;
        const Ray path = {move_.start, {move_.step.x, move_.step.y, 0}};
        const Point3 crossing = rintersect(path, segment_of(edge)).value_or(move_.start);
        return portal_blocks_by_height(sectnum, edge.nextsector, crossing, move_.clearance);
    }

    // z grows downward. With top -8000, bottom 0, ceildist 1024 and flordist 10240, the sprite
    // matters for z strictly between -18240 and 1024.
    bool overlaps_in_height(VerticalExtent extent) const {
        const int32_t z = move_.start.z;
        return z < extent.bottom + move_.clearance.ceildist && z > extent.top - move_.clearance.flordist;
    }

    bool crosses_box(const Segment& segment) const {
        return clipinsideboxline(centre_, segment.from, segment.to, radius_) != 0;
    }

    // Of a square around a point, the side that the move's x runs into, and the side that its y runs into.
    Segment side_against_x(Point2 centre, int32_t radius) const {
        // The sign of r picks the side and also reverses the line, which keeps its front toward
        // the oncoming mover. Around (100, 100) with radius 10, a step to +x gives x = 90 from y
        // 90 to 110; a step to -x gives x = 110 from y 110 to 90.
        const int32_t r = move_.step.x < 0 ? -radius : radius;
        return {centre + Point2{-r, -r}, centre + Point2{-r, r}};
    }
    Segment side_against_y(Point2 centre, int32_t radius) const {
        const int32_t r = move_.step.y < 0 ? -radius : radius;
        return {centre + Point2{r, -r}, centre + Point2{-r, -r}};
    }

    // When the store is full, further lines are dropped. The narrowing makes wall and sprite codes
    // negative: wall 5 is 0x8005, stored as -32763, from which hit_index still gets 5.
    void add(const Segment& segment, int32_t hit_code) {
        if (count_ < line_store.size()) line_store[count_++] = {segment, static_cast<int16_t>(hit_code)};
    }

    // A square around each end, and the wall itself moved out to the squares' corners.
    void add_wall(const Segment& segment, int32_t hit_code) {
        const int32_t radius = move_.clearance.walldist;
        add(side_against_x(segment.from, radius), hit_code);
        add(side_against_x(segment.to, radius), hit_code);
        add(side_against_y(segment.from, radius), hit_code);
        add(side_against_y(segment.to, radius), hit_code);
        const Point2 along = segment.direction();
        // Picks the square corner on the wall's front side. With radius 10, a wall from (0, 0) to
        // (100, 100) moves to (-10, 10) and (90, 110).
        const Point2 outward = {along.y > 0 ? -radius : radius, along.x < 0 ? -radius : radius};
        // Added last because trace runs from the last line to the first and replaces a stop only
        // with a strictly nearer one, so on a tie this line beats the square sides.
        add({segment.from + outward, segment.to + outward}, hit_code);
    }

    void add_face_sprite(const spriterec& thing, int32_t hit_code) {
        if (!box_.contains(thing.xy()) || !overlaps_in_height(upright_extent(thing))) return;
        // clipdist counts in units of 4: walldist 164 and clipdist 32 give 292.
        const int32_t radius = move_.clearance.walldist + thing.clipdist * 4;
        add(side_against_x(thing.xy(), radius), hit_code);
        add(side_against_y(thing.xy(), radius), hit_code);
    }

    // Of a rectangle around the sprite, the long side that faces the mover and the end that it is beyond, if any.
    void add_wall_sprite(const spriterec& thing, int32_t hit_code) {
        const Segment face = wall_sprite_segment(thing);
        if (!overlaps_in_height(upright_extent(thing)) || !crosses_box(face)) return;

        // One corner offset, walldist long; negating it and turning it clockwise yields the other
        // three corners.
        const Point2 diagonal = scaled({cosine(thing.ang + kEighthTurn), sine(thing.ang + kEighthTurn)},
                                       move_.clearance.walldist, kSineShift);
        const Segment front = {face.from + diagonal, face.to - turned_clockwise(diagonal)};
        const Segment back = {face.to - diagonal, face.from + turned_clockwise(diagonal)};

        const bool behind = face.shows_back_to(position_);
        // Leaves before the end lines too, so a one-sided sprite has no effect at all from behind.
        if (behind && (thing.cstat & kSpriteOneSided)) return;
        add(behind ? back : front, hit_code);

        // A negative product puts the mover beyond that end. For a face from (0, 0) to (64, 0), a
        // mover at (-10, 5) gives -640 and meets the end at `from`; between the ends neither test
        // holds.
        if (dot(face.direction(), position_ - face.from) < 0) {
            add({back.to, front.from}, hit_code);
        } else if (dot(-face.direction(), position_ - face.to) < 0) {
            add({front.to, back.from}, hit_code);
        }
    }

    // Of each pair of opposite edges, the one that faces the mover.
    void add_floor_sprite(const spriterec& thing, int32_t hit_code) {
        if (!overlaps_in_height({thing.z, thing.z}) || floor_sprite_faces_away(thing, move_.start.z)) return;
        const Quad corners = floor_sprite_corners(thing);
        const Quad margins = floor_sprite_margins(thing, move_.clearance.walldist);

        // Tests the edge with its front toward the middle of the sprite, then stores it reversed
        // and widened, so the line's front faces the mover. The result tells whether the opposite
        // edge still needs trying.
        const auto add_edge = [&](int first, int second) {
            const Segment inward = {corners[first], corners[second]};
            if (!inward.shows_back_to(position_) || !crosses_box(inward.reversed())) return false;
            add({corners[second] + margins[second], corners[first] + margins[first]}, hit_code);
            return true;
        };
        if (!add_edge(0, 1)) add_edge(2, 3);
        if (!add_edge(1, 2)) add_edge(3, 0);
    }

    // Initialised in this order: centre_ needs position_, and box_ needs centre_ and radius_, so
    // they must stay declared before their users.
    const Move& move_;
    const Point2 position_;
    const Point2 centre_;  // of the search box, halfway along the move
    const int32_t radius_;
    const Box box_;
    size_t count_ = 0;
};

}  // namespace

// `sectors` must already hold the starting sector. It grows during the loop, and clipmove
// afterwards looks in it for the sector where the move ended.
std::span<const ClipLine> collect_clip_lines(const Move& move, SectorWalk& sectors) {
    Collector collector(move);
    for (const int sectnum : sectors) {
        collector.visit_walls(sectnum, sectors);
        collector.visit_sprites(sectnum);
    }
    // The span outlives the collector because it points into line_store, not into the object.
    return collector.lines();
}

// `neighbour` must be a valid index. Heights are ignored while editstatus is set, and parallaxed
// planes never block.
bool portal_blocks_by_height(int sectnum, int neighbour, Point3 crossing, Clearance clearance) {
    if (editstatus != 0) return false;
    const Heights here = getzsofslope(sectnum, crossing.x, crossing.y);
    const Heights there = getzsofslope(neighbour, crossing.x, crossing.y);
    const bool steps_up = there.floor < here.floor - kFreeStep && !(sector[neighbour].floorstat & kPlaneParallax);
    const bool ceiling_drops =
        there.ceiling > here.ceiling + kFreeStep && !(sector[neighbour].ceilingstat & kPlaneParallax);
    // The -1 lets a mover with exactly the needed clearance through: over a step at -4096 with
    // flordist 5120, z -9216 passes and -9215 is stopped.
    return (steps_up && crossing.z >= there.floor - (clearance.flordist - 1)) ||
           (ceiling_drops && crossing.z <= there.ceiling + (clearance.ceildist - 1));
}

}  // namespace world
