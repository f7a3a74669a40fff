// A line being drawn point by point, until it closes on itself or cuts through a sector.
//
// The placed points are kept as walls just above `numwalls`, followed by a loose end that follows the pointer, so that
// snapping and display treat them like the map's own. Any edit that adds or renumbers walls must abandon the drawing.
#pragma once

#include <vector>

#include "engine/world/records.h"

enum class Placement {
    Started,
    Placed,
    Ignored,      // one of the drawing's own points
    InsideWall,   // refused: a wall has no vertex there
    AlongPortal,  // refused: the new segment would lie on a portal
    NoRoom,
    LoopClosed,  // the points are ready for add_drawn_loop
    CutEnded,    // the points are ready for cut_sector
};

struct SectorDrawing {
    int drawwallend = -1;  // the wall that is the loose end; -1 while nothing is being drawn
    int touchwall = -1;    // a wall of the map at whose vertex a point was last placed

    bool splitmode = false;  // the line began at a vertex of a sector and leads into that sector
    int splitsector = -1;
    int splitstartwall = -1;
    int splitendwall = -1;  // known once the cut has ended

    bool is_active() const { return drawwallend >= 0; }
    std::vector<Point2> points() const;

    Placement place_point(Point2 place);
    void remove_last_point();
    void move_loose_end(Point2 place) const;
    void abandon() { *this = {}; }
};
