/*
 * Builds a map from room outlines and turns it into the engine's flat sector, wall and sprite
 * arrays. Each outline becomes a loop of walls with a fixed winding, which is joined at once to
 * the loops of other rooms along shared borders. Until build() a wall knows its neighbour by room
 * number alone; wall indexes are filled in there, once the order of walls is final. Sprites and
 * the start take their room and floor height at the moment they are placed, so rooms, holes,
 * slopes and floor heights should be settled first. install() copies the result into the engine's
 * globals.
 */
#include "tools/sampledata/kit/map_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "engine/base/text.h"
#include "engine/world/sprite_lists.h"

namespace sampledata {
namespace {

constexpr int32_t kEyeHeight = 8192;
constexpr double kUnitsPerRepeat = 128;  // a step of xrepeat adds 8 texels

using Loop = std::vector<wallrec>;

// The engine's own products wrap at 32 bits.
int64_t wide_cross(Point2 a, Point2 b) {
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}

int64_t wide_dot(Point2 a, Point2 b) {
    return int64_t{a.x} * b.x + int64_t{a.y} * b.y;
}

double length(Point2 vector) {
    return std::sqrt(static_cast<double>(wide_dot(vector, vector)));
}

struct Edge {
    Point2 from, to;

    Point2 vector() const { return to - from; }
    bool passes_through(Point2 point) const {
        // A zero cross product puts the point on the edge's line, and a negative dot product puts
        // it strictly between the ends. The ends themselves do not count, so splitting never makes
        // a wall of no length.
        return wide_cross(vector(), point - from) == 0 && wide_dot(point - from, point - to) < 0;
    }
    bool runs_against(Edge other) const {
        return wide_cross(vector(), other.vector()) == 0 && wide_dot(vector(), other.vector()) < 0;
    }
    auto key() const { return std::tuple(from.x, from.y, to.x, to.y); }
    Edge reversed() const { return {to, from}; }

    double distance_to(Point2 point) const {
        // Points that project outside the edge are measured to the nearer end. An edge of no
        // length returns here as well, before the division by its length.
        if (wide_dot(point - from, vector()) <= 0) return length(point - from);
        if (wide_dot(point - to, vector()) >= 0) return length(point - to);
        return std::abs(static_cast<double>(wide_cross(vector(), point - from))) / length(vector());
    }
};

Edge edge_of(const Loop& loop, size_t index) {
    return {loop[index].xy(), loop[(index + 1) % loop.size()].xy()};
}

bool is_clockwise(const Outline& outline) {
    // The sum is twice the signed area. As y grows downward, positive means clockwise on the map:
    // (0, 0), (4, 0), (4, 2), (0, 2) gives 16.
    int64_t area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += wide_cross(outline[i], outline[(i + 1) % outline.size()]);
    return area > 0;
}

// Gives `loop` a vertex wherever a wall of `other` that runs along it begins or ends.
void split_at_ends_of(const Loop& other, Loop& loop) {
    for (size_t j = 0; j < other.size(); ++j) {
        const Edge facing = edge_of(other, j);
        for (const Point2 end : {facing.from, facing.to}) {
            for (size_t i = 0; i < loop.size(); ++i) {
                // Rooms on two sides of a border run along it in opposite directions, so walls
                // that run the same way are left whole.
                if (!edge_of(loop, i).passes_through(end) || !edge_of(loop, i).runs_against(facing)) continue;
                // The copy keeps the wall's look and its neighbour for both halves.
                wallrec second_half = loop[i];
                second_half.x = end.x;
                second_half.y = end.y;
                loop.insert(loop.begin() + i + 1, second_half);
            }
        }
    }
}

bool are_apart(const Loop& a, const Loop& b) {
    for (const auto axis : {&wallrec::x, &wallrec::y}) {
        const auto [a_least, a_most] = std::ranges::minmax_element(a, {}, axis);
        const auto [b_least, b_most] = std::ranges::minmax_element(b, {}, axis);
        // Strict comparisons let boxes that merely touch through, since those may share a border.
        if ((*a_most).*axis < (*b_least).*axis || (*b_most).*axis < (*a_least).*axis) return true;
    }
    return false;
}

void join(Loop& a, int room_a, Loop& b, int room_b) {
    if (are_apart(a, b)) return;
    // Both loops are split before any comparison, because walls are matched by exact ends. A wall
    // from 0 to 4 facing one from 3 to 1 becomes 0-1, 1-3 and 3-4, and the middle piece matches.
    split_at_ends_of(a, b);
    split_at_ends_of(b, a);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            if (edge_of(a, i).key() != edge_of(b, j).reversed().key()) continue;
            // A wall has room for one neighbour, so a second match on the same stretch is refused.
            if (a[i].nextsector >= 0 || b[j].nextsector >= 0) {
                throw std::logic_error(
                    format_text("rooms %d and %d overlap a third at (%d, %d)", room_a, room_b, a[i].x, a[i].y));
            }
            a[i].nextsector = room_b;
            b[j].nextsector = room_a;
        }
    }
}

// Whether a ray from the point toward +x crosses the loop an odd number of times.
bool encloses(const Loop& loop, Point2 point) {
    bool odd = false;
    for (size_t i = 0; i < loop.size(); ++i) {
        Edge edge = edge_of(loop, i);
        if (edge.from.y > edge.to.y) edge = edge.reversed();
        // The upper y is left out of the range, so a ray through a corner between two edges is not
        // counted twice, and level edges never count. The positive cross product means that the
        // edge lies on the +x side of the point.
        if (edge.from.y <= point.y && point.y < edge.to.y && wide_cross(edge.vector(), point - edge.from) > 0)
            odd = !odd;
    }
    return odd;
}

void append_loop(const Loop& loop, std::vector<wallrec>& walls) {
    const size_t first = walls.size();
    for (size_t i = 0; i < loop.size(); ++i) {
        wallrec& added = walls.emplace_back(loop[i]);
        // The last wall leads back to the first: a loop of four that starts at 10 gets 11, 12, 13,
        // 10.
        added.point2 = first + (i + 1) % loop.size();
        // A repeat of 0 stands for "not chosen" and is derived from the length: 1024 units give 8.
        // The limits keep short walls at 1 and long ones within a byte.
        if (added.xrepeat == 0)
            added.xrepeat = std::clamp(std::round(length(edge_of(loop, i).vector()) / kUnitsPerRepeat), 1.0, 255.0);
    }
}

void link_portals(std::vector<wallrec>& walls) {
    const auto edge = [&](const wallrec& side) { return Edge{side.xy(), walls[side.point2].xy()}; };
    std::map<decltype(Edge{}.key()), int16_t> numbers;
    for (size_t i = 0; i < walls.size(); ++i) numbers[edge(walls[i]).key()] = i;
    for (wallrec& side : walls) {
        // The wall on the other side has the same ends in reverse. at() throws if there is none,
        // for instance after a corner was moved on one side alone.
        if (side.nextsector >= 0) side.nextwall = numbers.at(edge(side).reversed().key());
    }
}

}  // namespace

Outline rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The first wall runs along the top; floor_at() uses a room's first wall as the hinge of its
    // slope.
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Outline regular_polygon(Point2 centre, int32_t radius, int sides) {
    Outline corners;
    for (int i = 0; i < sides; ++i) {
        // Starting half a step round gives the polygon a flat side toward +x. The radius reaches
        // the corners: 4 sides at radius 100 put the first at (71, 71).
        const double angle = (2 * i + 1) * std::numbers::pi / sides;
        corners.push_back(centre + Point2{static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                                          static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    }
    return corners;
}

int MapBuilder::add_room(const Outline& outline, const RoomLook& look) {
    const sectorrec record{.ceilingz = look.ceilingz,
                           .floorz = look.floorz,
                           .ceilingstat = look.sky ? kPlaneParallax : int16_t{0},
                           .ceilingpicnum = look.ceiling_tile,
                           .ceilingshade = look.shade,
                           .floorpicnum = look.floor_tile,
                           .floorshade = look.shade,
                           .extra = -1};
    // The room must be stored before its loop is added, as add_loop() reads the wall tile and
    // shade from it.
    rooms_.push_back({record, look.wall_tile});
    add_loop(room_count() - 1, outline, false);
    return room_count() - 1;
}

void MapBuilder::add_hole(int room, const Outline& outline) {
    add_loop(room, outline, true);
}

int MapBuilder::add_island(int room, const Outline& outline, const RoomLook& look) {
    // The same outline is wound one way as a hole and the other way as a room, so adding the room
    // joins the two all round.
    add_hole(room, outline);
    return add_room(outline, look);
}

void MapBuilder::add_loop(int room, Outline outline, bool is_hole) {
    if (outline.size() < 3) throw std::logic_error("an outline needs three corners");
    // Outer loops are kept clockwise and holes counter-clockwise, which join() relies on. The
    // reversal turns A, B, C, D into B, A, D, C, so the side between the first two corners remains
    // the first wall.
    if (is_clockwise(outline) == is_hole) {
        std::swap(outline[0], outline[1]);
        std::reverse(outline.begin() + 2, outline.end());
    }

    Room& owner = rooms_.at(room);
    Loop loop;
    for (const Point2 corner : outline) {
        loop.push_back({.x = corner.x,
                        .y = corner.y,
                        .nextwall = -1,
                        .nextsector = -1,
                        .picnum = owner.wall_tile,
                        .shade = owner.record.floorshade,
                        .yrepeat = 8,
                        .extra = -1});
    }
    for (int other = 0; other < room_count(); ++other) {
        if (other == room) continue;
        for (Loop& facing : rooms_[other].loops) join(loop, room, facing, other);
    }
    owner.loops.push_back(std::move(loop));
}

spriterec& MapBuilder::add_sprite(Point2 position, int tile) {
    const int room = room_at(position);
    if (room < 0) throw std::logic_error(format_text("no room holds the sprite at (%d, %d)", position.x, position.y));
    return sprites_.emplace_back(spriterec{.x = position.x,
                                           .y = position.y,
                                           .z = floor_at(room, position),
                                           .picnum = static_cast<int16_t>(tile),
                                           .clipdist = 32,
                                           .xrepeat = 64,
                                           .yrepeat = 64,
                                           .sectnum = static_cast<int16_t>(room),
                                           .owner = -1,
                                           .extra = -1});
}

void MapBuilder::set_start(Point2 position, int angle) {
    const int room = room_at(position);
    if (room < 0) throw std::logic_error(format_text("no room holds the start at (%d, %d)", position.x, position.y));
    // z grows downward, so subtracting raises the eye above the floor.
    start_ = {position.x, position.y, floor_at(room, position) - kEyeHeight, static_cast<int16_t>(angle),
              static_cast<int16_t>(room)};
}

void MapBuilder::slope_floor(int number, int heinum) {
    // Both fields are needed: floor_at() ignores the slope value while the flag is clear.
    room(number).floorstat |= kPlaneSloped;
    room(number).floorheinum = heinum;
}

void MapBuilder::slope_ceiling(int number, int heinum) {
    room(number).ceilingstat |= kPlaneSloped;
    room(number).ceilingheinum = heinum;
}

// Of equally near walls the first one wins. The reference holds until the loop gains a vertex,
// which adding a neighbouring room can cause.
wallrec& MapBuilder::wall_near(int room, Point2 point) {
    wallrec* nearest = &rooms_.at(room).loops[0][0];
    double least = std::numeric_limits<double>::infinity();
    for (Loop& loop : rooms_[room].loops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            if (const double distance = edge_of(loop, i).distance_to(point); distance < least) {
                least = distance;
                nearest = &loop[i];
            }
        }
    }
    return *nearest;
}

wallrec& MapBuilder::portal(int room, int neighbour) {
    for (wallrec* side : walls(room)) {
        // Where several walls border the neighbour, this picks the first in loop order.
        if (side->nextsector == neighbour) return *side;
    }
    throw std::logic_error(format_text("rooms %d and %d do not touch", room, neighbour));
}

std::vector<wallrec*> MapBuilder::walls(int room) {
    std::vector<wallrec*> all;
    for (Loop& loop : rooms_.at(room).loops) {
        for (wallrec& side : loop) all.push_back(&side);
    }
    return all;
}

void MapBuilder::swap_rooms(int a, int b) {
    std::swap(rooms_.at(a), rooms_.at(b));
    // Both directions are handled in one step, so a number is not swapped back. With rooms 0 and
    // 3, 0 becomes 3, 3 becomes 0, and -1 stays. Room numbers that callers hold are not updated.
    const auto renumber = [&](int16_t& number) { number = number == a ? b : number == b ? a : number; };
    for (int room = 0; room < room_count(); ++room) {
        for (wallrec* side : walls(room)) renumber(side->nextsector);
    }
    for (spriterec& added : sprites_) renumber(added.sectnum);
    renumber(start_.sectnum);
}

int MapBuilder::room_at(Point2 point) const {
    for (int room = room_count() - 1; room >= 0; --room) {
        // A point in a hole lies inside two loops of the room, an even count, and so is not in it.
        // Later rooms are tried first and win where rooms overlap.
        if (std::ranges::count_if(rooms_[room].loops, [&](const Loop& loop) { return encloses(loop, point); }) % 2)
            return room;
    }
    return -1;
}

int32_t MapBuilder::floor_at(int room, Point2 point) const {
    const sectorrec& record = rooms_.at(room).record;
    if (!(record.floorstat & kPlaneSloped)) return record.floorz;
    // Splitting the first wall later shortens it but leaves it on the same line, so the slope does
    // not change.
    const Edge hinge = edge_of(rooms_[room].loops[0], 0);
    const double distance =
        static_cast<double>(wide_cross(hinge.vector(), point - hinge.from)) / length(hinge.vector());
    // The distance is positive on the inner side of the hinge. At 512 units and a slope of 1024
    // the floor's z grows by 2048, which is lower down.
    return record.floorz + static_cast<int32_t>(distance * record.floorheinum / 256);
}

MapRecords MapBuilder::build() const {
    MapRecords map{start_, {}, {}, {sprites_.begin(), sprites_.end()}};
    for (const Room& room : rooms_) {
        sectorrec& record = map.sectors.emplace_back(room.record);
        record.wallptr = map.walls.size();
        for (const Loop& loop : room.loops) append_loop(loop, map.walls);
        record.wallnum = map.walls.size() - record.wallptr;
    }
    // This waits for the walls of all rooms, because a portal's other side may belong to a later
    // room.
    link_portals(map.walls);
    return map;
}

MapStart MapBuilder::install() const {
    const MapRecords map = build();
    std::ranges::copy(map.sectors, sector.begin());
    std::ranges::copy(map.walls, wall.begin());
    numsectors = map.sectors.size();
    numwalls = map.walls.size();
    initspritelists();
    // The lists must be reset before sprites go in. insertsprite() files the sprite under its
    // sector and status, and the record copied over it carries the same two numbers, so lists and
    // record agree.
    for (const spriterec& added : map.sprites) sprite.at(insertsprite(added.sectnum, added.statnum)) = added;
    return map.start;
}

}  // namespace sampledata
