// From keys to geometry: choosing the targets, releasing stale indexes, and the messages.
#include "editor/overhead/structure_keys.h"

#include <algorithm>
#include <utility>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/geometry/arc.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/new_sectors.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/map_picture.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

constexpr int kMostCurvePoints = 63;
constexpr const char* kNoRoomMessage = "Not enough room left in the map for that.";

// Runs an edit that may renumber, or write over the drawing's points in the free walls, so whatever it needs of the
// mode must be copied first. Without a message for success the line stays as it is.
//
// The edit sees the highlighted sectors linked, as they truly are, so that a portal of theirs is split or traced on
// both sides. They are cut loose again afterwards, also from what the edit has added, unless it renumbered them. An
// edit that is refused has changed nothing, and the mode's lists stay.
EditResult restructure(OverheadMode& mode, const char* success, Renumbering renumbering, auto edit) {
    relink_sectors(highlightsector);
    const EditResult result = edit();
    if (result == EditResult::Done) forget_renumbered(mode, renumbering);
    cut_loose(highlightsector);
    if (result == EditResult::NoRoom) printmessage16(kNoRoomMessage);
    if (result != EditResult::Done) return result;
    note_structure_changed();
    if (success) printmessage16(success);
    return result;
}

// For the edits that cannot fail.
void restructure_always(OverheadMode& mode, const char* success, Renumbering renumbering, auto edit) {
    restructure(mode, success, renumbering, [&] {
        edit();
        return EditResult::Done;
    });
}

Point2 snapped_pointer(const OverheadMode& mode) {
    return adjustmark(mode.pointer, mode.drawing.drawwallend);
}

void finish_loop(OverheadMode& mode) {
    const std::vector<Point2> corners = mode.drawing.points();
    const int touchwall = mode.drawing.touchwall;
    // A hole goes first in its sector's walls; a sector of its own is appended.
    const Renumbering renumbering =
        sector_around_drawn_loop(corners, touchwall) >= 0 ? Renumbering::Walls : Renumbering::None;
    restructure(mode, nullptr, renumbering, [&] { return add_drawn_loop(corners, touchwall); });
}

void finish_cut(OverheadMode& mode) {
    const SectorDrawing& drawing = mode.drawing;
    const std::vector<Point2> points = drawing.points();
    const Cut cut = {drawing.splitsector, drawing.splitstartwall, drawing.splitendwall, points};
    const EditResult result = restructure(mode, cut.joins_loops() ? "Loops joined." : "Sector split.",
                                          Renumbering::Everything, [&] { return cut_sector(cut); });
    // The point that ended the cut goes again, so that the drawing is as it was before.
    if (result != EditResult::Done) mode.drawing.remove_last_point();
}

void insert_vertex(OverheadMode& mode) {
    const int wallnum = linehighlight;
    if (wallnum < 0) return;
    const Point2 place = adjustmark(getclosestpointonwall(mode.pointer, wallnum), mode.drawing.drawwallend);
    restructure(mode, "Point inserted.", Renumbering::Walls, [&] {
        if (insertpoint(wallnum, place) < 0) return EditResult::NoRoom;
        delete_collapsed_walls();
        refit_walls_at(place);
        return EditResult::Done;
    });
}

// The copies become the highlighted sectors, ready to be dragged off their originals.
void duplicate_sectors(OverheadMode& mode) {
    const SectorGroup group = copy_sector_group(highlightsector);
    if (!has_room_for(group)) return printmessage16(kNoRoomMessage);
    restructure_always(mode, "Sectors duplicated and stamped.", Renumbering::None,
                       [&] { set_highlighted_sectors(append_sector_group(group)); });
}

// The originals stay highlighted, and the copies are left behind when those are dragged away.
void duplicate_sprites() {
    const std::vector<int> originals = highlighted_sprites();
    if (!has_room_for_sprites(originals.size())) return printmessage16(kNoRoomMessage);
    for (const int number : originals) {
        const spriterec& original = sprite[number];
        const int copy = insertsprite(original.sectnum, original.statnum);
        sprite[copy] = original;
        setsprite(copy, original.x, original.y, original.z);
    }
    updatenumsprites();
    asksave = true;
    printmessage16("Sprites duplicated and stamped.");
}

}  // namespace

void place_drawing_point(OverheadMode& mode) {
    switch (mode.drawing.place_point(snapped_pointer(mode))) {
        case Placement::Started: return printmessage16("Sector drawing started.");
        case Placement::InsideWall: return printmessage16("You must insert a point there first.");
        case Placement::AlongPortal: return printmessage16("You can't draw new lines over red lines.");
        case Placement::NoRoom: return printmessage16(kNoRoomMessage);
        case Placement::LoopClosed: return finish_loop(mode);
        case Placement::CutEnded: return finish_cut(mode);
        case Placement::Placed:
        case Placement::Ignored: return;
    }
}

void remove_drawing_point(OverheadMode& mode) {
    if (!mode.drawing.is_active()) return;
    mode.drawing.remove_last_point();
    asksave = true;
}

void toggle_arc(OverheadMode& mode) {
    mode.curvewall = mode.curvewall < 0 ? linehighlight : -1;
}

void use_fewer_arc_points(OverheadMode& mode) {
    mode.curvepoints = std::max(mode.curvepoints - 1, 1);
}

void use_more_arc_points(OverheadMode& mode) {
    mode.curvepoints = std::min(mode.curvepoints + 1, kMostCurvePoints);
}

void run_arc(OverheadMode& mode) {
    const int wallnum = mode.curvewall;
    if (wallnum < 0) return;
    const std::optional<Arc> arc = arc_through(wallnum, snapped_pointer(mode), mode.curvepoints);
    if (!arc) return;

    const MapView view = current_view();
    draw_cross_mark(view.to_screen(arc->centre), kYellow);
    for (const Point2 place : arc->points) draw_square_mark(view.to_screen(place), kYellow);
    // A refused arc stays, so that it can be tried again with fewer points.
    if (take_key(kKeySpace))
        restructure(mode, "Circle points inserted.", Renumbering::Walls, [&] { return insert_arc(wallnum, *arc); });
}

void choose_sector_to_join(OverheadMode& mode) {
    const int first = std::exchange(mode.sector_to_join, -1), chosen = sector_under(mode);
    if (chosen < 0 || chosen == first) return;
    if (first >= 0) {
        restructure(mode, "Sectors joined.", Renumbering::Everything, [&] { return join_sectors(first, chosen); });
    } else {
        mode.sector_to_join = chosen;
        printmessage16("Join sector - press J again on sector to join with.");
    }
}

void fill_hole(OverheadMode& mode) {
    const int wallnum = linehighlight;
    if (wallnum < 0 || wall[wallnum].nextwall >= 0) return;
    const EditResult result = restructure(mode, "Inner loop made into new sector.", Renumbering::None,
                                          [&] { return make_sector_from_hole(wallnum); });
    if (result == EditResult::Impossible) printmessage16("Can't make a sector out there.");
}

void make_first_wall(OverheadMode& mode) {
    const int wallnum = linehighlight, sectnum = owner_of_wall(wallnum);
    if (sectnum < 0) return;
    restructure_always(mode, "This wall now sector's first wall (sector[].wallptr)", Renumbering::Walls,
                       [&] { setfirstwall(sectnum, wallnum); });
}

void insert_or_duplicate(OverheadMode& mode) {
    if (highlightsectorcnt != kNothingHighlighted) {
        duplicate_sectors(mode);
    } else if (highlightcnt != kNothingHighlighted) {
        duplicate_sprites();
    } else {
        insert_vertex(mode);
    }
}

void delete_sectors_under_pointer(OverheadMode& mode) {
    const int sectnum = sector_under(mode);
    if (sectnum < 0) return;
    const bool whole_group = is_sector_highlighted(sectnum);
    const std::vector<int> doomed = whole_group ? highlightsector : std::vector{sectnum};
    restructure_always(mode, whole_group ? "Highlighted sectors deleted." : "Sector deleted.", Renumbering::Everything,
                       [&] { delete_sectors(doomed); });
}

void check_links(OverheadMode& mode) {
    if (is_down(kKeyLeftShift) && is_down(kKeyLeftControl)) {
        show_message_now("CHECKING ALL POINTERS!");
        // A damaged map's wall ranges are rebuilt, so no list can be trusted after it.
        restructure_always(mode, "ALL POINTERS CHECKED!", Renumbering::Everything, relink_everything);
    } else if (linehighlight >= 0) {
        checksectorpointer(linehighlight, owner_of_wall(linehighlight));
        asksave = true;
        printmessage16("Highlighted line pointers checked.");
    }
}
