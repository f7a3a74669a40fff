/*
 * Turns the program's arguments into a CommandLine in one pass, and shows the list of options in a
 * message box. The first argument without a leading dash becomes the map's path; when there is
 * none the new board's name stands in, and `names_a_map` tells the two cases apart.
 */
#include "editor/app/command_line.h"

#include <optional>
#include <string_view>

#include "editor/app/board.h"
#include "editor/app/program.h"
#include "engine/base/paths.h"
#include "engine/platform/desktop.h"

namespace {

constexpr std::string_view kMapExtension = ".map";

// A "." anywhere, even in a folder's name, counts as an extension.
std::string map_path_for(std::string_view argument) {
    // Cut before the extension is added, so that the result still fits in kLongestPath. "e1l1"
    // gives "e1l1.map".
    std::string path(argument.substr(0, kLongestPath - kMapExtension.size()));
    if (path.find('.') == std::string::npos) path += kMapExtension;
    return path;
}

}  // namespace

CommandLine read_command_line(std::span<const char* const> arguments) {
    CommandLine line;
    std::optional<std::string> map_path;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-g" || argument == "-grp") {
            // The next argument is taken as the file's name even if it starts with a dash; an
            // option that ends the line adds nothing.
            if (++i < arguments.size()) line.group_files.emplace_back(arguments[i]);
        } else if (argument == "-help" || argument == "--help" || argument == "-?") {
            line.wants_help = true;
        } else if (argument == "-setup") {
            line.wants_setup = true;
        } else if (!argument.starts_with('-') && !map_path) {
            map_path = map_path_for(argument);
        }
    }
    line.map_path = map_path.value_or(kNewBoardName);
    line.names_a_map = map_path.has_value();
    return line;
}

void show_command_line_help() {
    wm_msgbox(yomsig,
              "%s\n"
              "Syntax: wrenk [options] mapname\n"
              "Options:\n"
              "\t-grp name.ext\tUse an extra GRP or ZIP file.\n"
              "\t-g name.ext\tSame as above.\n"
              "\t-setup\tDisplays the configuration dialogue box before entering the editor.\n",
              yomsig);
}
