// The editor's start window, where the user picks the video modes.
#pragma once

#include <cstdint>

#include "common/start_window/window.h"

struct startwin_settings {
    int32_t fullscreen;  // a fullscreen word
    int32_t xdim2d, ydim2d;
    int32_t xdim3d, ydim3d, bpp3d;
    int32_t forcesetup;  // ask at every start
};

// Lets the user change the settings. Returns kStartChosen, also when there is no window; or kStartCancelled, with the
// settings as they were.
int startwin_run(startwin_settings& settings);
