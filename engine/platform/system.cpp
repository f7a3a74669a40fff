// Starts and stops the platform.
#include "engine/platform/system.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/console_hooks.h"
#include "engine/platform/displays.h"
#include "engine/platform/input.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/platform/video_modes.h"

// Start-up goes in a fixed order: displays, exit handler, OpenGL library, console command,
// renderer choice. Its lasting results are `glunavailable` and `usesdlrenderer`, which the mode
// list and the window code consult later; no window or context is made here. Shutdown takes the
// layers down from input to displays and drops the mode list, after which `initsystem` may run
// again and decide about OpenGL afresh.
int16_t editstatus = 0;

namespace {

constexpr int kAdaptiveSwapInterval = -1;
constexpr int kLongestSwapInterval = 8;

CommandResult set_glswapinterval(const osdcmdparms& command) {
    if (glunavailable) {
        wrenkputs("glswapinterval is not adjustable\n");
        return CommandResult::Done;
    }
    if (command.arguments.empty()) {
        wrenkprintf("glswapinterval is %d\n", glswapinterval);
        return CommandResult::Done;
    }
    const int interval = leading_integer(command.arguments[0]);
    // Accepts -1 to 8 as a single argument; 9, or a second argument, brings up the help.
    if (command.arguments.size() > 1 || interval < kAdaptiveSwapInterval || interval > kLongestSwapInterval)
        return CommandResult::ShowHelp;

    if (SDL_GL_SetSwapInterval(interval) == 0) {
        // Keeps what SDL reports rather than what was asked for, because `show_window` applies
        // this value again to the context of a later mode.
        glswapinterval = SDL_GL_GetSwapInterval();
    } else {
        wrenkprintf("error: could not change swap interval: %s\n", SDL_GetError());
    }
    return CommandResult::Done;
}

void log_sdl_version() {
    SDL_version running;
    SDL_GetVersion(&running);
    wrenkprintf("SDL2 system interface (compiled with SDL version %d.%d.%d, runtime version %d.%d.%d)\n",
                SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL, running.major, running.minor, running.patch);
}

void start_opengl() {
    // Being set is enough: even `WRENK_NOGL=0` switches OpenGL off.
    if (std::getenv("WRENK_NOGL")) {
        wrenkputs("OpenGL disabled.\n");
        glunavailable = kGlSwitchedOff;
    } else if (loadgldriver(std::getenv("WRENK_GLDRV")) == 0) {
        glunavailable = kGlUsable;
    } else {
        wrenkputs("Failed loading OpenGL driver. GL modes will be unavailable.\n");
        glunavailable = kGlLibraryMissing;
    }
}

}  // namespace

int initsystem() {
    log_sdl_version();
    platform::find_displays();
    [[maybe_unused]] static const int registered = std::atexit(uninitsystem);  // once, however often it restarts
    start_opengl();
    console_hooks.register_command(
        "glswapinterval", "glswapinterval: frame swap interval for OpenGL modes. 0 = no vsync, -1 = adaptive, max 8",
        set_glswapinterval);
    usesdlrenderer = std::getenv("WRENK_USESDLRENDERER") != nullptr;
    if (usesdlrenderer) wrenkputs("Will use SDL renderer if OpenGL is not available.\n");
    return 0;
}

void uninitsystem() {
    uninitinput();
    uninittimer();
    // Must come before the OpenGL functions and library are unloaded: it deletes GL objects
    // through those functions, then destroys the context and the window.
    shutdownvideo();
    glwrenk_unloadfunctions();
    unloadgldriver();
    platform::forget_displays();
    forget_valid_modes();  // they were found for these displays and this state of OpenGL
}

void initputs(const char* text) {
    startwin_puts(text);
    startwin_idle(nullptr);
}

void debugprintf(const char*, ...) {}
