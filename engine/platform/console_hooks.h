// The platform's view of the console, which lies above it: what a command looks like, and a table of functions that
// `OSD_Init` fills. Until then the platform behaves as under a console that is always hidden.
#pragma once

#include <span>
#include <string>
#include <string_view>

// What a command's handler is given. It lives only for the call.
struct osdcmdparms {
    std::string_view name;                   // in the case typed
    std::span<const std::string> arguments;  // at most 512
    std::string_view raw;                    // the whole line, its other commands included
};

enum class CommandResult { Done, ShowHelp };
using CommandHandler = CommandResult (*)(const osdcmdparms& command);

struct ConsoleHooks {
    // These two return their first argument when it is the program's, 0 when the console took it.
    int (*handle_character)(int character) = [](int character) { return character; };
    int (*handle_key)(int scancode, bool pressed) = [](int scancode, bool) { return scancode; };

    bool (*is_toggle_key)(int scancode) = [](int) { return false; };
    void (*toggle)() = [] {};
    void (*screen_resized)(int width, int height) = [](int, int) {};
    int (*register_command)(const char* name, const char* help,
                            CommandHandler handler) = [](const char*, const char*, CommandHandler) { return -1; };
};

inline ConsoleHooks console_hooks;
