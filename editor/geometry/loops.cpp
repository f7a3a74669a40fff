// Walking loops, and the plane geometry of walls.
#include "editor/geometry/loops.h"

#include <algorithm>

#include "engine/base/fixed_point.h"

namespace {

// Whether a wall crosses the level line through a point, at the point or to its right.
bool crosses_to_the_right(Point2 place, Point2 upper, Point2 lower) {
    // Ordering the ends by height makes the answer independent of the wall's direction.
    if (upper.y > lower.y) std::swap(upper, lower);
    // The upper end counts and the lower does not, so a level line through a vertex where the loop
    // passes on downward meets one wall, not two. A level wall never counts. For a wall from
    // (10,0) to (10,10) and the point (5,5), the product is 50: the wall is to the right.
    return upper.y <= place.y && place.y < lower.y && wide_cross(lower - upper, place - upper) >= 0;
}

}  // namespace

int owner_of_wall(int wallnum) {
    for (const int s : all_sectors())
        if (walls_of(s).contains(wallnum)) return s;
    return -1;
}

std::vector<int> loop_from(int wallnum) {
    std::vector<int> loop = {wallnum};
    for (int w = wall[wallnum].point2; w != wallnum && std::ssize(loop) < numwalls; w = wall[w].point2)
        loop.push_back(w);
    return loop;
}

int numloopsofsector(int sectnum) {
    int loops = 0;
    // Expects each loop's walls to be stored in a row, so that just the closing wall points back.
    // In a loop of walls 4 to 7, that is 7, whose point2 is 4.
    for (const int w : walls_of(sectnum)) loops += wall[w].point2 < w;
    return loops;
}

Point2 average_vertex(std::span<const int> sectors) {
    // Sums in 64 bits, as many large coordinates may overflow 32. A vertex shared by two of the
    // sectors counts once for each.
    int64_t x = 0, y = 0, count = 0;
    for (const int s : sectors) {
        for (const int w : walls_of(s)) {
            x += wall[w].x;
            y += wall[w].y;
            ++count;
        }
    }
    return {static_cast<int32_t>(safe_divide(x, count)), static_cast<int32_t>(safe_divide(y, count))};
}

// A loop is convex at its leftmost vertex, so the turn that it takes there is its direction.
Winding clockdir(int start, std::span<const wallrec> walls) {
    const auto end_x = [&](int w) { return walls[walls[w].point2].x; };
    int arriving = start;
    for (int w = start; w < std::ssize(walls); ++w) {
        // Finds the wall that ends at the leftmost vertex; on a tie the first one stays. The scan
        // goes by index, so the loop's walls must follow one another from `start`.
        if (end_x(w) < end_x(arriving)) arriving = w;
        if (walls[w].point2 == start) break;
    }
    const wallrec& leaving = walls[walls[arriving].point2];
    const Point2 before = walls[arriving].xy(), corner = leaving.xy(), after = walls[leaving.point2].xy();

    // Passing the leftmost vertex upward means clockwise, downward the opposite. The product
    // decides only when both neighbours lie above the corner or both below.
    if (after.y <= corner.y && corner.y <= before.y) return Winding::Clockwise;
    if (after.y >= corner.y && corner.y >= before.y) return Winding::Counterclockwise;
    return wide_cross(corner - before, after - corner) > 0 ? Winding::Clockwise : Winding::Counterclockwise;
}

bool loopinside(Point2 place, int start, std::span<const wallrec> walls) {
    // The answer for a point with no walls to its right: outside the loop, which is the sector's
    // side of a counterclockwise one. Each crossing then flips it.
    bool is_inside = clockdir(start, walls) == Winding::Counterclockwise;
    int w = start;
    // The step limit ends the walk even if point2 never leads back to `start`.
    for (size_t steps = 0; steps < walls.size(); ++steps) {
        const int next = walls[w].point2;
        if (crosses_to_the_right(place, walls[w].xy(), walls[next].xy())) is_inside = !is_inside;
        if (next == start) break;
        w = next;
    }
    return is_inside;
}

void flipwalls(std::span<wallrec> loop) {
    for (size_t i = 0; i < loop.size() / 2; ++i) {
        // Vertices A B C D become D C B A while each point2 stays. With an odd number, the middle
        // one keeps its place.
        wallrec& mirror = loop[loop.size() - 1 - i];
        std::swap(loop[i].x, mirror.x);
        std::swap(loop[i].y, mirror.y);
    }
}

bool checkautoinsert(Point2 place, int count) {
    for (const int w : first_walls(count)) {
        const Point2 from = wall[w].xy(), to = wall_end(wall[w]);
        // At an end there is already a vertex, but another wall may still pass through the point,
        // so the search goes on.
        if (place == from || place == to) continue;
        if (is_between(place.x, from.x, to.x) && is_between(place.y, from.y, to.y) &&
            wide_cross(to - from, place - from) == 0)
            return true;
    }
    return false;
}

Point2 getclosestpointonwall(Point2 place, int wallnum) {
    if (wallnum < 0) return {};
    const Point2 from = wall[wallnum].xy(), along = wall_vector(wall[wallnum]);
    const int64_t reach = wide_dot(place - from, along), whole = wide_dot(along, along);
    // Also catches a wall of no length, where both products are 0, so the division below never has
    // a zero divisor.
    if (reach <= 0) return from;
    if (reach >= whole) return from + along;

    constexpr int kFractionBits = 30;
    // The shift needs more than 64 bits; the result is below 1 << 30 because reach < whole. For a
    // wall from (0,0) to (100,0) and the point (25,40), 2500 / 10000 is a quarter, which gives
    // (25,0).
    const auto fraction = static_cast<int32_t>((__int128_t{reach} << kFractionBits) / whole);
    return from + Point2{mulshr(along.x, fraction, kFractionBits), mulshr(along.y, fraction, kFractionBits)};
}
