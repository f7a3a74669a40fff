// The game's start window, where the player picks the video mode, the sound quality and the input devices, and may
// import game data.
#pragma once

#include <cstdint>

#include "common/start_window/window.h"

struct startwin_settings {
    int32_t fullscreen;  // a fullscreen word
    int32_t xdim, ydim, bpp;
    int32_t forcesetup;  // ask at every start
    int32_t usemouse, usejoy;
    int32_t samplerate;  // Hz
    int32_t bitspersample, channels;
};

// Lets the player change the settings. Returns kStartChosen, also when there is no window; or kStartCancelled, with
// the settings as they were.
int startwin_run(startwin_settings& settings);
