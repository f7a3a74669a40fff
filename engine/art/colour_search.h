// Finding the palette colour nearest to a given one, fast enough to fill a 65536-entry table at start-up.
// Private to this folder; others call getclosestcol.
#pragma once

#include "engine/art/palette.h"

namespace art {

// Components are 0..63.
struct Colour {
    int red, green, blue;
};

// A file may hold larger components. Only their low six bits reach the screen, so only those count here.
inline Colour palette_colour(int index) {
    const uint8_t* const components = &palette[3 * static_cast<size_t>(index)];
    return {components[0] & kMaxComponent, components[1] & kMaxComponent, components[2] & kMaxComponent};
}

// Sorts the colours of `palette` into the grid that nearest_colour searches.
void index_palette_colours();

uint8_t nearest_colour(Colour wanted);

}  // namespace art
