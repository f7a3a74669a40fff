// The console: a text window over the top of the screen that shows the log, with an edit line for commands
// (see commands.h). While it is shown it takes every key and character.
#pragma once

#include <cstdint>
#include <string_view>

// Starts the console, connects it to the log and the event pump, and registers its own commands. Always 0.
int OSD_Init();
// Empties the registry and drops all further output. Runs at exit.
void OSD_Cleanup();

// Output to the console alone; `wrenkprintf` reaches it as well.
void OSD_Puts(std::string_view text);
[[gnu::format(printf, 1, 2)]] void OSD_Printf(const char* format, ...);  // at most 1023 characters

inline constexpr int kConsoleToggle = -1;
inline constexpr int kConsoleHide = 0;
inline constexpr int kConsoleShow = 1;
// Showing the console releases the mouse; hiding it always grabs it.
void OSD_ShowDisplay(int mode);
bool console_is_shown();

// Makes `scancode` the key that toggles the console and returns the former one. A negative value only asks.
int OSD_CaptureKey(int scancode);

// Input from the event pump. Both return their first argument while the console is hidden, else 0.
int OSD_HandleChar(int character);
int OSD_HandleKey(int scancode, bool pressed);

// Fits the console to a screen of this many pixels. A narrower screen cuts the lines kept so far.
void OSD_ResizeDisplay(int width, int height);

// Draws the console over the frame, when it is shown.
void OSD_Draw();

// ---- How it is drawn ----

// The built-in drawers' character cell, in pixels, and their colours, which they pick by an ink's palette modulo 4.
inline constexpr int kConsoleCellWidth = 8;
inline constexpr int kConsoleCellHeight = 14;
enum ConsoleColour { kConsoleBlack, kConsoleWhite, kConsoleGrey, kConsoleLightBlue, kConsoleColourCount };

struct ConsoleInk {
    int shade;
    int palette;
};

// Positions are in character cells.
struct ConsoleFunctions {
    void (*draw_character)(int column, int row, char character, ConsoleInk ink) = nullptr;
    void (*draw_string)(int column, int row, std::string_view text, ConsoleInk ink) = nullptr;
    void (*draw_cursor)(int column, int row, bool overtype, uint32_t last_key_time) = nullptr;
    int (*columns_for_width)(int pixels) = nullptr;
    int (*rows_for_height)(int pixels) = nullptr;
    void (*clear_background)(int columns, int rows) = nullptr;
    uint32_t (*clock)() = nullptr;  // milliseconds
    void (*visibility_changed)(bool shown) = nullptr;
};

// Replaces the functions; a null entry restores the built-in one.
void OSD_SetFunctions(const ConsoleFunctions& functions);
void OSD_SetParameters(ConsoleInk prompt, ConsoleInk edit, ConsoleInk text);
uint32_t console_clock();  // reads the `clock` in use

// The fonts and palettes lie above the console, so the engine supplies the three built-in `draw_` functions at
// start-up, with one that picks their colours from the palette whenever the console is shown, or resized while shown.
void set_builtin_console_drawers(const ConsoleFunctions& drawers, void (*choose_colours)());
