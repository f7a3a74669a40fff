/*
 * Lets the console reset or change the 3D video mode, and read or set two of the editor's
 * settings. A table pairs each command's name with its handler and help text, and registration
 * walks that table, so a new command needs only a handler and a row. Handlers that take values
 * check them before they change a setting, and answer ShowHelp for ones out of range.
 */
#include "editor/app/console_commands.h"

#include "editor/app/settings.h"
#include "editor/overhead/map_view.h"
#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/world/map_file.h"

namespace {

constexpr int kOldestSavedVersion = 5, kNewestSavedVersion = 8;

CommandResult restart_video(const osdcmdparms&) {
    // Outside the 3D mode the command does nothing, and Done keeps the help from being asked for.
    if (qsetmode != kVideoState3d) return CommandResult::Done;
    resetvideomode();
    if (setgamemode(fullscreen, xdim, ydim, bpp) != 0) wrenkputs("restartvid: Reset failed...\n");
    return CommandResult::Done;
}

CommandResult change_video_mode(const osdcmdparms& command) {
    if (qsetmode != kVideoState3d) return CommandResult::Done;
    const size_t count = command.arguments.size();
    if (count == 0 || count > 4) return CommandResult::ShowHelp;
    const auto number = [&](size_t index) { return leading_integer(command.arguments[index]); };

    // The count of arguments decides what they mean: one is a depth, two are a size, three are
    // both, and a fourth adds fullscreen. So "vidmode 32" keeps the present size, and "vidmode 800
    // 600" keeps the depth and the screen.
    const int32_t width = count >= 2 ? number(0) : xdim;
    const int32_t height = count >= 2 ? number(1) : ydim;
    const int32_t depth = count == 1 ? number(0) : count >= 3 ? number(2) : bpp;
    // The fourth number is only a yes or no; the display is carried over from the present
    // `fullscreen` word.
    const int32_t screen = count == 4 ? fullscreen_word(number(3) != 0, fullscreen_display(fullscreen)) : fullscreen;
    // A failure returns before the game's size, depth and screen are stored, so they keep their
    // old values.
    if (setgamemode(screen, width, height, depth) != 0) {
        wrenkputs("vidmode: Mode change failed!\n");
        return CommandResult::Done;
    }
    // The size as it was set, which may have been adjusted: the one asked for could be 0.
    xdimgame = xdim;
    ydimgame = ydim;
    bppgame = depth;
    fullscreen = screen;
    return CommandResult::Done;
}

CommandResult change_map_version(const osdcmdparms& command) {
    if (command.arguments.empty()) {
        wrenkprintf("mapversion is %d\n", mapversion);
        return CommandResult::Done;
    }
    const int32_t version = leading_integer(command.arguments[0]);
    if (version < kOldestSavedVersion || version > kNewestSavedVersion) return CommandResult::ShowHelp;
    // Printed before the assignment, as it needs the old value too.
    wrenkprintf("mapversion is now %d (was %d)\n", version, mapversion);
    mapversion = version;
    return CommandResult::Done;
}

CommandResult change_sprite_extents(const osdcmdparms& command) {
    // Two or more arguments, like none, only print the present state.
    if (command.arguments.size() != 1) {
        wrenkprintf("showspriteextents is %d\n", showspriteextents);
        return CommandResult::Done;
    }
    const int32_t state = leading_integer(command.arguments[0]);
    if (state < kExtentsOff || state > kExtentsAndClipping) return CommandResult::ShowHelp;
    wrenkprintf("showspriteextents is now %d (was %d)\n", state, showspriteextents);
    showspriteextents = static_cast<int16_t>(state);
    return CommandResult::Done;
}

constexpr struct {
    const char* name;
    CommandHandler handler;
    const char* help;
} kCommands[] = {
    {"restartvid", restart_video, "restartvid: reinitialise the video mode"},
    {"vidmode", change_video_mode, "vidmode [xdim ydim] [bpp] [fullscreen]: immediately change the video mode"},
    {"mapversion", change_map_version, "mapversion [ver]: change the map version for save (min 5, max 8)"},
    {"showspriteextents", change_sprite_extents,
     "showspriteextents [state]: show floor/wall sprite extents and walldist clipping boundary "
     "(0 = off, 1 = extents, 2 = +clip)"},
};

}  // namespace

void register_console_commands() {
    for (const auto& command : kCommands) OSD_RegisterFunction(command.name, command.help, command.handler);
}
