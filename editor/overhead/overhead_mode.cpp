// The 2D mode's loop, and the hand-over from and to the 3D mode.
#include "editor/overhead/overhead_mode.h"

#include <algorithm>
#include <utility>

#include "common/video/saved_video_mode.h"
#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/app/program.h"
#include "editor/app/settings.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/keys.h"
#include "editor/overhead/map_picture.h"
#include "editor/overhead/menu.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/art/brightness.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/frame/video.h"
#include "engine/scene/pick.h"
#include "engine/world/sectors.h"

namespace {

// Switches the screen between the two video modes and runs frames until the user asks for the 3D
// mode and its video mode can be set. A frame takes input and works out what the pointer is near,
// draws the map, and only then runs the keys, so whatever is drawn while they run lands on top of
// the map. Highlighted sectors outlive a visit: they are cut loose on entry, and once more when
// leaving fails.
constexpr int kPointerMargin = 8;

Point2 view_size_3d() {
    return {xdimgame, ydimgame};
}

Point2 map_area_size() {
    return {xdim2d, ydim2d - kStatusBarHeight};
}

// Keeps the pointer at the same relative place when its area changes size: x 320 in a width of 640
// becomes 640 in a width of 1280.
void rescale_pointer(Point2 from, Point2 to) {
    searchx = muldiv(searchx, to.x, from.x);
    searchy = muldiv(searchy, to.y, from.y);
}

bool set_3d_video_mode() {
    return setgamemode(fullscreen, xdimgame, ydimgame, bppgame) >= 0;
}

bool enter() {
    // Takes the press that led here, so that wants_3d_mode does not answer it in the first frame.
    take_key(Binding::SwitchMode);
    fit_on_desktop(fullscreen, xdim2d, ydim2d);
    if (qsetmodeany(xdim2d, ydim2d) < 0) {
        wrenkprintf("The 2D mode's %d * %d could not be set\n", xdim2d, ydim2d);
        if (!set_3d_video_mode()) exit_for_refused_video_mode();  // the attempt may have cost the window
        return false;
    }
    // qsetmodeany raises sizes below its minimum, so the size in force is copied back before
    // map_area_size uses it.
    xdim2d = xdim;
    ydim2d = ydim;
    rescale_pointer(view_size_3d(), map_area_size());
    draw_status_bar();

    pointhighlight = -1;
    drop_point_highlight();
    cut_loose(highlightsector);
    return true;
}

// False when the 3D video mode is refused and ending the program would lose edits.
bool leave() {
    settle_map();
    if (set_3d_video_mode()) {
        // A box still being dragged has a count of 0 and no list behind it. Dropping it resets the
        // count; a finished highlight is kept for the next visit.
        if (highlightsectorcnt == kDraggingBox) drop_sector_highlight();
        rescale_pointer(map_area_size(), view_size_3d());
        return true;
    }
    if (!asksave) exit_for_refused_video_mode();
    report_refused_video_mode();
    draw_status_bar();
    printmessage16("The 3D video mode could not be set.");
    // The 2D mode goes on, and its highlighted sectors have to be loose for dragging.
    cut_loose(highlightsector);
    return false;
}

void take_input(OverheadMode& mode) {
    // A true result becomes an Escape press, which run_frame answers with the board menu.
    if (pump_events()) keystatus[kKeyEscape] = 1;
    OSD_DispatchQueued();
    // The buttons of the frame before are kept, so that a press or a release shows as a difference
    // between the two.
    mode.oldmousebstatus = std::exchange(mode.buttons, move_pointer(kPointerMargin));
    nudge_camera(KeyAction::OncePerPress);
    move_camera(Rounding::Down);

    // Worked out after the camera has moved, so that the map point belongs to the view this frame
    // draws.
    mode.pointer = getpoint(pointer_pixel());
    linehighlight = getlinehighlight(mode.pointer);
    if (mode.drawing.is_active()) mode.drawing.move_loose_end(adjustmark(mode.pointer, mode.drawing.drawwallend));
}

void draw_frame(const OverheadMode& mode) {
    const MapView view = current_view();
    select_map_area();
    clear2dscreen();
    draw2dgrid(view, grid);
    draw_start_position(view);

    // For these three the drawing's segments count as walls of the map.
    const int16_t walls_in_use = std::exchange(numwalls, std::max<int16_t>(numwalls, mode.drawing.drawwallend));
    draw2dscreen(view, ang);
    draw_captions(view);
    printcoords16(posx, posy, ang);
    // Put back before the keys run, or they would take the drawing's segments for walls of the
    // map.
    numwalls = walls_in_use;

    for (const int s : highlightsector) fillsector(view, s, kGreen);
    draw_pointer(pointer_pixel());
    if (linehighlight >= 0) {
        const Point2 nearest = getclosestpointonwall(mode.pointer, linehighlight);
        draw_pixel(view.to_screen(nearest), wall[linehighlight].nextwall >= 0 ? kWhite : kMagenta);
    }
    OSD_Draw();
}

bool wants_3d_mode() {
    if (!take_key(Binding::SwitchMode)) return false;
    updatesector(posx, posy, cursectnum);
    if (cursectnum < 0) printmessage16("Arrow must be inside a sector before entering 3D mode.");
    return cursectnum >= 0;
}

// True when the user asks for the 3D mode.
bool run_frame(OverheadMode& mode) {
    take_input(mode);
    draw_frame(mode);
    run_overhead_keys(mode);
    ExtCheckKeys();
    check_point_highlight();
    showframe();
    measure_frame();

    // Escape goes before the mode switch: clearkeys then forgets the other presses, and the frame
    // ends without a switch.
    if (!take_key(kKeyEscape)) return wants_3d_mode();
    run_board_menu(mode);
    clearkeys();
    return false;
}

}  // namespace

OverheadVisit overheadeditor(std::string_view notice) {
    if (!enter()) return {};
    if (!notice.empty()) printmessage16(notice);
    const int32_t savedposz = posz;
    OverheadMode mode;
    // leave() is tried only after a frame that asks for the 3D mode; when it fails, the loop
    // carries on with the same state.
    while (!(run_frame(mode) && leave())) {
    }
    posz = savedposz;
    return mode.visit;
}
