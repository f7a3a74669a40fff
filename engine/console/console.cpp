// Starts and stops the console, takes its output, and holds its own five commands.
#include "engine/console/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/console/state.h"

// OSD_Init sets `osdinited`, empties the text, hooks the console into the log and the platform
// layer, and registers the handlers defined before it. From then on handlers, OSD_Printf and the
// log all write through OSD_Puts into `osdtext`. OSD_Cleanup leaves the hooks in place, so it is
// the flag alone that turns away later output and, through console_is_shown, later keys.
bool console::osdinited = false;
console::TextBuffer console::osdtext;

namespace {

constexpr size_t kLongestMessage = 1023;

CommandResult osdcmd_listsymbols(const osdcmdparms&) {
    OSD_Puts("Symbol listing:\n");
    for (const console::osdsymbol& symbol : console::symbols) OSD_Printf("     %s\n", symbol.name.c_str());
    return CommandResult::Done;
}

CommandResult osdcmd_help(const osdcmdparms& command) {
    if (command.arguments.size() != 1) return CommandResult::ShowHelp;
    if (const console::osdsymbol* symbol = console::findexactsymbol(command.arguments[0])) {
        OSD_Printf("%s\n", symbol->help.c_str());
    } else {
        OSD_Printf("Help Error: \"%s\" is not a defined variable or function\n", command.arguments[0].c_str());
    }
    return CommandResult::Done;
}

CommandResult osdcmd_osdvars(const osdcmdparms& command) {
    if (command.arguments.empty()) {
        OSD_Printf("osdrows is %d\n", console::osdrows);
    } else {
        // Later arguments are ignored. With `osdmaxrows` at 20, a value of 50 gives 20 rows and 0
        // gives 1.
        console::osdrows = std::clamp(leading_integer(command.arguments[0]), 1, console::osdmaxrows);
    }
    return CommandResult::Done;
}

CommandResult osdcmd_clear(const osdcmdparms& command) {
    if (!command.arguments.empty()) return CommandResult::ShowHelp;
    console::osdtext.clear();
    return CommandResult::Done;
}

CommandResult osdcmd_echo(const osdcmdparms& command) {
    if (command.arguments.empty()) return CommandResult::ShowHelp;
    for (const std::string& argument : command.arguments) {
        OSD_Puts(argument);
        // The last argument is told by its address, not by its text: for "echo a b a" a comparison
        // of text would break the line after the first "a".
        OSD_Puts(&argument == &command.arguments.back() ? "\n" : " ");
    }
    return CommandResult::Done;
}

void connect_to_lower_layers() {
    log_outputs.console = [](const char* text) { OSD_Puts(text); };
    // The toggle key is looked up anew at each question, so a key set through OSD_CaptureKey
    // counts at once.
    console_hooks = {
        .handle_character = OSD_HandleChar,
        .handle_key = OSD_HandleKey,
        .is_toggle_key = [](int scancode) { return scancode == OSD_CaptureKey(-1); },
        .toggle = [] { OSD_ShowDisplay(kConsoleToggle); },
        .screen_resized = OSD_ResizeDisplay,
        .register_command = OSD_RegisterFunction,
    };
}

}  // namespace

int OSD_Init() {
    if (console::osdinited) return 0;
    // Set before the registrations: one that fails logs its reason, and OSD_Puts would drop that
    // while the flag is false.
    console::osdinited = true;
    console::osdtext.clear();
    connect_to_lower_layers();
    // Exit handlers run in reverse order of registration, so this one runs before the destructors
    // of static objects built before this call.
    std::atexit(OSD_Cleanup);

    OSD_RegisterFunction("listsymbols", "listsymbols: lists all the recognized symbols", osdcmd_listsymbols);
    OSD_RegisterFunction("help", "help: displays help on the named symbol", osdcmd_help);
    OSD_RegisterFunction("osdrows", "osdrows: sets the number of visible lines of the OSD", osdcmd_osdvars);
    OSD_RegisterFunction("clear", "clear: clear the OSD", osdcmd_clear);
    return OSD_RegisterFunction("echo", "echo: write text to the OSD", osdcmd_echo);
}

void OSD_Cleanup() {
    console::symbols.clear();
    console::osdinited = false;
}

void OSD_Puts(std::string_view text) {
    if (console::osdinited) console::osdtext.write(text);
}

void OSD_Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = vformat_text(format, arguments);
    va_end(arguments);
    // The message is formatted in full and then cut, so one that is too long also loses its
    // closing '\n'.
    OSD_Puts(std::string_view(text).substr(0, kLongestMessage));
}
