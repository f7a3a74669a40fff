// The order in which the game's services start.
#include "game/app/korstartup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/data_folders.h"
#include "common/video/saved_video_mode.h"
#include "engine/art/tiles.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/frame/engine.h"
#include "engine/frame/video.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/resource/group_file.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/korstartwin.h"
#include "game/app/kortrace.h"
#include "game/level/korboard.h"
#include "game/media/korsound.h"
#include "game/ui/korflash.h"
#include "game/ui/korstatus.h"

namespace {

constexpr const char* kProductName = "QVKorvax";
constexpr const char* kFirstArtFile = "tiles000.art";
constexpr int kCacheSize = 8 << 20;  // bytes

void show_progress(const char* step) {
    std::printf(" %s...\n", step);
}

// A group file that was there but could not be read is named first in the box, as what it held is likely what was
// missing; standard output and the log have had it when it was refused.
[[noreturn]] void exit_with_engine_error() {
    show_fatal_message("Wrenk Engine Initialisation Error",
                       format_text("There was a problem initialising the Wrenk engine: %s", engineerrstr),
                       refused_group_files());
    std::exit(EXIT_FAILURE);
}

// Unlike crashgame this writes no settings, which may not have been taken over yet.
[[noreturn]] void abandon_start(const std::string& reason) {
    show_fatal_message(kStartErrorTitle, reason, refused_group_files());
    stop_services();
    std::exit(EXIT_FAILURE);
}

// The map was named from the current folder, which is about to be left. A resource's name cannot lead out of the
// folders on the search path, so a map elsewhere brings its own folder along.
void keep_named_map_in_reach() {
    add_current_folder();
    if (!boardfilename.starts_with('/') && boardfilename.find("../") == std::string::npos) return;
    const std::filesystem::path map = std::filesystem::absolute(boardfilename);
    addsearchpath(map.parent_path().string());
    boardfilename = map.filename();
}

// What kept the per-user folder from being entered, if anything, which is logged once the log is open.
std::optional<std::string> choose_folders_and_map(std::span<const char* const> arguments) {
    add_installed_data_folders();
    korargv(arguments);
    if (singlemapmode) keep_named_map_in_reach();
    return enter_user_folder();
}

void open_log() {
    wrenksetlogfile("korvax.log");
    wm_setapptitle(kProductName);
    wm_setwindowtitle(kProductName);
    wrenkprintf("\n%s\nKorvax V1.00\nVersion %s.\nBuilt %s %s.\n", kProductName, KORVAX_VERSION, __DATE__, __TIME__);
}

startwin_settings settings_to_offer() {
    const SoundFormat sound = sound_format();
    return {
        .fullscreen = fullscreen,
        .xdim = xdimgame,
        .ydim = ydimgame,
        .bpp = bppgame,
        .forcesetup = forcesetup,
        .usemouse = uses_device(kUseMouse),
        .usejoy = uses_device(kUseJoystick),
        .samplerate = sound.rate,
        .bitspersample = sound.bits,
        .channels = sound.channels,
    };
}

void accept_settings(const startwin_settings& chosen) {
    fullscreen = chosen.fullscreen;
    xdimgame = chosen.xdim;
    ydimgame = chosen.ydim;
    bppgame = chosen.bpp;
    forcesetup = chosen.forcesetup;
    use_device(kUseMouse, chosen.usemouse);
    use_device(kUseJoystick, chosen.usejoy);
    set_sound_format({chosen.samplerate, chosen.bitspersample, chosen.channels});
}

void settle_settings() {
    reset_keys();
    show_progress("korloadsetup");
    korloadsetup();
    if (!forcesetup) return;

    startwin_settings settings = settings_to_offer();
    if (startwin_run(settings) == kStartCancelled) {
        uninitengine();
        std::exit(EXIT_SUCCESS);
    }
    accept_settings(settings);
}

void start_engine_and_game() {
    show_progress("initgroupfile");
    initgroupfile("stuff.dat", ForeignFile::Refused);  // may be missing: the data can be loose files too
    if (initengine() != 0) exit_with_engine_error();
    show_progress("inittimer");
    inittimer(kTicksPerSecond);
    show_progress("korinitmultiplayers");
    korinitmultiplayers();
    show_progress("loadpics");
    if (loadpics(kFirstArtFile, kCacheSize) != 0) abandon_start(format_text("Could not load %s.", kFirstArtFile));
    show_progress("korpreinit");
    korpreinit();
    show_progress("korgamestarted");
    korgamestarted();
}

void start_input() {
    show_progress("initinput");
    initinput();
    show_progress("initmouse");
    if (option[kOptionDevices] != 0) initmouse();
}

void start_video() {
    if (set_saved_video_mode(fullscreen, xdimgame, ydimgame, bppgame) != 0)
        abandon_start(format_text("Could not set the video mode %d x %d, %d-bit.", xdimgame, ydimgame, bppgame));
    korfirstpass();  // or a single map would ignore the brightness setting until its first flash
}

}  // namespace

void start_services(std::span<const char* const> arguments) {
    const std::optional<std::string> folder_problem = choose_folders_and_map(arguments);
    open_log();
    if (folder_problem) wrenkprintf("%s\n", folder_problem->c_str());
    if (preinitengine() != 0) exit_with_engine_error();
    settle_settings();
    start_engine_and_game();
    start_input();
    if (dbgflag) {
        show_progress("debug mode: ON");
        open_trace();
    }
    start_video();
    show_progress("initsb");
    initsb(sound_format());
    register_game_commands();
}
