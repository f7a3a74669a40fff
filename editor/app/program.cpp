// The editor's start-up, in order, and its ends.
#include "editor/app/program.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// Names on the command line are the user's, from the folder that the editor was started in, which ExtInit may have
// left for the per-user folder. A name means that place when a file of that name is there, or, for a new map, when the
// folder that it names is; otherwise it is left to the search path, since the game's data names its files so too. None
// when the place's path is too long to use, as the name alone might then find another file.
std::optional<std::string> from_start_folder(const std::filesystem::path& start_folder, const std::string& name) {
    if (name.empty() || name.starts_with('/')) return name;
    // Not normalised: "link/../x.map" is the x.map beside the link's target, as the shell and the system take it.
    const std::filesystem::path there = start_folder / name;
    std::error_code error;
    const bool in_a_folder = name.find('/') != std::string::npos;
    if (!std::filesystem::exists(there, error) &&
        !(in_a_folder && std::filesystem::is_directory(there.parent_path(), error)))
        return name;
    if (there.string().size() > kLongestPath) return std::nullopt;
    return there.string();
}

std::string too_long_words(const char* doing, const std::string& name) {
    return format_text("%s %s: its full path is longer than %zu characters.\n", doing, name.c_str(), kLongestPath);
}

// What the names are taken to mean. Said before the log is opened, and so returned for it.
struct StartNames {
    std::optional<std::string> refused_map;  // too long to open
    std::vector<std::string> said;
};

StartNames take_names_from_start_folder(const std::filesystem::path& start_folder, CommandLine& command_line) {
    StartNames names;
    std::error_code error;
    if (start_folder.empty() || std::filesystem::current_path(error) == start_folder) return names;
    // The new board's own name is not the user's, and is found where the editor works.
    if (command_line.names_a_map) {
        if (const auto path = from_start_folder(start_folder, command_line.map_path)) {
            command_line.map_path = *path;
        } else {
            names.said.push_back(too_long_words("Not opening", command_line.map_path));
            names.refused_map = command_line.map_path;
        }
    }
    std::vector<std::string> group_files;
    for (const std::string& name : command_line.group_files) {
        if (const auto path = from_start_folder(start_folder, name))
            group_files.push_back(*path);
        else
            names.said.push_back(too_long_words("Not adding", name));
    }
    command_line.group_files = std::move(group_files);
    for (const std::string& line : names.said) wrenkputs(line.c_str());
    return names;
}

// What it said of missing files, for the log.
std::vector<std::string> add_group_files(const std::vector<std::string>& group_files) {
    std::vector<std::string> said;
    for (const std::string& name : group_files) {
        if (!findfrompath(name)) {
            said.push_back(format_text("Not adding %s: there is no such file.\n", name.c_str()));
            wrenkputs(said.back().c_str());
            continue;
        }
        wrenkprintf("Adding %s\n", name.c_str());
        initgroupfile(name, ForeignFile::Refused);  // named for its maps, so a file of another kind is said
    }
    return said;
}

// The log is opened once the settings are settled. What was said before, on standard output, goes into it alone: what
// kept the per-user folder from use, the group files refused, and what kept the engine from starting.
void open_log() {
    wrenksetlogfile("wrenk.log");
    const std::optional<std::string> folder_problem = take_user_folder_problem();
    if (folder_problem) write_to_log_file((*folder_problem + '\n').c_str());
    write_to_log_file(refused_group_files().c_str());
    if (const std::optional<std::string> failure = take_engine_failure()) write_to_log_file((*failure + '\n').c_str());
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

// For a map that the load refused or missed; what the 2D mode is to say of it.
std::string stand_in_for_unloaded_map() {
    std::string notice;
    if (is_unreadable_file(boardfilename))
        notice = format_text("New board: %s could not be read.", std::string(file_name_of(boardfilename)).c_str());
    if (OpenResource(boardfilename, map_search_mode())) {
        // The file is there but was refused. Under its name, the first save would destroy it.
        wrenkprintf("%s: Invalid map format.\n", boardfilename.c_str());
        name_board_beside(boardfilename);
    }
    return notice;
}

// An empty board has nothing to show in 3D, so work on it begins in the 2D mode.
void begin_new_board(const std::string& notice) {
    empty_the_board();
    const OverheadVisit visit = overheadeditor(notice);
    take_key(Binding::SwitchMode);
    if (!visit.start_position_set) set_start_place(camera_place());
}

// A map whose path was too long is not looked for by its name alone, which may find another.
void open_first_board(const std::optional<std::string>& refused_map) {
    reset_extra_fields();
    wm_setwindowtitle(kNewBoardTitle);
    if (refused_map) {
        name_board_beside(kNewBoardName);
        const std::string name(file_name_of(*refused_map));
        begin_new_board(format_text("New board: the path to %s is too long.", name.c_str()));
    } else if (!load_board(boardfilename)) {
        begin_new_board(stand_in_for_unloaded_map());
    } else if (const auto damage = damage_notice()) {
        post_notice(*damage);
    }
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

    CommandLine command_line = read_command_line({argv + 1, argv + argc});
    if (command_line.wants_help) {
        show_command_line_help();
        return EXIT_SUCCESS;
    }

    std::error_code no_folder;
    const std::filesystem::path start_folder = std::filesystem::current_path(no_folder);
    const int started = ExtInit();
    if (started == kEngineFailed) {
        open_log();
        return kEngineFailed;
    }
    const StartNames names = take_names_from_start_folder(start_folder, command_line);
    boardfilename = command_line.map_path;
    const bool ask = started == kNoSettingsFile || forcesetup || command_line.wants_setup;
    if (ask && !ask_for_video_settings()) return EXIT_SUCCESS;

    const std::vector<std::string> missing_groups = add_group_files(command_line.group_files);
    open_log();
    // What the start folder made of the names given, and the group files not there, said before the log opened.
    for (const auto& said : {names.said, missing_groups})
        for (const std::string& line : said) write_to_log_file(line.c_str());
    start_input();
    if (!load_art()) {
        stop_services();
        return EXIT_FAILURE;
    }
    start_video();
    open_first_board(names.refused_map);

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
