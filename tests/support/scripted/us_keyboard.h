// A keyboard with the US layout, which sends the events that SDL would.
#pragma once

#include "engine/platform/scancodes.h"

namespace us_keyboard {

enum class Stroke { Down, Repeat, Up };

// Sends the key's event, and a text event when it types something.
void strike(Scancode key, Stroke stroke);

struct Chord {
    Scancode key;
    bool shifted;
};

// What to press for a character; throws when no key has it.
Chord chord_for(char character);

}  // namespace us_keyboard
