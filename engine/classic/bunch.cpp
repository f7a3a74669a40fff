// Draws one bunch: its sector's ceiling and floor over the bunch's columns, then each of its walls.
#include "engine/classic/planes.h"
#include "engine/classic/rooms.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/walls.h"
#include "engine/scene/pick.h"
#include "engine/scene/surface.h"

namespace classic {

namespace {

// The scan being drawn.
struct VisibleWall {
    // Must stay the first member: those below are initialised from it in order of declaration.
    int scan;
    int wallnum = thewall[scan];
    int sectnum = thesector[scan];
    const wallrec& edge = wall[wallnum];
    const sectorrec& front = sector[sectnum];
    Columns columns = scan_projection[scan].columns();
    bool prepared = false;  // `lwall` and `swall` are this wall's

    // Callers test this before they use searchx as an index into uplc, dplc, uwall or dwall.
    bool under_cursor() const { return searchit == kSearchWanted && columns.contains(searchx); }
};

// The height of a ceiling or floor at a wall's two ends.
struct EndHeights {
    int32_t start, end;

    // z grows downward, so the smaller value is the higher one. Sloped planes can cross, and then
    // both tests hold: ends of 0 and 10 against 5 and 5 are above at the start and below at the
    // end.
    bool above_somewhere(EndHeights other) const { return start < other.start || end < other.end; }
    bool below_somewhere(EndHeights other) const { return other.above_somewhere(*this); }
};

struct Opening {
    EndHeights ceiling, floor;
};

Opening opening_along(const wallrec& edge, int sectnum) {
    const Heights start = getzsofslope(sectnum, edge.x, edge.y);
    const Heights end = getzsofslope(sectnum, wall_end(edge).x, wall_end(edge).y);
    return {{start.ceiling, end.ceiling}, {start.floor, end.floor}};
}

struct Portal {
    int sectnum;  // the sector behind
    Opening front, back;
    Heights back_at_eye;  // its planes, carried on to where the eye is
};

void draw_between(VisibleWall& seen, const WallLook& look, const Line& top, const Line& bottom) {
    // One wall may come here up to three times, for an upper step, a lower step and a one-way
    // overlay. They share the same `lwall` and `swall`, so the preparation is done once.
    if (!seen.prepared) prepwall(scan_projection[seen.scan], seen.edge);
    seen.prepared = true;
    wallscan(wall_texture(look, seen.front), seen.columns, top, bottom);
}

// The wall between this sector's ceiling and a lower one behind.
void draw_upper_step(VisibleWall& seen, const Portal& portal) {
    // dwall becomes the lower edge of the step: the line of the ceiling behind, held at this
    // sector's floor line where that ceiling drops below the floor.
    wallmost(dwall, seen.scan, portal.sectnum, Plane::Ceiling);
    if (portal.back.ceiling.below_somewhere(portal.front.floor)) keep_above(dwall, dplc, seen.columns);
    if (seen.under_cursor() && searchy <= dwall[searchx]) record_pick(kPickWall, seen.sectnum, seen.wallnum);

    const wallrec& edge = seen.edge;
    // The texture is pegged to the ceiling behind, or to this sector's own ceiling when the flag
    // is set.
    const int32_t anchor_z = edge.cstat & kWallAlignBottom ? seen.front.ceilingz : sector[portal.sectnum].ceilingz;
    // Here alone, an animation keeps the vertical scale of its first frame.
    const int shiftval = vertical_shift(tile_or_default(edge.picnum));
    draw_between(seen, {edge, current_frame(edge.picnum), shiftval, edge.yrepeat, anchor_z}, uplc, dwall);

    // Two slopes may cross along the wall; then the lower ceiling counts in each column.
    if (portal.back.ceiling.above_somewhere(portal.front.ceiling)) keep_below(dwall, uplc, seen.columns);
    close_rows_above(dwall, seen.columns);
}

// The wall between this sector's floor and a higher one behind.
void draw_lower_step(VisibleWall& seen, const Portal& portal) {
    wallmost(uwall, seen.scan, portal.sectnum, Plane::Floor);
    if (portal.back.floor.above_somewhere(portal.front.ceiling)) keep_below(uwall, uplc, seen.columns);
    // With the flag, the lower step takes its look from the wall on the other side, and a pick
    // names that wall too. Without a wall there, it falls back on its own.
    const bool swapped = (seen.edge.cstat & kWallSwapBottom) && seen.edge.nextwall >= 0;
    const int styled_wall = swapped ? seen.edge.nextwall : seen.wallnum;
    if (seen.under_cursor() && searchy >= uwall[searchx]) record_pick(kPickWall, seen.sectnum, styled_wall);

    const wallrec& style = wall[styled_wall];
    const int32_t anchor_z = style.cstat & kWallAlignBottom ? seen.front.ceilingz : sector[portal.sectnum].floorz;
    const int tile = current_frame(style.picnum);
    // The vertical repeat still comes from this wall, even when the rest of the look is the other
    // one's.
    draw_between(seen, {style, tile, vertical_shift(tile), seen.edge.yrepeat, anchor_z}, uwall, dplc);

    if (portal.back.floor.below_somewhere(portal.front.floor)) keep_above(uwall, dplc, seen.columns);
    close_rows_from(uwall, seen.columns);
}

// A snapshot is needed only where something behind the portal can reach into the rows just closed.
void narrow_from_above(VisibleWall& seen, const Portal& portal) {
    // A step is drawn if the ceiling behind is lower at either end. With sloped ceilings that
    // cross, say 0 and 0 in front against 10 and -10 behind, both the step and the snapshot are
    // needed.
    if (portal.back.ceiling.below_somewhere(portal.front.ceiling)) {
        draw_upper_step(seen, portal);
    } else if (globparaceilclip) {
        close_rows_above(uplc, seen.columns);
    }
    // The second test is true when the eye is above the plane of the ceiling behind.
    if (portal.back.ceiling.above_somewhere(portal.front.ceiling) || globalposz < portal.back_at_eye.ceiling)
        take_snapshot(seen.scan, Cover::RowsAbove);
}

void narrow_from_below(VisibleWall& seen, const Portal& portal) {
    if (portal.back.floor.above_somewhere(portal.front.floor)) {
        draw_lower_step(seen, portal);
    } else if (globparaflorclip) {
        close_rows_from(dplc, seen.columns);
    }
    // The mirror of the ceiling's test: here the eye is below the plane of the floor behind.
    if (portal.back.floor.below_somewhere(portal.front.floor) || globalposz > portal.back_at_eye.floor)
        take_snapshot(seen.scan, Cover::RowsBelow);
}

void draw_portal(VisibleWall& seen) {
    const int behind = seen.edge.nextsector;
    const Portal portal{behind, opening_along(seen.edge, seen.sectnum), opening_along(seen.edge, behind),
                        getzsofslope(behind, globalposx, globalposy)};
    // A wall that is also one-way is not queued, because draw_closed_wall draws its overlay at
    // once.
    if ((seen.edge.cstat & (kWallMasked | kWallOneWay)) == kWallMasked) add_masked_wall(seen.scan);

    // Between two skies there is no step, whatever their heights.
    const size_t earlier_snapshots = snapshots().size();
    if (!(seen.front.ceilingstat & sector[behind].ceilingstat & kPlaneParallax)) narrow_from_above(seen, portal);
    if (!(seen.front.floorstat & sector[behind].floorstat & kPlaneParallax)) narrow_from_below(seen, portal);

    // A one-way wall is about to be closed, so nothing behind it will show through. A sector
    // already marked in gotsector is not scanned again.
    if ((seen.edge.cstat & kWallOneWay) || gotsector.test(behind)) return;
    if (any_row_open(seen.columns)) {
        scansector(behind);
    } else {
        // Nothing is open any more, so one full snapshot replaces the partial ones this portal has
        // just added. If there were 5 before and two were added, the list goes back to 5 and then
        // gets the full one.
        withdraw_snapshots(earlier_snapshots);
        take_snapshot(seen.scan, Cover::Everything);
    }
}

// A solid wall, or the overlay that closes a one-way portal.
void draw_closed_wall(VisibleWall& seen) {
    const wallrec& edge = seen.edge;
    const bool solid = edge.nextsector < 0;
    const bool other_anchor = edge.cstat & kWallAlignBottom;
    // A solid wall is pegged to its own ceiling, or to its floor with the flag. An overlay is
    // pegged to the ceiling behind, or to its own ceiling with the flag.
    const int32_t anchor_z = solid ? (other_anchor ? seen.front.floorz : seen.front.ceilingz)
                                   : (other_anchor ? seen.front.ceilingz : sector[edge.nextsector].ceilingz);
    const int tile = current_frame(solid ? edge.picnum : edge.overpicnum);
    draw_between(seen, {edge, tile, vertical_shift(tile), edge.yrepeat, anchor_z}, uplc, dplc);

    // Closed only after the drawing, so that the wall's own columns are still open while it is
    // drawn.
    close_columns(seen.columns);
    take_snapshot(seen.scan, Cover::Everything);
    if (seen.under_cursor()) record_pick(solid ? kPickWall : kPickMaskedWall, seen.sectnum, seen.wallnum);
}

void draw_wall(int scan) {
    VisibleWall seen{scan};
    // A wall that is wholly hidden draws nothing but still leaves a full snapshot.
    if (!any_row_open(seen.columns)) return take_snapshot(scan, Cover::Everything);

    // Ceilings and floors are picked here because the record names the wall in the cursor's
    // column, which draw_plane, working on the whole bunch, does not know.
    if (seen.under_cursor() && searchy <= uplc[searchx]) record_pick(kPickCeiling, seen.sectnum, seen.wallnum);
    if (seen.under_cursor() && searchy >= dplc[searchx]) record_pick(kPickFloor, seen.sectnum, seen.wallnum);
    if (seen.edge.nextsector >= 0) draw_portal(seen);
    // A one-way portal passes through both calls: its steps are drawn first, then the overlay
    // closes what they left open.
    if (seen.edge.nextsector < 0 || (seen.edge.cstat & kWallOneWay)) draw_closed_wall(seen);
}

void draw_plane(int bunch, Plane plane) {
    // The first scan's sector stands for the whole bunch, whose columns run from the left edge of
    // its first scan to the right edge of its last.
    const int sectnum = thesector[bunchfirst[bunch]];
    const Surface surface = surface_of(sector[sectnum], plane);
    const Columns columns{scan_projection[bunchfirst[bunch]].xb1, scan_projection[bunchlast[bunch]].xb2};
    // Parallax is tested first, so a plane with both flags is drawn as sky and its slope is
    // ignored.
    if (surface.has(kPlaneParallax)) {
        parascan(plane, bunch);
    } else if (surface.has(kPlaneSloped)) {
        grouscan(columns, sectnum, plane);
    } else {
        flatscan(columns, sectnum, plane);
    }
}

}  // namespace

void drawalls(int bunch) {
    // Starts with all its bits set and keeps them only if every wall reports its line wholly above
    // the screen. One wall that returns 0 clears them, and the ceiling is drawn.
    unsigned ceiling_outside = kAllAbove;
    unsigned floor_outside = kAllBelow;
    for (const int scan : scans_of(bunch)) {
        ceiling_outside &= wallmost(uplc, scan, thesector[scan], Plane::Ceiling);
        floor_outside &= wallmost(dplc, scan, thesector[scan], Plane::Floor);
    }
    // Both lines must be complete for the whole bunch by now, since a plane spans all its columns.
    // Planes come before walls because draw_wall closes rows that the planes still need.
    if (ceiling_outside != kAllAbove) draw_plane(bunch, Plane::Ceiling);
    if (floor_outside != kAllBelow) draw_plane(bunch, Plane::Floor);
    for (const int scan : scans_of(bunch)) draw_wall(scan);
}

}  // namespace classic
