// The life of the process: running a program, and starting and stopping the platform under it.
#pragma once

#include <cstdint>

// The arguments as `app_main` got them; `_wrenkargv[_wrenkargc]` is null.
extern int _wrenkargc;
extern const char* const* _wrenkargv;

// Non-zero in the map editor, which sets it once at start-up.
extern int16_t editstatus;

// All that `main` does: starts SDL, the start-up window and the console, runs `app_main` and returns its result.
int run_program(int argc, const char* const* argv);

// Finds the displays and loads the OpenGL library, heeding WRENK_NOGL, WRENK_GLDRV and WRENK_USESDLRENDERER.
// Always 0.
int initsystem();

// Stops input, timer and video. Also runs at exit; a second call is harmless.
void uninitsystem();

// Hands log text to the start-up window. May be called on any thread.
void initputs(const char* text);

// The debug-trace hook. Its messages are not shown.
[[gnu::format(printf, 1, 2)]] void debugprintf(const char* format, ...);
