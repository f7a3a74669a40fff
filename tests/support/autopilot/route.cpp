// A breadth-first search over a grid, from which everything near an obstacle has been struck out.
#include "tests/support/autopilot/route.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "common/map_tags.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korplayer.h"
#include "game/sectors/doors.h"
#include "game/sectors/sector_effects.h"
#include "game/sectors/vehicles.h"

namespace {

// A step between grid points is 256 long, so a wall crossing it lies within 128 of one end, and
// 160 strikes that end out.
constexpr int32_t kClearance = 160;  // over half the spacing, so that no wall fits between two free points
constexpr int32_t kHighestStep = 6 * 1024;
constexpr int32_t kHeadroom = kEyeHeight + 2 * kEyeClearance;

// One reader on the channel is enough, provided that its picture is a red or blue switch and the
// player holds that colour's card. A channel without such a reader gives false, so the caller
// treats the door as shut.
bool has_card_for(int channel) {
    return std::ranges::any_of(sprite, [&](const spriterec& reader) {
        if (!reader.in_use() || reader.lotag != SpriteTag::Switch || reader.hitag != channel) return false;
        const bool red = reader.picnum == Tile::RedSwitchLocked || reader.picnum == Tile::RedSwitchOpen;
        const bool blue = reader.picnum == Tile::BlueSwitchLocked || reader.picnum == Tile::BlueSwitchOpen;
        return (red && invredcards[0]) || (blue && invbluecards[0]);
    });
}

// Whether the use key makes the sector's heights suit a walker.
bool obliges(int sectnum) {
    const sectorrec& room = sector[sectnum];
    // Platforms never count as obliging, so is_obstacle compares their heights as they stand when
    // the grid is built.
    if (room.lotag == SectorTag::Platform || room.lotag == SectorTag::BoxPlatform) return false;
    return is_door_tag(room.lotag) && (room.hitag == 0 || has_card_for(room.hitag));
}

bool is_avoided(int sectnum, Point2 goal) {
    switch (sector[sectnum].lotag) {
        // An exit is open only to a route whose goal lies inside it. Comparing with 1 leaves out
        // every other result of inside().
        case SectorTag::Exit: return inside(goal.x, goal.y, sectnum) != 1;
        case SectorTag::Water:
        case SectorTag::Warp:
        case SectorTag::RevolvingDoor:
        case SectorTag::SubwayTrack: return true;
        default: return sectoreffect[sectnum].has(EffectTag::Damage) || sectoreffect[sectnum].has(EffectTag::Teleport);
    }
}

bool is_sliding_panel(int wallnum) {
    // The neighbouring walls count too, so an untagged one-sided wall that adjoins a tagged one is
    // also left open.
    return std::ranges::any_of(std::array<int, 3>{lastwall(wallnum), wallnum, wall[wallnum].point2},
                               [](int side) { return wall[side].lotag == WallTag::Panel; });
}

// The order matters: vehicles are let through before any flag is read, and an avoided sector stays
// shut even if its door would open. Only the far sector is tested for avoidance, but the
// constructor visits a shared wall from both sides, and one refusal blocks it.
bool is_obstacle(int sectnum, int wallnum, Point2 goal) {
    const int beyond = wall[wallnum].nextsector;
    if (beyond < 0) return !is_sliding_panel(wallnum);
    const sectorrec &here = sector[sectnum], &there = sector[beyond];
    if (is_vehicle_tag(here.hitag) || is_vehicle_tag(there.hitag)) return false;  // it will have moved on
    if ((wall[wallnum].cstat & kWallBlocking) || is_avoided(beyond, goal)) return true;
    if (obliges(sectnum) || obliges(beyond)) return false;
    // Heights where the two meet, which on a slope are not those at its hinge.
    const Point2 along = wall_vector(wall[wallnum]), middle = wall[wallnum].xy() + Point2{along.x / 2, along.y / 2};
    const Heights near = getzsofslope(sectnum, middle.x, middle.y), far = getzsofslope(beyond, middle.x, middle.y);
    // Heights grow downwards, so the lower number is the higher floor. Floors at 0 and 4096 with
    // ceilings at -20000 and -16000 give a step of 4096, within the 6144 allowed, and a gap of 0 -
    // -16000 = 16000.
    return std::abs(near.floor - far.floor) > kHighestStep ||
           std::min(near.floor, far.floor) - std::max(near.ceiling, far.ceiling) < kHeadroom;
}

bool stands_in_the_way(const spriterec& body) {
    const bool stays =
        body.statnum == Status::Inanimate || body.statnum == Status::SmallBarrel || body.statnum == Status::LargeBarrel;
    return stays && (body.cstat & kSpriteBlocking) && body.kind() == kSpriteFace;
}

class Grid {
public:
    explicit Grid(Point2 goal) {
        Point2 low = wall[0].xy(), high = low;
        for (int w = 0; w < numwalls; ++w) {
            low = {std::min(low.x, wall[w].x), std::min(low.y, wall[w].y)};
            high = {std::max(high.x, wall[w].x), std::max(high.y, wall[w].y)};
        }
        // The mask rounds down to a multiple of 256, for negatives too: -300 becomes -512, and the
        // margin makes it -1536. This must come before the first node_at or block call, since both
        // count from the origin.
        origin_ = {(low.x & -kRouteSpacing) - kMargin, (low.y & -kRouteSpacing) - kMargin};
        columns_ = (high.x + kMargin - origin_.x) / kRouteSpacing + 1;
        blocked_.resize(node_at(high + Point2{kMargin, kMargin}) + columns_);

        for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
            for (const int w : walls_of(sectnum))
                if (is_obstacle(sectnum, w, goal)) block(wall[w].xy(), wall_end(wall[w]), kClearance);
        }
        // A body is a line of no length. With a clipdist of 40 it strikes out the points less than
        // 40 * 4 + 160 = 320 away on both axes.
        for (const spriterec& body : sprite)
            if (stands_in_the_way(body)) block(body.xy(), body.xy(), body.clipdist * 4 + kClearance);
    }

    // Diagonal and straight steps cost the same, so the route found has the fewest steps, not
    // necessarily the least length. It includes the starting point, so a start already within
    // reach gives a route of one point.
    Route search(Point2 from, Point2 goal, int32_t reach) const {
        constexpr int kUnseen = -1;
        std::vector<int> came_from(blocked_.size(), kUnseen);
        const int first = free_node_near(from);
        // The start is its own predecessor, which marks it as seen, so that no neighbour can claim
        // it and make the trace back run in a circle.
        came_from[first] = first;
        for (std::queue<int> waiting({first}); !waiting.empty(); waiting.pop()) {
            int node = waiting.front();
            if (distance_between(point_of(node), goal) <= reach) {
                Route route{point_of(node)};
                while (node != first) route.push_back(point_of(node = came_from[node]));
                return {route.rbegin(), route.rend()};
            }
            for (const auto [dx, dy] : kSteps) {
                const int next = node + dx + dy * columns_;
                if (next < 0 || next >= std::ssize(blocked_) || came_from[next] != kUnseen) continue;
                // A diagonal step also needs both points beside it to be free, or it would cut a
                // corner. For a straight step these two are the node itself and the next one.
                if (blocked_[next] || blocked_[node + dx] || blocked_[node + dy * columns_]) continue;
                came_from[next] = node;
                waiting.push(next);
            }
        }
        return {};
    }

private:
    static constexpr int32_t kMargin = 4 * kRouteSpacing;
    static constexpr Point2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

    Point2 point_of(int node) const {
        return origin_ + Point2{node % columns_ * kRouteSpacing, node / columns_ * kRouteSpacing};
    }
    int node_at(Point2 point) const {
        // Half a spacing is added so that the division rounds to the nearest point: an offset of
        // 300 gives column 1, and 400 gives column 2.
        const Point2 offset = point - origin_ + Point2{kRouteSpacing / 2, kRouteSpacing / 2};
        return offset.y / kRouteSpacing * columns_ + offset.x / kRouteSpacing;
    }

    // The player may stand closer to a wall than the clearance allows, so the nearest free
    // neighbour serves instead. If all eight are blocked they tie at infinity, and the first step,
    // {1, 0}, is taken.
    int free_node_near(Point2 point) const {
        const int nearest = node_at(point);
        if (!blocked_[nearest]) return nearest;
        const auto cost = [&](Point2 step) {
            const int node = nearest + step.x + step.y * columns_;
            return blocked_[node] ? HUGE_VAL : distance_between(point_of(node), point);
        };
        const Point2 step = *std::ranges::min_element(kSteps, {}, cost);
        return nearest + step.x + step.y * columns_;
    }

    // Strikes out the points whose box of half-width `radius` touches the line.
    void block(Point2 a, Point2 b, int32_t radius) {
        const int first = node_at({std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius});
        const int last = node_at({std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius});
        // The two corners are split into row and column, so only the rectangle between them is
        // visited, not every node numbered from first to last.
        for (int row = first / columns_; row <= last / columns_; ++row) {
            for (int node = row * columns_ + first % columns_; node <= row * columns_ + last % columns_; ++node) {
                const Point2 point = point_of(node);
                if (a == b ? std::max(std::abs(point.x - a.x), std::abs(point.y - a.y)) < radius
                           : clipinsideboxline(point, a, b, radius) != 0)
                    blocked_[node] = true;
            }
        }
    }

    Point2 origin_;
    int columns_;
    std::vector<uint8_t> blocked_;
};

}  // namespace

double distance_between(Point2 a, Point2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Route find_route(Point2 goal, int32_t reach) {
    // The grid is built anew for each call, so doors, cards and bodies count as they are at that
    // moment.
    return Grid(goal).search(eye_of(0).xy(), goal, reach);
}
