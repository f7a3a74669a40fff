// Edits of single walls, and the renumbering that they cause.
#include "editor/geometry/wall_edits.h"

#include <algorithm>

#include "editor/geometry/loops.h"
#include "editor/geometry/texture_fit.h"
#include "engine/world/sectors.h"

namespace {

// Shifts the first wall of the sectors that start after this one and leaves this one's own start
// alone. When two sectors share a start, as one without walls does with its successor, the higher
// number counts as the later. The start is copied out first because the comparisons need one fixed
// value throughout the loop.
void resize_sector(int sectnum, int change) {
    const int first = sector[sectnum].wallptr;
    for (const int s : all_sectors()) {
        // Told by position and not by number, so that a foreign map whose ranges are out of order survives.
        const bool later = sector[s].wallptr > first || (sector[s].wallptr == first && s > sectnum);
        if (later) sector[s].wallptr = std::max(sector[s].wallptr + change, 0);
    }
    sector[sectnum].wallnum += change;
}

bool are_opposite(int a, int b) {
    return wall[a].xy() == wall_end(wall[b]) && wall[b].xy() == wall_end(wall[a]);
}

// A link that the other wall does not return, or that leads back to the wall itself, does not
// count as a portal here.
bool is_linked_both_ways(int wallnum) {
    const int other = wall[wallnum].nextwall;
    return other >= 0 && other != wallnum && wall[other].nextwall == wallnum;
}

bool is_well_formed_portal(int wallnum) {
    return is_linked_both_ways(wallnum) && are_opposite(wallnum, wall[wallnum].nextwall);
}

bool is_collapsed(const wallrec& edge) {
    return edge.xy() == wall_end(edge);
}

// Both halves keep the wall's link.
void split_wall(int wallnum, Point2 place) {
    const int second = wallnum + 1;
    open_wall_gap(owner_of_wall(wallnum), second, 1);
    // Copied after the gap is open, so that point2 is already renumbered. If wall 4 led to 5, the
    // gap at 5 makes that 6; wall 5 takes over the 6, and wall 4 then leads to 5.
    wall[second] = wall[wallnum];
    put_at(wall[second], place);
    wall[wallnum].point2 = second;
    fixrepeats(wallnum);
    fixrepeats(second);
}

}  // namespace

bool has_room_for(int sectors, int walls) {
    return numsectors + sectors <= kMaxSectors && numwalls + walls <= kMaxWalls;
}

// Does not look for room itself, so has_room_for must have said yes before a gap is opened. The
// slots of a new gap keep their old contents until the caller fills them.
void movewalls(int start, int count) {
    wallrec* const first = wall.data() + start;
    wallrec* const end = wall.data() + numwalls;
    // The ranges overlap, so closing copies from the front and opening from the back; the other
    // way round would overwrite walls before they had moved.
    if (count < 0 && start - count < numwalls) std::copy(first - count, end, first);
    if (count > 0 && start < numwalls) std::copy_backward(first, end, end + count);
    numwalls += count;

    for (const int w : all_walls()) {
        // A solid wall's -1 lies below any start and stays. Closing two slots at 10 turns a link
        // to 12 into 10, but would turn one to 11 into 9, which is why remove_walls clears such
        // links beforehand.
        if (wall[w].nextwall >= start) wall[w].nextwall += count;
        if (wall[w].point2 >= start) wall[w].point2 += count;
    }
}

void open_wall_gap(int sectnum, int start, int count) {
    if (sectnum >= 0) resize_sector(sectnum, count);
    movewalls(start, count);
}

void remove_walls(int sectnum, IndexRange removed) {
    for (const int w : all_walls()) {
        if (removed.contains(wall[w].nextwall)) wall[w].nextwall = wall[w].nextsector = -1;
        if (removed.contains(wall[w].point2)) wall[w].point2 = w;  // only a damaged loop leads in from outside
    }
    if (sectnum >= 0) resize_sector(sectnum, -removed.count);
    movewalls(removed.first, -removed.count);
}

void link_walls(int first, int first_sector, int second, int second_sector) {
    wall[first].nextwall = second;
    wall[first].nextsector = second_sector;
    wall[second].nextwall = first;
    wall[second].nextsector = first_sector;
}

void unlink_wall(int wallnum) {
    // The other side is cleared only if it links back; otherwise it may belong to a different
    // portal, which has to survive.
    if (is_linked_both_ways(wallnum)) {
        wallrec& other = wall[wall[wallnum].nextwall];
        other.nextwall = other.nextsector = -1;
    }
    wall[wallnum].nextwall = wall[wallnum].nextsector = -1;
}

void checksectorpointer(int wallnum, int sectnum) {
    if (wall[wallnum].nextwall >= 0 && are_opposite(wallnum, wall[wallnum].nextwall)) return;
    unlink_wall(wallnum);
    if (sectnum < 0) return;

    for (int s = numsectors - 1; s >= 0; --s) {
        if (s == sectnum) continue;
        for (const int w : walls_of(s)) {
            if (!are_opposite(wallnum, w) || is_well_formed_portal(w)) continue;
            // The wall found may still be linked to one that it no longer lies against. That
            // partner is freed first, or it would go on pointing here.
            unlink_wall(w);
            return link_walls(wallnum, sectnum, w, s);
        }
    }
}

int insertpoint(int wallnum, Point2 place) {
    const bool is_portal = is_linked_both_ways(wallnum);
    if (!has_room_for(0, is_portal ? 2 : 1)) return -1;
    // A one-sided link is dropped before the split, since both halves would inherit it.
    if (!is_portal) unlink_wall(wallnum);

    split_wall(wallnum, place);
    if (!is_portal) return wallnum;

    const int back = wall[wallnum].nextwall;
    split_wall(back, place);
    // Read again, because the second split may have moved the first pair. With portal 10 and 3,
    // splitting 10 gives 10 and 11, and splitting 3 then pushes them to 11 and 12. The sides run
    // in opposite directions, so the halves are linked crosswise: 11 with 4 and 12 with 3.
    const int front = wall[back].nextwall;
    wall[front].nextwall = back + 1;
    wall[front + 1].nextwall = back;
    wall[back].nextwall = front + 1;
    wall[back + 1].nextwall = front;
    return front;
}

void deletepoint(int wallnum) {
    const int sectnum = owner_of_wall(wallnum), previous = lastwall(wallnum);
    wall[previous].point2 = wall[wallnum].point2;
    unlink_wall(previous);
    remove_walls(sectnum, {wallnum, 1});
    // Removal has shifted the walls above the gap down by one: without wall 4 of a loop 4 to 7,
    // the previous wall 7 is now 6. A loop of one wall leaves nothing to link.
    if (previous != wallnum) checksectorpointer(previous > wallnum ? previous - 1 : previous, sectnum);
}

bool has_collapsed_walls() {
    return std::any_of(wall.begin(), wall.begin() + numwalls, is_collapsed);
}

void delete_collapsed_walls() {
    // Counts down, so that a removal renumbers only walls that have been looked at already.
    for (int w = numwalls - 1; w >= 0; --w)
        if (is_collapsed(wall[w])) deletepoint(w);
}

void refit_walls_at(Point2 place) {
    for (const int w : all_walls()) {
        if (wall[w].xy() != place && wall_end(wall[w]) != place) continue;
        checksectorpointer(w, owner_of_wall(w));
        fixrepeats(w);
    }
}
