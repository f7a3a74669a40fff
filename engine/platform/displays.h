// The displays found at start-up. Private to this folder.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

struct displayinfo {
    SDL_DisplayMode desktop;
    SDL_Rect bounds;
    SDL_Rect usable_bounds;  // without panels and docks
    int index;               // SDL's, which differs from ours once a display has been skipped
    std::string name;
};

extern std::vector<displayinfo> displays;

// A display that SDL cannot describe is left out.
void find_displays();
void forget_displays();

}  // namespace platform
