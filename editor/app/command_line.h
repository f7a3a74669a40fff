// The editor's command line: wrenk [options] mapname
#pragma once

#include <span>
#include <string>
#include <vector>

struct CommandLine {
    std::string map_path;                  // the name of a new board when none was given
    bool names_a_map = false;              // the path was given, not the new board's name
    std::vector<std::string> group_files;  // to add to the game's own, in this order
    bool wants_setup = false;
    bool wants_help = false;
};

// `arguments` are those after the program's name. Unknown options and further map names are ignored.
CommandLine read_command_line(std::span<const char* const> arguments);

void show_command_line_help();
