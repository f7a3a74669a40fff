// The editor's start-up, in order, and its ends.
#include "editor/app/program.h"

#include <cstdlib>
#include <string>

#include "common/video/saved_video_mode.h"
#include "editor/app/board.h"
#include "editor/app/browser.h"
#include "editor/app/camera.h"
#include "editor/app/command_line.h"
#include "editor/app/console_commands.h"
#include "editor/app/settings.h"
#include "editor/app/start_window.h"
#include "editor/app/tile_names.h"
#include "editor/definitions/definitions.h"
#include "editor/extensions/hooks.h"
#include "editor/overhead/board_files.h"
#include "editor/overhead/overhead_mode.h"
#include "editor/view/overlay.h"
#include "editor/view/view_mode.h"
#include "engine/art/brightness.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/frame/engine.h"
#include "engine/frame/video.h"
#include "engine/platform/desktop.h"
#include "engine/platform/program.h"
#include "engine/platform/system.h"
#include "engine/platform/timer.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"

namespace {

constexpr int kTicksPerSecond = 120;
constexpr int64_t kTileCacheSize = 1 << 20;

// False when the user would rather not start.
bool ask_for_video_settings() {
    if (quitevent) return false;
    startwin_settings settings{fullscreen, xdim2d, ydim2d, xdimgame, ydimgame, bppgame, forcesetup};
    if (startwin_run(settings) == kStartCancelled) return false;

    fullscreen = settings.fullscreen;
    xdim2d = settings.xdim2d;
    ydim2d = settings.ydim2d;
    xdimgame = settings.xdim3d;
    ydimgame = settings.ydim3d;
    bppgame = settings.bpp3d;
    forcesetup = settings.forcesetup;
    return true;
}

void add_group_files(const std::vector<std::string>& group_files) {
    for (const std::string& name : group_files) {
        wrenkprintf("Adding %s\n", name.c_str());
        initgroupfile(name);
    }
}

void start_input() {
    inittimer(kTicksPerSecond, keytimerstuff);
    initinput();
    initmouse();
}

bool load_art() {
    if (loadpics("tiles000.art", kTileCacheSize) != 0) {
        wrenkputs("Failed to load the tile art.\n");
        return false;
    }
    loadnames();
    if (loaddefinitionsfile(defsfilename) == 0) wrenkputs("Definitions file loaded.\n");
    return true;
}

void start_video() {
    if (set_saved_video_mode(fullscreen, xdimgame, ydimgame, bppgame) < 0) exit_for_refused_video_mode();
    setbrightness(brightness, palette, 0);
    find_palette_extremes();
}

bool map_exists(const std::string& path) {
    return static_cast<bool>(OpenResource(path, map_search_mode()));
}

std::string unused_board_name() {
    std::string name = kNewBoardName;
    for (int number = 2; map_exists(name); ++number) name = format_text("newboard%d.map", number);
    return name;
}

// An empty board has nothing to show in 3D, so work on it begins in the 2D mode.
void begin_new_board() {
    std::string notice;
    if (is_unreadable_file(boardfilename))
        notice = format_text("New board: %s could not be read.", std::string(file_name_of(boardfilename)).c_str());
    if (map_exists(boardfilename)) {
        // The file is there but was refused. Under its name, the first save would destroy it.
        wrenkprintf("%s: Invalid map format.\n", boardfilename.c_str());
        boardfilename = unused_board_name();
    }
    empty_the_board();
    const OverheadVisit visit = overheadeditor(notice);
    take_key(Binding::SwitchMode);
    if (!visit.start_position_set) set_start_place(camera_place());
}

void open_first_board() {
    reset_extra_fields();
    wm_setwindowtitle(kNewBoardTitle);
    if (!load_board(boardfilename)) begin_new_board();
    totalclock = lockclock = 0;
}

void stop_services() {
    clearfilenames();
    ExtUnInit();
    uninitengine();
}

}  // namespace

int app_main(int argc, const char* const* argv) {
    pathsearchmode = 1;
    register_console_commands();
    wm_setapptitle(yomsig);
    wm_allowbackgroundidle(true);
    editstatus = 1;

    const CommandLine command_line = read_command_line({argv + 1, argv + argc});
    if (command_line.wants_help) {
        show_command_line_help();
        return EXIT_SUCCESS;
    }
    boardfilename = command_line.map_path;

    const int started = ExtInit();
    if (started == kEngineFailed) {
        wrenksetlogfile("wrenk.log");  // the failure came before the log was opened, and it is what the log must hold
        if (const auto failure = take_engine_failure()) write_to_log_file((*failure + '\n').c_str());
        return kEngineFailed;
    }
    const bool ask = started == kNoSettingsFile || forcesetup || command_line.wants_setup;
    if (ask && !ask_for_video_settings()) return EXIT_SUCCESS;

    add_group_files(command_line.group_files);
    wrenksetlogfile("wrenk.log");
    // ExtInit has said it everywhere else, before the settings dialog; the log, just emptied, gets it alone.
    if (const auto problem = take_user_folder_problem()) write_to_log_file((*problem + '\n').c_str());
    start_input();
    if (!load_art()) {
        stop_services();
        return EXIT_FAILURE;
    }
    start_video();
    open_first_board();

    run_view_mode();
    shut_down_editor();
    return EXIT_SUCCESS;
}

void shut_down_editor() {
    const auto cache_bytes = static_cast<int>(cachesize), art_bytes = static_cast<int>(artsize);
    stop_services();
    wrenkprintf("Memory status: %d(%d) bytes\n", cache_bytes, art_bytes);
    wrenkprintf("%s\n", yomsig);
}

// The size that was asked for: `xdim` and `ydim` still describe the mode before, if there was one.
void report_refused_video_mode() {
    wrenkprintf("%d * %d not supported in this graphics mode\n", xdimgame, ydimgame);
}

void exit_for_refused_video_mode() {
    report_refused_video_mode();
    stop_services();
    std::exit(EXIT_FAILURE);
}
