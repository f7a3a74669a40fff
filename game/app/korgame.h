// The state of the run as a whole, and the ways in which the process ends.
#pragma once

#include <cstdint>
#include <string>

extern bool gameover;       // ends the main loop, and with it the mission
extern bool debrief;        // a mission has just been played, so mission selection starts with its outcome
extern int16_t screenpeek;  // the player whose view is drawn and who hears the positioned sounds

// The fatal stop: writes the settings file, then ends as stop_with_fatal_message does.
[[noreturn]] void crashgame(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The normal end: closing screen, settings file, shutdown, status 0.
[[noreturn]] void quit_game();

// The title of the box for what stops the game before it has started.
inline constexpr const char* kStartErrorTitle = "QVKorvax Start-up Error";

// Shows a message that ends the game in a box, for a player who started the game from the desktop and has no terminal
// to read. The text reaches standard output once, whether or not a box could be shown, and the log file when one is
// still open. What was `said` on both before, and led to it, heads the box and is not repeated.
void show_fatal_message(const char* title, const std::string& message, const std::string& said = {});

// Puts the message in the log file, shuts the services down, then shows the message as show_fatal_message does and
// exits with status 1.
[[noreturn]] void stop_with_fatal_message(const char* title, const std::string& message);

// Stops sound, network, timer, input, engine and group files. For exits that leave the settings file alone.
void stop_services();
