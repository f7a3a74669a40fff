// What the 2D mode keeps for the length of one visit, and what its keys act on.
#pragma once

#include <optional>

#include "editor/geometry/sector_drawing.h"
#include "editor/overhead/overhead_mode.h"

inline constexpr int kInitialCurvePoints = 7;

struct OverheadMode {
    Point2 pointer;                            // the map point under the pointer in this frame
    int32_t buttons = 0, oldmousebstatus = 0;  // the kMouse bits of this frame and of the last

    SectorDrawing drawing;
    int sector_to_join = -1;  // chosen by the first J
    int curvewall = -1;       // the wall that is being bent into an arc
    int curvepoints = kInitialCurvePoints;

    std::optional<Point2> sectordrag;  // while the highlighted sectors are dragged, where they were last put
    Point2 box_start, box_end;         // the selection box's corners on the screen

    OverheadVisit visit;
};

Point2 pointer_pixel();

// The first sector that holds the pointer, or -1.
int sector_under(const OverheadMode& mode);

// The sprite that `pointhighlight` names, or -1.
int sprite_under_pointer();

// What an edit does to the numbers that the mode's lists hold. Appending sectors and walls leaves them all true.
enum class Renumbering { None, Walls, Everything };

// After an edit that was done: forgets the drawing, which keeps its points just past the used walls and names walls by
// number, so that any edit may have spoilt it; with Walls also whatever names a wall by its number, and with Everything
// whatever names anything. Nothing is linked again, since the numbers may be stale.
void forget_renumbered(OverheadMode& mode, Renumbering renumbering);

// Before an edit that may renumber sectors or walls: lets go of everything that names one by its number, and abandons
// the drawing. The highlighted sectors are linked again first, so that the edit sees the true map.
void release_indexes(OverheadMode& mode);

// After such an edit.
void note_structure_changed();

// Makes the map fit to be saved. The highlighted sectors are left linked.
void tidy_map(OverheadMode& mode);

// Makes it fit to be shown in 3D, in the same way, but keeps any sectors without walls with their sprites: only a save,
// which asks first, drops them.
void settle_map();
