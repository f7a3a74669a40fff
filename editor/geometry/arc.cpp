// The circle through three points, and its points as new vertices.
#include "editor/geometry/arc.h"

#include <algorithm>

#include "editor/geometry/loops.h"
#include "engine/base/fixed_point.h"

namespace {

// Products lose this many bits, so a point very near the wall's line counts as on it.
constexpr int kProductShift = 4;

// The centre lies on the perpendicular bisector of from-to.
std::optional<Point2> circumcentre(Point2 from, Point2 to, Point2 third) {
    const Point2 along = to - from;
    const int64_t area = wide_cross(along, from - third) >> kProductShift;
    if (area == 0) return std::nullopt;
    const int64_t lean = wide_dot(from - third, third - to) >> kProductShift;
    return Point2{static_cast<int32_t>((safe_divide(-along.y * lean, area) + from.x + to.x) >> 1),
                  static_cast<int32_t>((safe_divide(along.x * lean, area) + from.y + to.y) >> 1)};
}

// ksqrt takes 32 bits, which the square of a flat arc's radius exceeds.
int64_t length_of(Point2 vector) {
    uint64_t square = static_cast<uint64_t>(wide_dot(vector, vector)) >> kProductShift;
    int halvings = kProductShift / 2;
    for (; square > UINT32_MAX; square >>= 2) ++halvings;
    return int64_t{ksqrt(static_cast<uint32_t>(square))} << halvings;
}

int32_t within_grid(int64_t coordinate) {
    return static_cast<int32_t>(std::clamp<int64_t>(coordinate, -editorgridextent, editorgridextent));
}

}  // namespace

std::optional<Arc> arc_through(int wallnum, Point2 place, int count) {
    const Point2 from = wall[wallnum].xy(), to = wall_end(wall[wallnum]);
    const std::optional<Point2> centre = circumcentre(from, to, place);
    if (!centre) return std::nullopt;

    const int start = getangle(from.x - centre->x, from.y - centre->y);
    const int end = getangle(to.x - centre->x, to.y - centre->y);
    const bool bulges_inward = wide_cross(to - from, place - from) > 0;
    const int sweep = bulges_inward ? -((start - end) & kAngleMask) : (end - start) & kAngleMask;
    const int64_t radius = length_of(from - *centre);

    Arc arc = {*centre, {}};
    for (int i = count; i > 0; --i) {
        const int angle = start + sweep * i / (count + 1);
        arc.points.push_back({within_grid(centre->x + (cosine(angle) * radius >> kSineShift)),
                              within_grid(centre->y + (sine(angle) * radius >> kSineShift))});
    }
    return arc;
}

EditResult insert_arc(int wallnum, const Arc& arc) {
    const int sides = wall[wallnum].nextwall >= 0 ? 2 : 1;
    if (!has_room_for(0, sides * static_cast<int>(arc.points.size()))) return EditResult::NoRoom;
    for (const Point2 place : arc.points) wallnum = insertpoint(wallnum, place);
    return EditResult::Done;
}
