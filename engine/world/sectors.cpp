// Points in sectors, sloped planes, and wall loops.
#include "engine/world/sectors.h"

#include <algorithm>
#include <limits>

#include "engine/base/fixed_point.h"

namespace {

// `holds` has to accept -1, because a wall without a neighbour passes on its nextsector of -1.
// Where sectors overlap, the likely one wins, so a moving point keeps its sector for as long as
// that still holds it.
template <class Holds>
int find_sector(int likely, Holds holds) {
    if (is_valid_sector(likely)) {
        if (holds(likely)) return likely;
        for (const int w : walls_of(likely))
            if (holds(wall[w].nextsector)) return wall[w].nextsector;
    }
    // The scan of the whole map runs from the highest index down, which decides between
    // overlapping sectors.
    for (int candidate = numsectors - 1; candidate >= 0; --candidate)
        if (holds(candidate)) return candidate;
    return -1;
}

// A point's distance from the line of a sector's first wall, as a fraction that turns a heinum into z units.
struct HingeDistance {
    // The numerator is the cross product over 8 and the denominator the hinge's length times 32,
    // so a plane rises by heinum z units per 256 units of distance. For a hinge from (0, 0) to
    // (1024, 0) and a point at (0, 512) they are 65536 and 32768, and a heinum of 100 gives a rise
    // of 200.
    int32_t numerator, denominator;

    // A first wall without length makes the plane flat.
    int32_t rise(int16_t heinum) const { return muldiv(heinum, numerator, denominator); }
};

HingeDistance hinge_distance(const sectorrec& sloped, Point2 point) {
    const wallrec& hinge = wall[sloped.wallptr];
    const Point2 along = wall_vector(hinge), offset = point - hinge.xy();
    return {dmulshr(along.x, offset.y, -along.y, offset.x, 3), ksqrt(length_squared(along)) * 32};
}

// The inverse of HingeDistance::rise: a length of 1024, an area of 524288 and a rise of 200 give
// back a heinum of 100. The plane's z at the hinge stays as it is.
void align_slope(const wallrec& hinge, Point2 point, int32_t rise, int16_t& heinum, int16_t& stat) {
    const Point2 along = wall_vector(hinge);
    const int32_t area = cross(along, point - hinge.xy());
    // The area is 0 for a point on the hinge's line and for a hinge without length. It is the
    // divisor below, so the old slope is kept.
    if (area == 0) return;
    heinum = static_cast<int16_t>(muldiv(ksqrt(length_squared(along)), rise << 8, area));
    // The height functions ignore heinum unless this bit is set, so the two change together.
    stat = heinum != 0 ? stat | kPlaneSloped : stat & ~kPlaneSloped;
}

// How many walls the loop through `wallnum` has; 0 when it does not close within `walls`.
int loop_length(IndexRange walls, int wallnum) {
    int w = wallnum;
    // The limit on steps also ends a chain that enters a cycle without `wallnum` in it.
    for (int length = 1; length <= walls.count && walls.contains(w); ++length) {
        w = wall[w].point2;
        if (w == wallnum) return length;
    }
    return 0;
}

// Renumbers a run of walls so that the one at `offset` comes first.
void rotate_walls(IndexRange walls, int offset) {
    wallrec* const first = &wall[walls.first];
    std::rotate(first, first + floored_modulo(offset, walls.count), first + walls.count);
    // A wall moves from i to i - offset, wrapped within the run, and links to it must move the
    // same way. With 4 walls from 10 and an offset of 1, a link to 13 becomes 12 and a link to 10
    // becomes 13. The nextwall links of the far sides are left to the caller.
    for (const int w : walls)
        wall[w].point2 = walls.first + floored_modulo(wall[w].point2 - walls.first - offset, walls.count);
}

}  // namespace

// Counts the walls that cross the level line to the point's left. The count is kept in a sign bit.
int inside(int32_t x, int32_t y, int sectnum) {
    if (!is_valid_sector(sectnum)) return -1;
    int32_t parity = 0;
    for (const int w : walls_of(sectnum)) {
        const Point2 from = wall[w].xy() - Point2{x, y}, to = wall_end(wall[w]) - Point2{x, y};
        // A y of 0 counts as positive, so level walls are skipped, and where the outline passes
        // through the line at a vertex only one of the two walls counts.
        if ((from.y ^ to.y) >= 0) continue;
        // When both ends lie on one side of the point, the sign of from.x is enough. Otherwise the
        // cross product decides, with to.y correcting for the wall's direction: from (-10, -5) to
        // (2, 5) gives -40 ^ 5, which is negative, and the wall does cross at x = -4.
        parity ^= (from.x ^ to.x) >= 0 ? from.x : cross(from, to) ^ to.y;
    }
    return parity < 0;
}

void updatesector(int32_t x, int32_t y, int16_t& sectnum) {
    sectnum = find_sector(sectnum, [=](int candidate) { return inside(x, y, candidate) == 1; });
}

void updatesectorz(int32_t x, int32_t y, int32_t z, int16_t& sectnum) {
    sectnum = find_sector(sectnum, [=](int candidate) {
        // This has to come first: it turns away -1, which the height functions would use as an
        // index.
        if (inside(x, y, candidate) != 1) return false;
        const Heights heights = getzsofslope(candidate, x, y);
        return heights.ceiling <= z && z <= heights.floor;
    });
}

int32_t getceilzofslope(int sectnum, int32_t x, int32_t y) {
    const sectorrec& room = sector[sectnum];
    if (!(room.ceilingstat & kPlaneSloped)) return room.ceilingz;
    return room.ceilingz + hinge_distance(room, {x, y}).rise(room.ceilingheinum);
}

int32_t getflorzofslope(int sectnum, int32_t x, int32_t y) {
    const sectorrec& room = sector[sectnum];
    if (!(room.floorstat & kPlaneSloped)) return room.floorz;
    return room.floorz + hinge_distance(room, {x, y}).rise(room.floorheinum);
}

Heights getzsofslope(int sectnum, int32_t x, int32_t y) {
    return {getceilzofslope(sectnum, x, y), getflorzofslope(sectnum, x, y)};
}

void alignceilslope(int sectnum, int32_t x, int32_t y, int32_t z) {
    sectorrec& room = sector[sectnum];
    align_slope(wall[room.wallptr], {x, y}, z - room.ceilingz, room.ceilingheinum, room.ceilingstat);
}

void alignflorslope(int sectnum, int32_t x, int32_t y, int32_t z) {
    sectorrec& room = sector[sectnum];
    align_slope(wall[room.wallptr], {x, y}, z - room.floorz, room.floorheinum, room.floorstat);
}

int nextsectorneighborz(int sectnum, int32_t z, Plane plane, Toward direction) {
    using Limits = std::numeric_limits<int32_t>;
    const bool down = direction == Toward::Down;
    // z grows downward, so Down looks for the smallest z that is larger. From 100, with neighbours
    // at 100, 300 and 200, it finds 200. Among equal heights the first one met stays.
    int32_t nearest_z = down ? Limits::max() : Limits::min();
    int nearest = -1;
    for (const int w : walls_of(sectnum)) {
        const int neighbour = wall[w].nextsector;
        if (neighbour < 0) continue;
        const int32_t height = plane == Plane::Floor ? sector[neighbour].floorz : sector[neighbour].ceilingz;
        if (down ? z < height && height < nearest_z : nearest_z < height && height < z) {
            nearest_z = height;
            nearest = neighbour;
        }
    }
    return nearest;
}

int lastwall(int wallnum) {
    // A shortcut for walls stored in order. The first wall of a loop needs the walk below, since
    // its predecessor is stored last.
    if (wallnum > 0 && wall[wallnum - 1].point2 == wallnum) return wallnum - 1;
    for (int w = wallnum, steps = 0; steps < numwalls; w = wall[w].point2, ++steps)
        if (wall[w].point2 == wallnum) return w;
    return wallnum;
}

int sectorofwall(int wallnum) {
    if (wallnum < 0 || wallnum >= numwalls) return -1;
    // The partner of a portal wall names the sector on this side, so no search is needed.
    if (wall[wallnum].nextwall >= 0) return wall[wall[wallnum].nextwall].nextsector;

    // Halving comes close; walking from there finishes the search.
    int s = numsectors / 2;
    // This relies on sectors being ordered by wallptr. With 16 sectors it starts at 8 and moves by
    // 4, 2 and 1.
    for (int gap = s / 2; gap > 0; gap /= 2) s += sector[s].wallptr < wallnum ? gap : -gap;
    while (is_valid_sector(s) && sector[s].wallptr > wallnum) --s;
    while (is_valid_sector(s) && sector[s].wallptr + sector[s].wallnum <= wallnum) ++s;
    return is_valid_sector(s) ? s : -1;
}

int loopnumofsector(int sectnum, int wallnum) {
    int loop = 0;
    for (const int w : walls_of(sectnum)) {
        if (w == wallnum) return loop;
        // A link to a lower index closes a loop, so each loop must be stored as one ascending run.
        // The test follows the return, which leaves a closing wall in its own loop.
        if (wall[w].point2 < w) ++loop;
    }
    return -1;
}

void setfirstwall(int sectnum, int wallnum) {
    const IndexRange walls = walls_of(sectnum);
    // This is also 0 for a wall of another sector, and then nothing is renumbered.
    const int length = loop_length(walls, wallnum);
    if (length == 0) return;

    int loop_start = wallnum;
    while (loop_start > walls.first && wall[loop_start - 1].point2 >= loop_start) --loop_start;
    // With loops 10-13 and 14-16 and a wallnum of 15, the first turn brings 14-16 to 10-12, and
    // the second, within those three, brings the old 15 to 10.
    if (loop_start > walls.first) rotate_walls(walls, loop_start - walls.first);
    rotate_walls({walls.first, length}, wallnum - loop_start);

    // The walls on the far side still hold the old numbers.
    for (const int w : walls)
        if (wall[w].nextwall >= 0) wall[wall[w].nextwall].nextwall = w;
}

void dragpoint(int wallnum, int32_t x, int32_t y) {
    int steps_left = 2 * numwalls;  // links in a damaged map may never lead back

    // Goes from wall to wall around the vertex; true when it runs into a solid wall before coming full circle.
    const auto drag_around = [&](auto following) {
        int w = wallnum;
        do {
            w = following(w);
            if (w < 0) return true;
            wall[w].x = x;
            wall[w].y = y;
        } while (w != wallnum && --steps_left > 0);
        // Running out of steps ends here too, and the second pass is then skipped.
        return false;
    };

    // The first pass writes nothing when this wall itself is solid, so its vertex is moved here.
    wall[wallnum].x = x;
    wall[wallnum].y = y;
    // A partner runs the opposite way, so the wall after it starts at this same vertex. The second
    // pass turns the other way, through the wall that ends here, and is needed only when a solid
    // wall cut the first one short.
    if (drag_around([](int w) { return wall[w].nextwall < 0 ? -1 : wall[wall[w].nextwall].point2; }))
        drag_around([](int w) { return wall[lastwall(w)].nextwall; });
}
