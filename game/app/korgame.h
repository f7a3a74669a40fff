// The state of the run as a whole, and the ways in which the process ends.
#pragma once

#include <cstdint>

extern bool gameover;       // ends the main loop, and with it the mission
extern bool debrief;        // a mission has just been played, so mission selection starts with its outcome
extern int16_t screenpeek;  // the player whose view is drawn and who hears the positioned sounds

// The fatal stop: shuts the services down, writes the settings file, prints the message and exits with status 1.
[[noreturn]] void crashgame(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The normal end: closing screen, shutdown, settings file, status 0.
[[noreturn]] void quit_game();

// Stops sound, network, timer, input, engine and group files. For exits that leave the settings file alone.
void stop_services();
