// From SDL's keys to the engine's.
#pragma once

#include <SDL.h>

#include <array>

#include "engine/platform/scancodes.h"

namespace platform {

// Printable characters are not here: they come from text events, which know the keyboard's layout.
struct KeyTranslation {
    Scancode scancode = kKeyNone;
    char character = 0;          // the control character that the key types, or 0
    bool needs_control = false;  // it does so with Control alone, instead of with no modifier
};

// By SDL scancode.
extern const std::array<KeyTranslation, SDL_NUM_SCANCODES> keytranslation;

}  // namespace platform
