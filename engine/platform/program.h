// What the platform layer needs from the code above it, bound at link time. The game and the editor each define
// all of it but `baselayer_init`, which is the engine's.
#pragma once

// The program's entry. `argv` ends in a null; the result becomes the exit status.
int app_main(int argc, const char* const* argv);

// Called many times while a frame is drawn or a tile is loaded, so that a slow frame does not starve input sampling.
// It must leave the frame and the renderers' state alone.
void faketimerhandler();

// The start-up window, which shows the log until the first video mode is set.
int startwin_open();                  // 0 opened, 1 already open, -1 it could not be made
int startwin_close();                 // 0 closed, 1 it was not open
int startwin_puts(const char* text);  // appends log text, from any thread: 0, 1 not open, -1 null text
void startwin_idle(void* argument);   // called with null after every log line and every event pump

// Starts the console and registers the engine's commands. Defined in engine/frame, which sees all that they control.
int baselayer_init();
