// Prepares the process for a program's `app_main` and cleans up behind it.
#include <SDL.h>

#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/program.h"
#include "engine/platform/system.h"

int _wrenkargc = 0;
const char* const* _wrenkargv = nullptr;

namespace {

// Debuggers on macOS add this option and a value; neither is meant for the program.
constexpr std::string_view kDebuggerOption = "-NSDocumentRevisionsDebugMode";

std::vector<const char*> arguments;

void copy_arguments(int argc, const char* const* argv) {
    for (int i = 0; i < argc; ++i) {
        if (argv[i] == kDebuggerOption) {
            ++i;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    _wrenkargc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    _wrenkargv = arguments.data();
}

void forget_arguments() {
    _wrenkargc = 0;
    _wrenkargv = nullptr;
    arguments.clear();
}

}  // namespace

int run_program(int argc, const char* const* argv) {
    log_outputs.start_window = initputs;

    // SDL would turn Ctrl+C and `kill` into a request to close the window, which the game ignores during play.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        wrenkprintf("Early initialisation of SDL failed! (%s)\n", SDL_GetError());
        return 1;
    }
    copy_arguments(argc, argv);
    startwin_open();
    baselayer_init();
    SDL_StopTextInput();  // until there is a window to type into

    const int status = app_main(_wrenkargc, _wrenkargv);

    forget_arguments();
    startwin_close();
    uninitsystem();  // now, because by the time it runs at exit SDL is gone
    SDL_Quit();
    return status;
}
