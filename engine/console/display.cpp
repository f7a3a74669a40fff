// Shows, hides, sizes and draws the console, through its table of drawing functions.
#include <algorithm>

#include "engine/console/console.h"
#include "engine/console/state.h"
#include "engine/platform/input.h"
#include "engine/platform/timer.h"

using console::edit_line;
using console::osdmaxrows;
using console::osdrows;
using console::osdtext;

// OSD_ResizeDisplay turns the screen's pixels into columns and rows, and OSD_Draw lays out the
// background, the text and the edit line from them once per call. Whatever depends on the host
// goes through in_use, which prefers an entry of `replaced` and falls back on `builtin`. The
// "osdrows" command also writes `osdrows`, within the limit that is kept in `osdmaxrows`.
int console::osdrows = 20;
int console::osdmaxrows = 20;

namespace {

// The edit line's columns. It leaves the last one free for the cursor.
constexpr int kCapsColumn = 0;
constexpr int kPromptColumn = 2;
// Text starts right behind the '>' in column 2, and column 1 stays empty after the Caps Lock
// marker.
constexpr int kEditColumn = 3;

// The screen's rows that hold no text: the edit line, and room for the margin.
constexpr int kRowsWithoutText = 2;

// The drawers stay blank until the engine supplies them.
ConsoleFunctions builtin{
    .draw_character = [](int, int, char, ConsoleInk) {},
    .draw_string = [](int, int, std::string_view, ConsoleInk) {},
    .draw_cursor = [](int, int, bool, uint32_t) {},
    .columns_for_width = [](int pixels) { return pixels / kConsoleCellWidth - 1; },
    .rows_for_height = [](int pixels) { return pixels / kConsoleCellHeight; },
    .clear_background = [](int, int) {},
    .clock = getticks,
    .visibility_changed = [](bool) {},
};
ConsoleFunctions replaced;
void (*choose_builtin_colours)() = [] {};

// Only half of the answer: console_is_shown also asks for `osdinited`.
bool osdvisible = false;
ConsoleInk prompt_ink{.shade = 0, .palette = kConsoleLightBlue};
ConsoleInk edit_ink{.shade = 0, .palette = kConsoleWhite};
ConsoleInk text_ink{.shade = 0, .palette = kConsoleGrey};

// Looked up at each use, so a new table takes effect with the next call. The result is called
// unchecked, so each entry of `builtin` must be set.
template <class Function>
Function in_use(Function ConsoleFunctions::*entry) {
    return replaced.*entry ? replaced.*entry : builtin.*entry;
}

// The newest line in view sits on the last text row.
void draw_text() {
    const auto draw_string = in_use(&ConsoleFunctions::draw_string);
    // Scrolled back 95 of 100 lines with 20 rows, only ages 95 to 99 exist; they fill rows 19 up
    // to 15 and the rows above stay empty.
    const int lines = std::min(osdtext.line_count() - osdtext.scrolled_back(), osdrows);
    for (int line = 0; line < lines; ++line)
        draw_string(0, osdrows - 1 - line, osdtext.line(osdtext.scrolled_back() + line), text_ink);
}

void draw_edit_line() {
    const auto draw_character = in_use(&ConsoleFunctions::draw_character);
    draw_character(kPromptColumn, osdrows, '>', prompt_ink);
    if (console::osdeditcaps) draw_character(kCapsColumn, osdrows, 'C', prompt_ink);
    int column = kEditColumn;
    for (const char character : edit_line.visible_text()) draw_character(column++, osdrows, character, edit_ink);
    const auto draw_cursor = in_use(&ConsoleFunctions::draw_cursor);
    draw_cursor(kEditColumn + edit_line.cursor_column(), osdrows, edit_line.overtype(), console::keytime);
}

}  // namespace

uint32_t console_clock() {
    // Key times and the cursor's drawer can share this clock, which makes `keytime` comparable
    // with it.
    return in_use(&ConsoleFunctions::clock)();
}

bool console_is_shown() {
    return osdvisible && console::osdinited;
}

void OSD_ShowDisplay(int mode) {
    osdvisible = mode < 0 ? !osdvisible : mode != kConsoleHide;
    // While hidden, OSD_HandleKey returns before it notes modifiers, so a Control key released
    // then would still count as held at the next showing.
    console::osdeditcontrol = false;
    grabmouse(!osdvisible);
    const auto visibility_changed = in_use(&ConsoleFunctions::visibility_changed);
    visibility_changed(osdvisible);
    bflushchars();
    if (osdvisible) {
        // From here on the console takes the keys, so a button held now would miss its release.
        releaseallbuttons();
        choose_builtin_colours();
    }
}

void OSD_ResizeDisplay(int width, int height) {
    osdtext.set_columns(in_use(&ConsoleFunctions::columns_for_width)(width));
    // Needs the new column count. 640 pixels give 79 columns and a window of 75: text in columns 3
    // to 77, and the cursor at most in 78, the last.
    edit_line.set_window_width(osdtext.columns() - kEditColumn - 1);
    osdmaxrows = in_use(&ConsoleFunctions::rows_for_height)(height) - kRowsWithoutText;
    // Only ever lowers the count; a larger screen does not bring the former rows back. 480 pixels
    // give 34 rows, hence a limit of 32.
    osdrows = std::min(osdrows, osdmaxrows);
    if (osdvisible) choose_builtin_colours();
}

void OSD_Draw() {
    if (!console_is_shown()) return;
    const auto clear_background = in_use(&ConsoleFunctions::clear_background);
    // One row more than the text, for the edit line. It comes first because the rest is drawn over
    // it.
    clear_background(osdtext.columns(), osdrows + 1);
    draw_text();
    draw_edit_line();
}

void OSD_SetFunctions(const ConsoleFunctions& functions) {
    // The whole table is replaced, so a null entry also undoes what an earlier call had set.
    replaced = functions;
}

void OSD_SetParameters(ConsoleInk prompt, ConsoleInk edit, ConsoleInk text) {
    prompt_ink = prompt;
    edit_ink = edit;
    text_ink = text;
}

void set_builtin_console_drawers(const ConsoleFunctions& drawers, void (*choose_colours)()) {
    builtin.draw_character = drawers.draw_character;
    builtin.draw_string = drawers.draw_string;
    builtin.draw_cursor = drawers.draw_cursor;
    choose_builtin_colours = choose_colours;
}
