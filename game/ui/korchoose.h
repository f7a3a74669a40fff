// The screens between missions. Each is a frame of a menu video.
#pragma once

// Shows how the last mission went, lets the player choose what to play next, and prepares its map. False to end the
// program.
bool choosemission();

// The same for practice, where any of eight maps may be chosen.
bool choosemap();

// The closing screen.
void copyrightscreen();

// An older closing screen, of two tiles in turn.
void korendscreen();

// Prepares the first network map without asking anything.
void kornetmenu();
