// Clips outlines to the view window, one side at a time.
#include "engine/scene/outline.h"

#include <cstdlib>
#include <utility>

#include "engine/base/fixed_point.h"
#include "engine/scene/view.h"

namespace {

// One side of the window.
struct Side {
    int32_t OutlinePoint::*axis;
    int32_t position;
    int inward;  // +1 or -1

    int64_t depth_inside(const OutlinePoint& point) const { return (int64_t{point.*axis} - position) * inward; }
};

struct Cut {
    Outline outline;
    std::vector<int> exits;  // the points at which a loop leaves the window

    int size() const { return static_cast<int>(outline.size()); }
    void add(int32_t x, int32_t y) { outline.push_back({x, y, size() + 1}); }
};

// Adds what an edge contributes: its start when that is inside, and the point where it crosses the side.
void cut_edge(Cut& cut, const OutlinePoint& from, const OutlinePoint& to, const Side& side) {
    const int64_t from_depth = side.depth_inside(from);
    const int64_t to_depth = side.depth_inside(to);
    if (from_depth > 0) cut.add(from.x, from.y);
    if ((from_depth > 0) == (to_depth > 0)) return;

    const auto between = [&](int64_t start, int64_t end) {
        return static_cast<int32_t>(start + safe_divide((end - start) * from_depth, from_depth - to_depth));
    };
    if (from_depth > 0) cut.exits.push_back(cut.size());
    cut.add(between(from.x, to.x), between(from.y, to.y));
}

uint32_t grid_distance(const OutlinePoint& a, const OutlinePoint& b) {
    return static_cast<uint32_t>(std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y));
}

// Each loop was cut by itself, so an exit leads to the next entry of the same loop. Round a hole or a bay that is the
// wrong one; the right pairing is the one with the shortest runs along the side.
void reconnect(Cut& cut) {
    for (size_t later = 1; later < cut.exits.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            OutlinePoint& a = cut.outline[cut.exits[later]];
            OutlinePoint& b = cut.outline[cut.exits[earlier]];
            const OutlinePoint& after_a = cut.outline[a.next];
            const OutlinePoint& after_b = cut.outline[b.next];
            if (grid_distance(a, after_b) + grid_distance(b, after_a) <
                grid_distance(a, after_a) + grid_distance(b, after_b))
                std::swap(a.next, b.next);
        }
    }
}

Outline clip_to_side(Outline outline, const Side& side) {
    constexpr int32_t kVisited = -1;
    Cut cut;
    cut.outline.reserve(outline.size() + 2);
    for (size_t start = 0; start < outline.size(); ++start) {
        const int loop_start = cut.size();
        for (OutlinePoint* point = &outline[start]; point->next != kVisited;) {
            OutlinePoint* next = &outline[std::exchange(point->next, kVisited)];
            cut_edge(cut, *point, *next, side);
            point = next;
        }
        if (cut.size() - loop_start >= 3) {
            cut.outline.back().next = loop_start;
        } else {
            cut.outline.resize(loop_start);
        }
    }
    reconnect(cut);
    return std::move(cut.outline);
}

}  // namespace

unsigned clip_code(const OutlinePoint& point) {
    return (point.x < wx1 ? kBeyondLeft : 0) | (point.x >= wx2 ? kBeyondRight : 0) | (point.y < wy1 ? kBeyondTop : 0) |
           (point.y >= wy2 ? kBeyondBottom : 0);
}

int clippoly(Outline& outline, unsigned code) {
    const auto clip = [&](const Side& side) {
        if (outline.size() <= kMaxOutlinePoints) outline = clip_to_side(std::move(outline), side);
    };
    if (code & (kBeyondLeft | kBeyondTop)) {
        clip({&OutlinePoint::x, wx1, +1});
        clip({&OutlinePoint::y, wy1, +1});
    }
    if (code & (kBeyondRight | kBeyondBottom)) {
        clip({&OutlinePoint::x, wx2, -1});
        clip({&OutlinePoint::y, wy2, -1});
    }
    if (outline.size() < 3 || outline.size() > kMaxOutlinePoints) outline.clear();
    return static_cast<int>(outline.size());
}
