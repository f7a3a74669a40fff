// The 2D mode's targets, and keeping its indexes true across edits.
#include "editor/overhead/mode_state.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/selection.h"
#include "editor/view/pick.h"
#include "engine/world/sectors.h"

// Translates the pointer and highlights into sectors and sprites, and lets go of stored numbers
// when an edit may make them stale. An edit calls release_indexes before it or forget_renumbered
// after it, then note_structure_changed; tidy_map and settle_map prepare the whole map for saving
// or for 3D.
Point2 pointer_pixel() {
    return {searchx, searchy};
}

int sector_under(const OverheadMode& mode) {
    return first_sector_at(mode.pointer);
}

int sprite_under_pointer() {
    // A vertex or -1 gives a negative number, which is rejected before the array is read; 16389
    // means sprite 5.
    const int number = pointhighlight - kFirstSpriteHighlight;
    return number >= 0 && sprite[number].in_use() ? number : -1;
}

void forget_renumbered(OverheadMode& mode, Renumbering renumbering) {
    mode.drawing.abandon();
    if (renumbering == Renumbering::None) return;
    drop_point_highlight();
    drop_pick();
    pointhighlight = linehighlight = -1;
    mode.curvewall = -1;
    if (renumbering == Renumbering::Walls) return;
    set_highlighted_sectors({});
    mode.sector_to_join = -1;
    mode.sectordrag.reset();
}

void release_indexes(OverheadMode& mode) {
    drop_sector_highlight();
    forget_renumbered(mode, Renumbering::Everything);
}

void note_structure_changed() {
    asksave = true;
    updatesector(posx, posy, cursectnum);
}

void tidy_map(OverheadMode& mode) {
    const auto has_no_walls = [](const sectorrec& room) { return room.wallnum <= 0; };
    // Saving drops sectors without walls and so shifts later numbers. Without such sectors, the
    // highlights can survive the save.
    if (std::any_of(sector.begin(), sector.begin() + numsectors, has_no_walls)) release_indexes(mode);
    relink_sectors(highlightsector);
    fixspritesectors();
    updatesector(posx, posy, cursectnum);
}

void settle_map() {
    relink_sectors(highlightsector);
    refile_sprites();
    updatesector(posx, posy, cursectnum);
}
