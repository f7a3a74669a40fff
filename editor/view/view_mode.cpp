#include "editor/view/view_mode.h"

#include <string_view>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/settings.h"
#include "editor/extensions/hooks.h"
#include "editor/overhead/board_files.h"
#include "editor/overhead/overhead_mode.h"
#include "editor/view/edit_keys.h"
#include "editor/view/eye_height.h"
#include "editor/view/overlay.h"
#include "editor/view/pick.h"
#include "engine/art/brightness.h"
#include "engine/base/text.h"
#include "engine/console/commands.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"

namespace {

constexpr int kPointerMargin = 4;

enum class Answer { Yes, No, WindowClosed };

// The keys that mean no stay down, and so also act in the frame that follows.
Answer ask(std::string_view question) {
    draw_3d_view();
    printmessage256(question);
    showframe();
    while (!is_down(kKeyEnter) && !is_down(kKeyEscape) && !is_down(kKeySpace) && !is_down(kKeyN)) {
        if (wait_for_events()) return Answer::WindowClosed;
        if (take_key(kKeyY)) return Answer::Yes;
    }
    return Answer::No;
}

// Never true while changes that the user wanted saved are not.
bool user_quits() {
    if (ask("Really want to quit?") == Answer::No) return false;
    if (!asksave || ask("Save changes?") != Answer::Yes) return true;
    const auto confirm = [](std::string_view question) { return ask(question) == Answer::Yes; };
    const SaveResult result = save_board(confirm);
    if (result.saved()) return true;
    drop_pick();  // tidying the map for the save may have renumbered it
    post_notice(not_saved_message(result));
    return false;
}

void run_frame() {
    if (pump_events()) keystatus[kKeyEscape] = 1;
    OSD_DispatchQueued();
    ExtPreCheckKeys();
    draw_3d_view();
    ExtCheckKeys();
    draw_notice();
    nextpage();
    measure_frame();
}

void handle_screen_keys() {
    if (take_key(kKeyF11)) {
        brightness = static_cast<int16_t>((brightness + 1) % (kMaxBrightness + 1));
        setbrightness(brightness, palette, 0);
    }
    // The log has had the file's name and the reason; the top line has room for the reason.
    if (take_key(kKeyF12) && screencapture("captxxxx.tga", shift_is_down() ? kCaptureInverted : 0) != 0)
        show_notice(format_text("Screenshot not saved: %s.", screenshot_failure().c_str()));
}

void visit_overhead_mode() {
    overheadeditor();
    take_key(Binding::SwitchMode);
    drop_pick();
}

}  // namespace

void run_view_mode() {
    do {
        run_frame();
    } while (!take_key(kKeyEscape) || !user_quits());
}

void editinput() {
    handle_screen_keys();
    const int32_t buttons = move_pointer(kPointerMargin);
    showmouse();

    nudge_camera(KeyAction::WhileHeld);
    move_camera(Rounding::TowardZero);
    update_eye_height();

    // The left button holds on to the pick, so that an object can be edited while it moves from under the pointer.
    searchit = buttons & kMouseLeft ? kSearchOff : kSearchWanted;
    handle_edit_keys();

    if (is_down(Binding::SwitchMode)) visit_overhead_mode();
}
