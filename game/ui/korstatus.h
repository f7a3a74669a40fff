// The status display: sliding panels, symbols and key cards, health, and the menu on top of them.
#pragma once

#include "game/app/koroptions.h"

extern Toggles otoggles;  // `toggles` at the start of the frame: keys are read while it is being drawn

// Puts the panels away, zeroes the time played and applies the volumes. Once, at start-up.
void korgamestarted();

// Draws the overlays, and does the rest of the once-a-frame work: palette flashes and sound panning.
void korscreenfx();

// Draws the symbols and cards that the player holds.
void showinv(int player);

// Draw the invulnerability sign, and cover it up again where it stands in the border.
void holyon();
void holyoff();

// Lowers `biasthreshhold`, within 8..512.
void adjustbiasthreshhold(int by);
