// The replay of the recorded tics.
#pragma once

// Plays the recording over and over until Escape, then ends the process. Start it from the main loop, never while a
// frame is being drawn.
[[noreturn]] void playback();

// While this holds, no tic is made from live input.
bool is_replaying();
