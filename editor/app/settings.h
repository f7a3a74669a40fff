// The editor's settings, and their file.
#pragma once

#include <cstdint>
#include <string>

#include "editor/app/controls.h"

extern int32_t forcesetup;                   // not 0: show the start window at every start
extern int32_t xdim2d, ydim2d;               // the 2D mode's screen
extern int32_t xdimgame, ydimgame, bppgame;  // the 3D mode's screen
extern int16_t brightness;                   // of the 3D mode, 0..15
extern int32_t msens;                        // 16.16: pointer pixels for each pixel of mouse motion
extern KeyBindings keys;                     // as in the file; start-up copies them into `wrenkkeys`

// Reads the file and applies it. 0, or -1, with nothing changed, when it cannot be opened.
int loadsetup(const std::string& path);

// 0, or -1 when the file cannot be written, which leaves the old one in place.
int writesetup(const std::string& path);
