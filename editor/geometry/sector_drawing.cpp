// Placing the points of a drawing, and recognising what it has become.
#include "editor/geometry/sector_drawing.h"

#include <algorithm>

#include "editor/geometry/loops.h"
#include "editor/geometry/wall_edits.h"
#include "engine/world/sectors.h"

namespace {

// Turns each placed point into a wall above the counted ones and reports what the line has become.
// place_point runs its refusals first, then decides at the second point whether the line is a cut,
// and only then stores the point. The loose end sits one slot above the last point, so the points
// are the walls from numwalls up to drawwallend.
constexpr size_t kFewestCorners = 3;

// The first of the walls that begins at a point, or -1.
int wall_starting_at(IndexRange walls, Point2 place) {
    for (const int w : walls)
        if (wall[w].xy() == place) return w;
    return -1;
}

bool has_portal_between(Point2 a, Point2 b) {
    return std::any_of(wall.begin(), wall.begin() + numwalls, [&](const wallrec& edge) {
        const Point2 from = edge.xy(), to = wall_end(edge);
        return edge.nextwall >= 0 && ((from == a && to == b) || (from == b && to == a));
    });
}

// The first segment decides whether a drawing is a cut.
void look_for_cut(SectorDrawing& drawing, Point2 first, Point2 second) {
    drawing.splitmode = false;
    const Point2 middle = midpoint(first, second);
    for (const int s : all_sectors()) {
        if (inside(middle.x, middle.y, s) != 1) continue;
        const int start = wall_starting_at(walls_of(s), first);
        // A second point at either neighbouring vertex would only retrace a wall of the sector, so
        // it starts no cut.
        if (start < 0 || wall_end(wall[start]) == second || wall[lastwall(start)].xy() == second) continue;
        drawing.splitmode = true;
        drawing.splitsector = s;
        drawing.splitstartwall = start;
        return;
    }
}

// False when there is no room for the point and a new loose end.
bool append_point(SectorDrawing& drawing, Point2 place) {
    // The loose end's slot becomes the point, and the loose end moves up. With 100 walls, the
    // first point takes slot 100 and leaves the loose end at 101.
    const int slot = drawing.is_active() ? drawing.drawwallend : numwalls;
    if (slot + 1 >= kMaxWalls) return false;

    drawing.drawwallend = slot + 1;
    wallrec& placed = wall[slot] = {};
    put_at(placed, place);
    placed.point2 = static_cast<int16_t>(drawing.drawwallend);
    placed.nextwall = placed.nextsector = placed.extra = -1;
    drawing.move_loose_end(place);

    for (const int w : all_walls())
        if (wall[w].xy() == place) drawing.touchwall = w;
    return true;
}

}  // namespace

std::vector<Point2> SectorDrawing::points() const {
    std::vector<Point2> placed;
    for (int w = numwalls; w < drawwallend; ++w) placed.push_back(wall[w].xy());
    return placed;
}

Placement SectorDrawing::place_point(Point2 place) {
    move_loose_end(place);
    if (checkautoinsert(place, drawwallend)) return Placement::InsideWall;
    if (!is_active()) return append_point(*this, place) ? Placement::Started : Placement::NoRoom;

    const std::vector<Point2> placed = points();
    if (std::ranges::find(placed, place) != placed.end()) {
        const bool closes = !splitmode && place == placed.front() && placed.size() >= kFewestCorners;
        return closes ? Placement::LoopClosed : Placement::Ignored;
    }

    // Runs again if the second point was refused, so look_for_cut resets splitmode each time.
    if (placed.size() == 1) look_for_cut(*this, placed.front(), place);
    if (has_portal_between(placed.back(), place)) return Placement::AlongPortal;
    if (!append_point(*this, place)) return Placement::NoRoom;

    if (splitmode) splitendwall = wall_starting_at(walls_of(splitsector), place);
    return splitmode && splitendwall >= 0 ? Placement::CutEnded : Placement::Placed;
}

void SectorDrawing::remove_last_point() {
    // The last point's slot becomes the loose end. With 100 walls and one point, drawwallend falls
    // from 101 to 100, no point is left, and the drawing ends.
    if (--drawwallend <= numwalls) abandon();
}

void SectorDrawing::move_loose_end(Point2 place) const {
    if (is_active()) put_at(wall[drawwallend], place);
}
