// Reading a plan's text, and tracing the outlines of its regions.
#include "tools/sampledata/levels/plan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace sampledata {

// A cell or half of one, clockwise.
struct Plan::Piece {
    char place;
    Outline corners;
};

namespace {

constexpr int kCellShift = 10;
static_assert(kCellSize == 1 << kCellShift);

constexpr char kRisingCut = '/', kFallingCut = '\\';

bool is_cut(char place) {
    return place == kRisingCut || place == kFallingCut;
}

using Edge = std::array<int32_t, 4>;  // from x and y, to x and y
using Edges = std::set<Edge>;

Edge edge_of(const Outline& corners, size_t index) {
    const Point2 from = corners[index], to = corners[(index + 1) % corners.size()];
    return {from.x, from.y, to.x, to.y};
}

// Pieces run clockwise, so two that share a side go along it in opposite directions. Reversing an
// edge of one gives the neighbour's key.
Edge reversed(const Edge& edge) {
    return {edge[2], edge[3], edge[0], edge[1]};
}

// Positive to the right.
double turn_between(const Edge& a, const Edge& b) {
    // The cross product stands for the sine and the dot product for the cosine. With y growing
    // southward, east (1, 0) followed by south (0, 1) gives atan2(1, 0), a quarter turn to the
    // right.
    const double ax = a[2] - a[0], ay = a[3] - a[1], bx = b[2] - b[0], by = b[3] - b[1];
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

// Where a region touches itself at a corner, the sharpest right turn keeps to the piece that the walk came along.
Edge edge_after(const Edge& edge, const Edges& border) {
    // Edges sort by their starting point first, so these two bounds enclose just the edges that
    // leave the point where this one ends. A border is made of closed loops, so there is at least
    // one.
    const auto first = border.lower_bound({edge[2], edge[3], INT32_MIN, INT32_MIN});
    const auto last = border.upper_bound({edge[2], edge[3], INT32_MAX, INT32_MAX});
    return *std::max_element(
        first, last, [&](const Edge& a, const Edge& b) { return turn_between(edge, a) < turn_between(edge, b); });
}

// The least edge starts at the region's western end, so the first loop is the outer one.
Region trace(char place, const Edges& border) {
    Region region{place, {}, {}};
    Edges left = border;
    while (!left.empty()) {
        Outline& loop = region.outline.empty() ? region.outline : region.holes.emplace_back();
        // The walk looks in the whole border, not in what is left, so that it can come back to its
        // first edge. That edge is already gone from `left`, so erase() returns 0 and the loop is
        // closed.
        for (Edge edge = *left.begin(); left.erase(edge); edge = edge_after(edge, border))
            loop.push_back({edge[0], edge[1]});
    }
    return region;
}

}  // namespace

Point2 centre_of(Point2 cell) {
    return cell * kCellSize + Point2{kHalfCell, kHalfCell};
}

Point2 cell_at(Point2 point) {
    // The shift rounds down, where a division would round toward zero: x = -1 lies in cell -1, not
    // in cell 0.
    return {point.x >> kCellShift, point.y >> kCellShift};
}

Plan::Plan(std::string_view text, Point2 corner) : corner_(corner) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line.size() % 2 != 0 || (!rows_.empty() && line.size() != rows_[0].size()))
            throw std::logic_error("a row of the wrong length: " + line);
        rows_.push_back(line);
    }
}

Plan Plan::mirrored() const {
    Plan mirror = *this;
    for (std::string& row : mirror.rows_) {
        std::ranges::reverse(row);
        for (size_t i = 0; i < row.size(); i += 2) {
            // Reversing the row also turned each cell's two characters round, so they are swapped
            // back: `.g##` becomes `##g.` and then `##.g`. A cut leans the other way in the
            // mirror.
            std::swap(row[i], row[i + 1]);
            if (is_cut(row[i])) row[i] = row[i + 1] = row[i] == kRisingCut ? kFallingCut : kRisingCut;
        }
    }
    return mirror;
}

std::vector<Point2> Plan::cells() const {
    std::vector<Point2> all;
    for (int y = 0; y < std::ssize(rows_); ++y) {
        for (int x = 0; x < std::ssize(rows_[y]) / 2; ++x) all.push_back(corner_ + Point2{x, y});
    }
    return all;
}

std::string_view Plan::characters(Point2 cell) const {
    const auto [x, y] = cell - corner_;
    // The row number is checked before it is used as an index. Outside the plan a cell reads as
    // '#' with no thing in it.
    if (y < 0 || y >= std::ssize(rows_) || x < 0 || 2 * x >= std::ssize(rows_[y])) return "##";
    return std::string_view(rows_[y]).substr(2 * x, 2);
}

char Plan::place(Point2 cell) const {
    const char first = characters(cell)[0];
    // A cut cell takes the place of the nearest uncut cell to its west. The search ends at the
    // plan's edge at the latest, where characters() gives '#'.
    return is_cut(first) ? place(cell + kWest) : first;
}

char Plan::thing(Point2 cell) const {
    const std::string_view both = characters(cell);
    return both[1] == both[0] ? kNothing : both[1];
}

std::optional<Point2> Plan::across_cut(Point2 cell) const {
    const char first = characters(cell)[0];
    if (!is_cut(first)) return std::nullopt;
    return kEast + (first == kRisingCut ? kSouth : kNorth);
}

char Plan::place_at(Point2 point) const {
    const Point2 cell = cell_at(point);
    const std::optional<Point2> across = across_cut(cell);
    // A positive product puts the point in the eastern half, and a point on the cut itself counts
    // as western. The cell to the east must be uncut, or place() would look back westward past
    // both.
    return place(across && dot(*across, point - centre_of(cell)) > 0 ? cell + kEast : cell);
}

std::vector<Plan::Piece> Plan::pieces(std::string_view places) const {
    std::vector<Piece> all;
    for (const Point2 cell : cells()) {
        const Point2 north_west = cell * kCellSize, north_east = (cell + kEast) * kCellSize;
        const Point2 south_west = north_west + kSouth * kCellSize, south_east = north_east + kSouth * kCellSize;
        switch (characters(cell)[0]) {
            case kRisingCut:
                // The halves are listed clockwise too, so they run along the cut in opposite
                // directions and find each other just as whole cells do.
                all.push_back({place(cell), {north_west, north_east, south_west}});
                all.push_back({place(cell + kEast), {north_east, south_east, south_west}});
                break;
            case kFallingCut:
                all.push_back({place(cell), {north_west, south_east, south_west}});
                all.push_back({place(cell + kEast), {north_west, north_east, south_east}});
                break;
            default: all.push_back({place(cell), {north_west, north_east, south_east, south_west}});
        }
    }
    std::erase_if(all, [&](const Piece& piece) { return places.find(piece.place) == places.npos; });
    return all;
}

std::vector<Region> Plan::regions(std::string_view places) const {
    const std::vector<Piece> all = pieces(places);
    // Points into `all`, which must not change from here on.
    std::map<Edge, const Piece*> owners;
    for (const Piece& piece : all) {
        for (size_t i = 0; i < piece.corners.size(); ++i) owners[edge_of(piece.corners, i)] = &piece;
    }

    std::vector<Region> found;
    std::set<const Piece*> taken;
    for (const Piece& seed : all) {
        if (!taken.insert(&seed).second) continue;
        Edges border;
        for (std::vector<const Piece*> waiting{&seed}; !waiting.empty();) {
            const Outline& corners = waiting.back()->corners;
            waiting.pop_back();
            for (size_t i = 0; i < corners.size(); ++i) {
                const auto beyond = owners.find(reversed(edge_of(corners, i)));
                // A side is border if none of the requested places lies beyond it, or a different
                // one does. Pieces that touch only at a corner are not joined.
                if (beyond == owners.end() || beyond->second->place != seed.place) {
                    border.insert(edge_of(corners, i));
                } else if (taken.insert(beyond->second).second) {
                    waiting.push_back(beyond->second);
                }
            }
        }
        found.push_back(trace(seed.place, border));
    }
    return found;
}

}  // namespace sampledata
