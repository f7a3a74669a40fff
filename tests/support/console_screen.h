// Reads the console as a user would: by having it drawn, onto a grid of characters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/scancodes.h"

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

// The screen that the console's first values fit: 60 columns, and room for 20 rows of text.
inline constexpr int kFirstConsoleWidth = 61 * kConsoleCellWidth;
inline constexpr int kFirstConsoleHeight = 22 * kConsoleCellHeight;

// The lines that the console's history keeps, so that as many presses of Down end any browsing.
inline constexpr int kConsoleHistoryLines = 16;

// Puts back what a test changed, as the programs and the user do: a main-loop pass runs what is queued, Down ends
// browsing, Control-C clears the line and Insert leaves overtyping, a mode change sizes the screen, the osdrows
// command sets the rows, and the cleanup at exit empties the registry (OSD_Init fills it anew and clears the text).
// Nothing empties the history, so a test that browses it enters lines of its own first.
inline void put_console_back() {
    OSD_DispatchQueued();
    OSD_ShowDisplay(kConsoleShow);
    for (int entry = 0; entry < kConsoleHistoryLines; ++entry) OSD_HandleKey(kKeyDown, true);
    OSD_HandleChar('C' - 'A' + 1);
    if (read_console_screen().overtype) OSD_HandleKey(kKeyInsert, true);
    OSD_ResizeDisplay(kFirstConsoleWidth, kFirstConsoleHeight);
    OSD_Dispatch("osdrows 20");
    OSD_ShowDisplay(kConsoleHide);
    OSD_Cleanup();
}
