// Making sectors: from a drawn loop, from a hole, and by cutting or joining those that exist.
//
// A cut or a join appends its result and deletes the sectors that it came from, so any sector or wall may get a new
// number. The old and the new walls must fit in the array together.
#pragma once

#include <span>

#include "editor/geometry/wall_edits.h"

// A closed loop, in either direction, of at least three corners. When it shares a vertex with the map, `touchwall` is
// a wall there: the loop becomes a sector that looks like that wall's, with a portal wherever it runs along a wall.
// With -1 it becomes a hole in the sector around its first corner or, in empty space, a plain sector.
EditResult add_drawn_loop(std::span<const Point2> corners, int touchwall);

// The sector of which such a loop becomes a hole, which renumbers the walls from that sector's on; -1 when it becomes a
// sector of its own, which only appends.
int sector_around_drawn_loop(std::span<const Point2> corners, int touchwall);

// A line through a sector, from the vertex of one of its walls to that of another.
struct Cut {
    int sectnum;
    int start_wall, end_wall;
    std::span<const Point2> points;  // both ends included

    // Between two loops a cut leaves one sector, with a slit that makes the loops one.
    bool joins_loops() const;
};

EditResult cut_sector(const Cut& cut);

// Makes one sector of two, with the first one's floor and ceiling and without the walls between them.
EditResult join_sectors(int first, int second);

inline constexpr int kScanImpossible = -1;
inline constexpr int kScanNoRoom = -2;

// Traces the solid walls around the void behind a solid wall, and writes the sector that would fill it into the first
// free slots, without counting them as used. Returns the number after its last wall, or one of the two above.
int whitelinescan(int wallnum);

// Fills that void. Impossible outside the map, which has no far boundary.
EditResult make_sector_from_hole(int wallnum);
