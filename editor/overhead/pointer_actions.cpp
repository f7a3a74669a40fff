// Selection boxes, dragging, centring and zooming.
#include "editor/overhead/pointer_actions.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/geometry/sector_edits.h"
#include "editor/geometry/wall_edits.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/scene/pick.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

// Zooming stops once it is past these two; a slow frame may overshoot them, but never goes below the third.
constexpr int32_t kNearZoom = 16384;
constexpr int32_t kFarZoom = 24;
constexpr int32_t kLeastZoom = 16;

// ---- Boxes

void start_box(OverheadMode& mode, int16_t& count) {
    // Both corners begin at the pointer, and the count of 0 tells later frames that a box is under
    // way.
    mode.box_start = mode.box_end = pointer_pixel();
    count = kDraggingBox;
}

void stretch_box(OverheadMode& mode, int colour) {
    mode.box_end = pointer_pixel();
    draw_rectangle(mode.box_start, mode.box_end, colour);
}

MapBox box_on_map(const OverheadMode& mode) {
    // The corners are kept in pixels and become map points only here, so the view at the time of
    // release decides what the box covers.
    return {getpoint(mode.box_start), getpoint(mode.box_end)};
}

// ---- Vertices and sprites

Point2 place_of(int entry) {
    return entry < kFirstSpriteHighlight ? wall[entry].xy() : sprite[entry - kFirstSpriteHighlight].xy();
}

void shift_highlighted_points(Point2 offset) {
    // Every entry moves by the same offset, which keeps the shape. Vertices that coincided when
    // they were highlighted are all in the list, because walls are picked by position.
    for (const int entry : highlight) {
        const Point2 place = place_of(entry) + offset;
        if (entry < kFirstSpriteHighlight) {
            put_at(wall[entry], place);
        } else {
            put_at(sprite[entry - kFirstSpriteHighlight], place);
        }
    }
}

// A sprite stays behind where no sector can hold it at its height.
void drag_sprite(int number, Point2 target) {
    // The sector is looked up before anything changes, so a refused move leaves both the place and
    // the sector as they were.
    const int home = first_sector_holding(sprite[number], target);
    if (home < 0) return;
    put_at(sprite[number], target);
    changespritesect(number, home);
}

void drag_points(Point2 target) {
    if (pointhighlight < 0) return;
    if (is_point_highlighted(pointhighlight)) {
        // The offset is measured from the grabbed point, which therefore lands on the target.
        // Grabbed at (100, 50) with the target (128, 64), all move by (28, 14); in the next frame
        // the offset is zero unless the target has changed.
        shift_highlighted_points(target - place_of(pointhighlight));
    } else if (pointhighlight < kFirstSpriteHighlight) {
        dragpoint(pointhighlight, target.x, target.y);
    } else if (sprite_under_pointer() >= 0) {
        drag_sprite(sprite_under_pointer(), target);
    }
    asksave = true;
}

void drop_points(OverheadMode& mode) {
    if (is_point_highlighted(pointhighlight)) {
        for (const int number : highlighted_sprites()) settle_sprite(number);
    } else if (sprite_under_pointer() >= 0) {
        settle_sprite(sprite_under_pointer());
    }

    // The place is remembered rather than the number, because deleting walls can renumber those
    // that remain.
    const std::optional<Point2> dropped_at =
        pointhighlight >= 0 ? std::optional(place_of(pointhighlight)) : std::nullopt;
    if (has_collapsed_walls()) {
        // The mode has to let go of its wall indexes before the deletion makes them stale.
        release_indexes(mode);
        delete_collapsed_walls();
        note_structure_changed();
        printmessage16("Point deleted.");
    }
    if (dropped_at) refit_walls_at(*dropped_at);
}

// ---- Sectors

void grab_sectors(OverheadMode& mode) {
    int16_t grabbed = -1;
    updatesector(mode.pointer.x, mode.pointer.y, grabbed);
    // A press outside the highlighted sectors leaves this empty, and drag_sectors then does
    // nothing until the next press.
    mode.sectordrag = is_sector_highlighted(grabbed) ? std::optional(snap_to_grid(mode.pointer)) : std::nullopt;
}

void drag_sectors(OverheadMode& mode) {
    if (!mode.sectordrag) return;
    const Point2 target = snap_to_grid(mode.pointer), offset = target - *mode.sectordrag;
    transform_sectors(
        highlightsector, [=](Point2 place) { return place + offset; }, 0);
    // Moving the reference along keeps an offset from being applied twice: a drag from x 1024 to
    // 2048 moves the sectors by 1024, and a next frame at 2048 moves them by 0. As only
    // differences of snapped points are used, vertices off the grid keep their distance from it.
    mode.sectordrag = target;
    asksave = true;
}

}  // namespace

void run_point_box(OverheadMode& mode) {
    if (highlightsectorcnt != kNothingHighlighted) return;
    const bool held = is_down(kKeyRightShift), dragging = highlightcnt == kDraggingBox;
    if (held && dragging) {
        stretch_box(mode, kMagenta);
    } else if (held) {
        // Dropping resets the count to kNothingHighlighted, so it has to come before start_box
        // writes kDraggingBox.
        drop_point_highlight();
        start_box(mode, highlightcnt);
    } else if (dragging) {
        // Either call ends the drag, since the count leaves 0 even when nothing or too much was
        // caught. With Ctrl the box is ignored and the loop of the nearest wall is taken.
        const bool fits = control_is_down() ? highlight_loop(linehighlight) : highlight_points_in(box_on_map(mode));
        if (!fits) printmessage16("Too many points to highlight.");
    }
}

void run_sector_box(OverheadMode& mode) {
    if (highlightcnt != kNothingHighlighted) return;
    const bool held = is_down(kKeyRightAlt), dragging = highlightsectorcnt == kDraggingBox;
    if (held && dragging) {
        stretch_box(mode, kLightGreen);
    } else if (held) {
        // Links the old block again before its list is lost; only then may the count be set to 0.
        drop_sector_highlight();
        start_box(mode, highlightsectorcnt);
    } else if (dragging) {
        highlight_sectors_in(box_on_map(mode));
    }
}

void run_dragging(OverheadMode& mode) {
    const bool held = mode.buttons & kMouseLeft, was_held = mode.oldmousebstatus & kMouseLeft;
    const bool moves_sectors = !highlightsector.empty();
    if (!held) {
        // The release needs the point that was being dragged, so it is handled before
        // pointhighlight is looked up afresh. While the button is held there is no new lookup, and
        // a drag keeps its point when it passes over others.
        if (was_held && !moves_sectors) drop_points(mode);
        pointhighlight = getpointhighlight(mode.pointer);
        mode.sectordrag.reset();
    } else if (moves_sectors) {
        if (!was_held) grab_sectors(mode);
        drag_sectors(mode);
    } else {
        if (!was_held) pointhighlight = getpointhighlight(mode.pointer);
        drag_points(snap_to_grid(mode.pointer));
    }
}

void run_centring(OverheadMode& mode) {
    if (!(mode.buttons & (kMouseRight | kMouseMiddle))) return;
    posx = mode.pointer.x;
    posy = mode.pointer.y;
    // The point that was under the pointer is now shown at the camera's pixel, so the pointer goes
    // there too and stays on the same place of the map.
    searchx = halfxdim16;
    searchy = midydim16;
}

void run_zoom(OverheadMode& mode) {
    // A sixteenth of the zoom for each tick: 768 with 4 ticks changes by 192.
    const auto step = [] { return (zoom >> 4) * synctics; };
    if ((is_down(Binding::StandHigh) || (mode.buttons & kMouseWheelDown)) && zoom < kNearZoom) zoom += step();
    if ((is_down(Binding::StandLow) || (mode.buttons & kMouseWheelUp)) && zoom > kFarZoom) zoom -= step();
    // At 25, a frame of 20 ticks would zoom out to 5, which becomes 16. Below 16 the step would be
    // 0 and zooming in could not start again.
    zoom = std::max(zoom, kLeastZoom);
}
