/*
 * Reads the map's sectors and walls into a plain Layout, from the live arrays or from the bytes of
 * a saved file, and judges that. is_consistent checks ranges, loops and portals, keeping its own
 * indexes in bounds. The area functions follow the links without such checks, so is_well_formed
 * runs it first, and a caller that asks for areas directly needs a consistent layout too.
 */
#include "tests/editor/layout_rules.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/world/records.h"

namespace {

using testing::AssertionFailure;
using testing::AssertionSuccess;

template <class Number>
Number number_at(const Bytes& file, size_t offset) {
    Number value;
    // at() checks the value's last byte, so a file that is too short throws instead of being read
    // past its end; the pointer then steps back to the first byte.
    std::memcpy(&value, &file.at(offset + sizeof value - 1) - (sizeof value - 1), sizeof value);
    return value;
}

// By the shoelace formula; positive for a loop that is clockwise on the screen.
std::vector<double> loop_areas(const Layout& map, int sector) {
    std::vector<double> areas;
    double area = 0;
    const auto [first, count] = map.sectors.at(sector);
    for (int w = first; w < first + count; ++w) {
        const Layout::Wall &from = map.walls[w], &to = map.walls[from.next];
        area += static_cast<double>(from.x * to.y - to.x * from.y) / 2;
        // Loops are consecutive, so a wall that does not lead forward is its loop's last; exchange
        // stores the sum and starts the next at 0.
        if (from.next <= w) areas.push_back(std::exchange(area, 0));
    }
    return areas;
}

bool is_mutual_portal(const Layout& map, const std::vector<int>& owners, int w) {
    const Layout::Wall& front = map.walls[w];
    if (front.other_wall < 0 || front.other_wall >= std::ssize(map.walls)) return false;
    const Layout::Wall &back = map.walls[front.other_wall], &end = map.walls[front.next];
    // The back wall must start where the front wall ends, as the two sides run in opposite
    // directions.
    return back.other_wall == w && front.other_sector == owners[front.other_wall] && back.x == end.x && back.y == end.y;
}

}  // namespace

int Layout::portal_sides() const {
    return static_cast<int>(std::ranges::count_if(walls, [](const Wall& edge) { return edge.other_wall >= 0; }));
}

double Layout::area(int sector) const {
    double sum = 0;
    for (const double part : loop_areas(*this, sector)) sum += part;
    return sum;
}

Layout layout_of_world() {
    Layout map;
    for (int s = 0; s < numsectors; ++s) map.sectors.push_back({sector[s].wallptr, sector[s].wallnum});
    for (int w = 0; w < numwalls; ++w)
        map.walls.push_back({wall[w].x, wall[w].y, wall[w].point2, wall[w].nextwall, wall[w].nextsector});
    return map;
}

Layout layout_of_file(const Bytes& file) {
    size_t at = 20;
    const auto word = [&](size_t offset) { return number_at<int16_t>(file, at + offset); };
    const auto coordinate = [&](size_t offset) { return number_at<int32_t>(file, at + offset); };
    // Steps over the count first and then reads it from where it stood, so the records start at
    // the new position.
    const auto take_count = [&] { return number_at<int16_t>(file, (at += 2) - 2); };

    Layout map;
    for (int left = take_count(); left > 0; --left, at += 40) map.sectors.push_back({word(0), word(2)});
    for (int left = take_count(); left > 0; --left, at += 32)
        map.walls.push_back({coordinate(0), coordinate(4), word(8), word(10), word(12)});
    return map;
}

testing::AssertionResult is_consistent(const Layout& map) {
    std::vector<int> owners;
    for (int s = 0; s < std::ssize(map.sectors); ++s) {
        // owners holds one entry per wall seen so far, so its size is where the next range must
        // start.
        if (map.sectors[s].first != std::ssize(owners) || map.sectors[s].count < 0)
            return AssertionFailure() << "the range of sector " << s << " is out of place";
        owners.resize(owners.size() + map.sectors[s].count, s);
    }
    if (owners.size() != map.walls.size()) return AssertionFailure() << "the ranges do not cover the walls";

    for (int w = 0, loop_start = 0; w < std::ssize(map.walls); ++w) {
        const int next = map.walls[w].next;
        // A wall leads to the one behind it in the same sector or back to the start of its loop:
        // with walls 0 to 3 as a loop, wall 3 must lead to 0, and the next loop starts at 4.
        const bool goes_on = next == w + 1 && next < std::ssize(owners) && owners[next] == owners[w];
        if (!goes_on && next != loop_start) return AssertionFailure() << "wall " << w << " leads to " << next;
        if (!goes_on) loop_start = w + 1;
    }
    for (int w = 0; w < std::ssize(map.walls); ++w) {
        const bool is_solid = map.walls[w].other_wall == -1 && map.walls[w].other_sector == -1;
        if (!is_solid && !is_mutual_portal(map, owners, w)) return AssertionFailure() << "wall " << w << "'s portal";
    }
    return AssertionSuccess();
}

testing::AssertionResult is_well_formed(const Layout& map) {
    if (testing::AssertionResult result = is_consistent(map); !result) return result;
    for (int s = 0; s < std::ssize(map.sectors); ++s) {
        // A loop without area passes as clockwise, so next to the outer loop it makes two and
        // fails.
        const auto clockwise = std::ranges::count_if(loop_areas(map, s), [](double area) { return area >= 0; });
        if (clockwise != 1 || map.area(s) <= 0) return AssertionFailure() << "a loop of sector " << s << " is reversed";
    }
    return AssertionSuccess();
}
