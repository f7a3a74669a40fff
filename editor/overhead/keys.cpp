// The table of the 2D mode's keys, and the few that only change the view.
#include "editor/overhead/keys.h"

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/object_keys.h"
#include "editor/overhead/pointer_actions.h"
#include "editor/overhead/status_bar.h"
#include "editor/overhead/structure_keys.h"
#include "engine/base/text.h"
#include "engine/frame/screenshot.h"
#include "engine/platform/video.h"

namespace {

void take_screenshot(OverheadMode&) {
    if (screencapture("captxxxx.tga", shift_is_down() ? kCaptureInverted : 0) != 0)
        printmessage16(format_text("Screenshot not saved: %s.", screenshot_failure().c_str()));
    // Reached whether or not the capture worked, and after any failure message has been printed.
    showframe();
}

void start_at_camera(OverheadMode& mode) {
    // The start place is stored with the board, so moving it counts as a change and raises
    // asksave, which a successful save clears again. The toggles below alter only the view and
    // leave that flag alone.
    set_start_place(camera_place());
    mode.visit.start_position_set = true;
    asksave = true;
}

void toggle_captions(OverheadMode&) {
    showtags = !showtags;
    printmessage16(showtags ? "Show tags ON" : "Show tags OFF");
}

void cycle_grid(OverheadMode&) {
    // Steps through 0 to kFinestGrid and then wraps round to 0; the + 1 in the divisor is what
    // keeps the finest grid within reach.
    grid = static_cast<int16_t>((grid + 1) % (kFinestGrid + 1));
}

void toggle_grid_lock(OverheadMode&) {
    gridlock = !gridlock;
    printmessage16(gridlock ? "Grid locking ON" : "Grid locking OFF");
}

enum class With { Anything, Alt, Control, RightControl };

// Tells only whether the wanted modifier is down and does not rule out others. Anything therefore
// fits with Alt or Control held too, which is why such a row must stand below the modified rows of
// its key. Delete with the left Control key, for instance, falls through to the row that deletes a
// sprite.
bool is_held(With modifier) {
    switch (modifier) {
        case With::Alt: return alt_is_down();
        case With::Control: return control_is_down();
        case With::RightControl: return is_down(kKeyRightControl);
        default: return true;
    }
}

// A row with this key runs in every frame, and finds out for itself whether there is anything to do.
constexpr Scancode kEveryFrame = kKeyNone;

// Every action has this one signature, so even those that do not use the mode take it as a
// parameter.
struct KeyRow {
    Scancode key;
    With modifier;
    void (*action)(OverheadMode& mode);
};

// The rows are tried in order and the first that fits consumes the press, so a key's modified rows come first.
constexpr KeyRow kKeys[] = {
    {kKeyF12, With::Anything, take_screenshot},
    {kKeyB, With::Anything, toggle_object_blocking},
    {kKeyF, With::Alt, make_first_wall},
    {kKeyO, With::Anything, push_sprite_to_wall},
    {kEveryFrame, With::Anything, run_turning},
    {kKeyScrollLock, With::Anything, start_at_camera},

    {kKeyF5, With::Anything, show_game_sector_data},
    {kKeyF6, With::Anything, show_game_object_data},
    {kKeyF7, With::Anything, edit_game_sector_data},
    {kKeyF8, With::Anything, edit_game_object_data},
    {kKeyT, With::Control, toggle_captions},
    {kKeyT, With::Alt, edit_object_lotag},
    {kKeyT, With::Anything, edit_sector_lotag},
    {kKeyH, With::Control, toggle_object_hitscan},
    {kKeyH, With::Alt, edit_object_hitag},
    {kKeyH, With::Anything, edit_sector_hitag},
    {kKeyP, With::Anything, edit_sector_palettes},
    {kKeyE, With::Anything, edit_sprite_status},
    {kKeyTab, With::Anything, show_data_panel},

    {kEveryFrame, With::Anything, run_point_box},
    {kEveryFrame, With::Anything, run_sector_box},
    {kEveryFrame, With::Anything, run_dragging},
    {kEveryFrame, With::Anything, run_centring},
    {kEveryFrame, With::Anything, run_zoom},
    {kKeyG, With::Anything, cycle_grid},
    {kKeyL, With::Anything, toggle_grid_lock},

    {kKeyJ, With::Anything, choose_sector_to_join},
    {kKeyS, With::Alt, fill_hole},
    {kKeyS, With::Anything, insert_sprite_at_pointer},
    {kKeyC, With::Anything, toggle_arc},
    {kKeyPadMinus, With::Anything, use_fewer_arc_points},
    {kKeyPadPlus, With::Anything, use_more_arc_points},
    {kEveryFrame, With::Anything, run_arc},
    {kKeySpace, With::Anything, place_drawing_point},
    {kKeyEnter, With::Anything, check_links},
    {kKeyBackspace, With::Anything, remove_drawing_point},
    {kKeyDelete, With::RightControl, delete_sectors_under_pointer},
    {kKeyDelete, With::Anything, delete_sprite_under_pointer},
    {kKeyInsert, With::Anything, insert_or_duplicate},
};

}  // namespace

void run_overhead_keys(OverheadMode& mode) {
    // The modifier is tested before take_key, so a row that does not fit leaves the press for a
    // later one: Alt+T passes the Control row untouched and is taken by the next. The loop does
    // not stop at a match, so several keys can act in one frame, and the rows for every frame run
    // at their own place in the table, seeing what earlier rows have done.
    for (const KeyRow& row : kKeys)
        if (row.key == kEveryFrame || (is_held(row.modifier) && take_key(row.key))) row.action(mode);
}
