/*
 * Fills the start window from the stored settings, runs it and copies the user's choice back.
 * Shared controls handle the 3D mode; the code here adds a list of 2D modes, which depends on the
 * 3D mode's screen and is rebuilt through a callback when the screen changes. Each item in the
 * list carries its index in validmode as a tag, which is how a selection turns back into a size.
 * The window has to be opened before it is run, or the run returns at once.
 */
#include "editor/app/start_window.h"

#include "common/start_window/panels.h"
#include "common/start_window/video_controls.h"
#include "engine/base/text.h"
#include "engine/platform/desktop.h"
#include "engine/platform/program.h"

using namespace start_window;

namespace {

constexpr const char* kInterface =
#include "editor/app/startwin.editor.ui.inc"
    ;

constexpr Control videoMode2DPUButton{"videoMode2DPUButton"};
constexpr int kLeast2DWidth = 640, kLeast2DHeight = 480;

// Lists the modes that the 2D mode can use on the 3D mode's screen, with the nearest to a size selected.
void list_2d_modes(const validmodeentry& mode_3d, int32_t width, int32_t height) {
    videoMode2DPUButton.clear_items();
    for (int i = 0; i < validmodecnt; ++i) {
        const validmodeentry& mode = validmode[i];
        if (on_same_screen(mode, mode_3d) && mode.depth == kPalettedDepth && mode.width >= kLeast2DWidth &&
            mode.height >= kLeast2DHeight) {
            videoMode2DPUButton.add_item(format_text("%d × %d", mode.width, mode.height), i);
        }
    }
    // width and height are this function's own copies, so checkvideomode() can write through the
    // pointers without changing the caller's size.
    videoMode2DPUButton.select(
        checkvideomode(&width, &height, kPalettedDepth, fullscreen_word(mode_3d.fullscreen, mode_3d.display), true));
}

void read_2d_size(int32_t& width, int32_t& height) {
    // With nothing selected the arguments keep their values: the stored size in startwin_run(), 0
    // × 0 in follow_with_2d_modes().
    if (const int tag = videoMode2DPUButton.selected_tag(); tag >= 0) {
        width = validmode[tag].width;
        height = validmode[tag].height;
    }
}

void follow_with_2d_modes(const validmodeentry& mode_3d) {
    int32_t width = 0, height = 0;
    // Read before the rebuild, because list_2d_modes() empties the list that holds the selection.
    read_2d_size(width, height);
    list_2d_modes(mode_3d, width, height);
}

}  // namespace

int startwin_open() {
    system_file_chooser = run_file_panel;
    const int result = open_start_window("Wrenk", kInterface);
    if (result == 0) follow_screen_changes(follow_with_2d_modes);
    return result;
}

int startwin_run(startwin_settings& settings) {
    if (!is_open()) return kStartChosen;

    const VideoChoice stored{settings.xdim3d, settings.ydim3d, settings.bpp3d, settings.fullscreen};
    list_2d_modes(show_video_choice(stored), settings.xdim2d, settings.ydim2d);
    alwaysShowButton.set_checked(settings.forcesetup);
    // The writes to `settings` all come after this return, so a cancelled run has no effect on
    // them.
    if (modalRun() != kStartChosen) return kStartCancelled;

    const VideoChoice video = chosen_video(stored);
    settings.xdim3d = video.width;
    settings.ydim3d = video.height;
    settings.bpp3d = video.depth;
    settings.fullscreen = video.fullscreen;
    read_2d_size(settings.xdim2d, settings.ydim2d);
    settings.forcesetup = alwaysShowButton.checked();
    return kStartChosen;
}
