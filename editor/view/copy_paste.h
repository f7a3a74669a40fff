// Copying one object's look to others, through the clipboard.
#pragma once

#include "editor/view/pick.h"

void copy_to_clipboard(const Pick& pick);

// Tile, shade and palette go onto anything; sizes, flags and tags only onto the kind of object they came from.
//   Shift:            only the shade and palette
//   Control:          a wall's whole loop, or all of a connected sky
//   Shift + Control:  shades a wall's loop as if it were lit from the picked wall's side
void paste_clipboard(const Pick& pick);

// Gives the clipboard's tile to every object of the picked kind that has the picked one's.
void replace_tile_everywhere(const Pick& pick);
