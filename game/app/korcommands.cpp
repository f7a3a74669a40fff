// The console commands for the frame rate and the video mode.
#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/korstartup.h"
#include "game/ui/korscreen.h"

namespace {

// The defaults are read when an object is made, so a new request describes the mode in use and a
// command overwrites just the parts it was given.
struct ModeRequest {
    int32_t width = xdim, height = ydim;
    int32_t depth = bpp;
    int32_t screen = fullscreen;  // a fullscreen word
};

void change_mode(const ModeRequest& mode) {
    // The game's own copies of the mode are written only after the switch succeeds. On failure
    // they keep their former values and the screen isn't set up again.
    if (setgamemode(mode.screen, mode.width, mode.height, mode.depth) != 0) {
        wrenkputs("vidmode: Mode change failed!\n");
        return;
    }
    xdimgame = mode.width;
    ydimgame = mode.height;
    bppgame = mode.depth;
    fullscreen = mode.screen;
    setup3dscreen();
}

CommandResult osdcmd_showfps(const osdcmdparms& command) {
    if (command.arguments.size() != 1) return CommandResult::ShowHelp;
    showfps = leading_integer(command.arguments[0]) != 0;
    wrenkprintf("showfps is %u\n", showfps);
    return CommandResult::Done;
}

CommandResult osdcmd_restartvid(const osdcmdparms&) {
    // Taken before the reset, so that the mode asked for afterwards is the one that was running,
    // whatever the reset does to the globals.
    const ModeRequest current;
    resetvideomode();
    change_mode(current);
    return CommandResult::Done;
}

CommandResult osdcmd_vidmode(const osdcmdparms& command) {
    const size_t count = command.arguments.size();
    if (count < 1 || count > 4) return CommandResult::ShowHelp;
    const auto number = [&command](size_t index) { return leading_integer(command.arguments[index]); };

    ModeRequest mode;
    // A single number is a depth: "vidmode 32" keeps the size, while "vidmode 800 600" keeps the
    // depth and the screen word.
    if (count == 1) {
        mode.depth = number(0);
    } else {
        mode.width = number(0);
        mode.height = number(1);
    }
    if (count >= 3) mode.depth = number(2);
    if (count == 4) mode.screen = number(3) != 0;

    // Width and height go in by address and may come back altered. The change below then uses the
    // altered size, not the one typed.
    if (checkvideomode(&mode.width, &mode.height, mode.depth, mode.screen, true) < 0) {
        wrenkputs("vidmode: unrecognised video mode.\n");
    } else {
        change_mode(mode);
    }
    // A refused mode also ends here, as its message is already printed. Help is kept for a wrong
    // number of arguments.
    return CommandResult::Done;
}

}  // namespace

void register_game_commands() {
    OSD_RegisterFunction("showfps", "showfps [state]: show frame rate", osdcmd_showfps);
    OSD_RegisterFunction("restartvid", "restartvid: reinitialise the video mode", osdcmd_restartvid);
    OSD_RegisterFunction("vidmode", "vidmode [xdim ydim] [bpp] [fullscreen]: immediately change the video mode",
                         osdcmd_vidmode);
    register_binding_commands();
}
