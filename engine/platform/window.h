// The one window. Private to this folder.
#pragma once

#include <SDL.h>

namespace platform {

// Null while no video mode is set.
extern SDL_Window* sdl_window;

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

}  // namespace platform
