// Reads the console as a user would: by having it drawn, onto a grid of characters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/console.h"

struct ConsoleScreen {
    std::vector<std::string> lines;  // the text in view, oldest first, without the empty line that awaits output
    std::string edit_row;            // prompt and all, with a '|' put in before the cursor's cell
    bool overtype = false;
};

// The console must be shown.
inline ConsoleScreen read_console_screen() {
    static ConsoleScreen screen;
    screen = {};
    OSD_SetFunctions({
        .draw_character =
            [](int column, int, char character, ConsoleInk) {
                screen.edit_row.resize(std::max<size_t>(screen.edit_row.size(), column + 1), ' ');
                screen.edit_row[column] = character;
            },
        .draw_string = [](int, int, std::string_view text,
                          ConsoleInk) { screen.lines.emplace(screen.lines.begin(), text); },
        .draw_cursor =
            [](int column, int, bool overtype, uint32_t) {
                screen.edit_row.resize(std::max<size_t>(screen.edit_row.size(), column), ' ');
                screen.edit_row.insert(column, "|");
                screen.overtype = overtype;
            },
    });
    OSD_Draw();
    OSD_SetFunctions({});
    if (!screen.lines.empty() && screen.lines.back().empty()) screen.lines.pop_back();
    return screen;
}
