// Moving a point: sliding it along the clip lines in its way, and pushing it out of walls that have come too close.
#include <limits>
#include <optional>

#include "engine/base/fixed_point.h"
#include "engine/world/clip_lines.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"

using namespace world;

int32_t clipmoveboxtracenum = 3;

namespace {

// ---- Sliding

constexpr int kBackOffTries = 256;
constexpr int kSlideFractionBits = 20;
constexpr int kLongestNudge = 1 << 20;  // no real move needs as many steps; a line whose products wrap might never end

// Where a straight move ends, and the line that ended it early, if any.
struct Stop {
    Point2 point;
    const ClipLine* line = nullptr;
};

bool passes_between_ends(const Segment& path, const ClipLine& line) {
    return !path.has_in_front(line.from) && path.has_in_front(line.to);
}

// Rounding may put the exact crossing on or behind the line, so this backs off until it is in front.
std::optional<Point2> last_point_before(const ClipLine& line, const Segment& path, int32_t depth, int32_t whole) {
    for (int tries = 0; tries < kBackOffTries; ++tries) {
        const Point2 point = path.from + scaled_by_ratio(path.direction(), depth - tries, whole);
        if (line.has_in_front(point)) return point;
    }
    return std::nullopt;
}

Stop trace(const Segment& path, std::span<const ClipLine> lines) {
    Stop stop = {path.to};
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const int32_t depth = cross(line->direction(), path.from - line->from);
        if (depth <= 0 || line->has_in_front(path.to) || !passes_between_ends(path, *line)) continue;
        const int32_t whole = cross(path.direction(), line->direction());
        if (whole == 0) continue;

        const std::optional<Point2> point = last_point_before(*line, path, depth, whole);
        if (!point) return {path.from, &*line};
        if (manhattan_distance(*point, path.from) < manhattan_distance(stop.point, path.from)) stop = {*point, &*line};
    }
    return stop;
}

// Keeps only that part of the rest of the move which runs along the line.
Point2 projected_goal(const Stop& stop, Point2 goal) {
    const Point2 along = stop.line->direction();
    const int64_t squared = length_squared(along);
    if (squared == 0) return goal;
    const int32_t reach = dot(goal - stop.point, along);
    if (magnitude(reach) >> (31 - kSlideFractionBits) >= squared) return stop.point;  // the fraction would overflow
    const auto fraction = static_cast<int32_t>((int64_t{reach} << kSlideFractionBits) / squared);
    return stop.point + scaled(along, fraction, kSlideFractionBits);
}

// Steps a point off a line, by x and y in turn, until it is strictly in front.
Point2 nudged_in_front(const ClipLine& line, Point2 point) {
    const Point2 along = line.direction();
    bool by_x = magnitude(along.x) > magnitude(along.y);
    for (int steps = 0; steps < kLongestNudge && !line.has_in_front(point); ++steps, by_x = !by_x) {
        if (by_x) {
            point.x -= sign(along.y);
        } else {
            point.y += sign(along.x);
        }
    }
    return point;
}

struct Slide {
    Point2 end;
    int32_t first_hit = 0;
    bool cornered = false;  // two lines would slide the mover in opposite senses
};

Slide slide(Segment path, Point2 velocity, std::span<const ClipLine> lines) {
    int32_t first_hit = 0;
    bool slides_backward = false;
    for (int turn = 0; turn < clipmoveboxtracenum; ++turn) {
        const Stop stop = trace(path, lines);
        if (!stop.line) return {stop.point, first_hit};

        const Point2 along = stop.line->direction();
        const bool backward = dmulshr(along.x, velocity.x, along.y, velocity.y, 6) < 0;
        if (turn == 0) {
            first_hit = stop.line->hit_code;
            slides_backward = backward;
        } else if (backward != slides_backward) {
            return {path.from, first_hit, true};
        }

        path = {stop.point, nudged_in_front(*stop.line, projected_goal(stop, path.to))};
        const Point2 rest = path.direction();
        if ((rest.x << kMoveShift) == 0 && (rest.y << kMoveShift) == 0) break;
    }
    return {path.from, first_hit};
}

// Where sectors lie over one another, the one that holds z or else comes nearest to it.
int sector_nearest_in_height(Point3 point) {
    int nearest = -1;
    int32_t nearest_gap = std::numeric_limits<int32_t>::max();
    for (int s = numsectors - 1; s >= 0; --s) {
        if (inside(point.x, point.y, s) != 1) continue;
        const Heights heights = getzsofslope(s, point.x, point.y);
        if (heights.ceiling <= point.z && point.z <= heights.floor) return s;
        const int32_t gap = heights.ceiling > point.z ? heights.ceiling - point.z : point.z - heights.floor;
        if (gap < nearest_gap) {
            nearest_gap = gap;
            nearest = s;
        }
    }
    return nearest;
}

int sector_after_move(Point3 point, const SectorWalk& reachable) {
    for (const int s : reachable)
        if (inside(point.x, point.y, s) == 1) return s;
    return sector_nearest_in_height(point);
}

// ---- Pushing

constexpr int kMostPushes = 32;
constexpr int kStepsInPush = 16;
constexpr int kPushStepShift = kSineShift - 3;  // makes a sine into a step of 8 units
constexpr int32_t kPushSlack = 4;               // so that a point which clipmove has left against a wall is not pushed

Point2 nearest_point_on(const Segment& segment, Point2 point) {
    constexpr int kFractionBits = 30;
    const Point2 along = segment.direction();
    const int64_t reach = dot(along, point - segment.from), squared = length_squared(along);
    if (reach <= 0) return segment.from;
    if (reach >= squared) return segment.to;
    return segment.from + scaled(along, static_cast<int32_t>((reach << kFractionBits) / squared), kFractionBits);
}

// A point being freed from the walls.
struct Squeezed {
    Point3 position;
    int16_t sectnum;
    Clearance clearance;
    uint32_t cliptype;
    int pushes = 0;

    int overlap_with(int wallnum) const {
        return clipinsidebox(position.x, position.y, wallnum, clearance.walldist - kPushSlack);
    }
};

bool pushes_back(int sectnum, const wallrec& edge, const Squeezed& point) {
    if (wall_is_solid(edge, point.cliptype)) return true;
    const Point2 nearest = nearest_point_on(segment_of(edge), point.position.xy());
    return portal_blocks_by_height(sectnum, edge.nextsector, {nearest.x, nearest.y, point.position.z}, point.clearance);
}

void push_off_wall(Squeezed& point, int wallnum) {
    const Point2 along = wall_vector(wall[wallnum]);
    const int outward = getangle(along.x, along.y) + kQuarterTurn;
    for (int steps = 0; steps < kStepsInPush && point.overlap_with(wallnum) != 0; ++steps) {
        point.position.x += cosine(outward) >> kPushStepShift;
        point.position.y += sine(outward) >> kPushStepShift;
    }
    ++point.pushes;
}

// Pushes the point off every wall that it overlaps, once each; false when the pushes run out.
bool push_pass(Squeezed& point, bool backward) {
    SectorWalk sectors(point.sectnum);
    for (const int s : sectors) {
        const IndexRange walls = walls_of(s);
        for (int i = 0; i < walls.count; ++i) {
            const int w = walls.first + (backward ? walls.count - 1 - i : i);
            if (point.overlap_with(w) != kBoxInFront) continue;
            if (!pushes_back(s, wall[w], point)) {
                sectors.add(wall[w].nextsector);
                continue;
            }
            push_off_wall(point, w);
            if (point.pushes == kMostPushes) return false;
            updatesector(point.position.x, point.position.y, point.sectnum);
        }
    }
    return true;
}

// The passes alternate in direction, so that no wall always has the last word.
bool push_until_free(Squeezed& point) {
    for (bool backward = false; is_sector_index(point.sectnum); backward = !backward) {
        const int pushes_before = point.pushes;
        if (!push_pass(point, backward)) return false;
        if (point.pushes == pushes_before) return true;
    }
    return false;
}

}  // namespace

int32_t clipmove(int32_t& x, int32_t& y, int32_t z, int16_t& sectnum, int32_t xvect, int32_t yvect, Clearance clearance,
                 uint32_t cliptype) {
    if ((xvect == 0 && yvect == 0) || !is_sector_index(sectnum)) return 0;

    const Move move = {{x, y, z}, {xvect >> kMoveShift, yvect >> kMoveShift}, clearance, cliptype};
    SectorWalk reachable(sectnum);
    const std::span<const ClipLine> lines = collect_clip_lines(move, reachable);
    const Slide result = slide({{x, y}, Point2{x, y} + move.step}, {xvect, yvect}, lines);

    x = result.end.x;
    y = result.end.y;
    if (result.cornered) {
        updatesector(x, y, sectnum);
    } else {
        sectnum = static_cast<int16_t>(sector_after_move({x, y, z}, reachable));
    }
    return result.first_hit;
}

int pushmove(int32_t& x, int32_t& y, int32_t z, int16_t& sectnum, Clearance clearance, uint32_t cliptype) {
    Squeezed point = {{x, y, z}, sectnum, clearance, cliptype};
    const bool freed = push_until_free(point);
    x = point.position.x;
    y = point.position.y;
    sectnum = point.sectnum;
    return freed ? 0 : -1;
}
