// Start-up: the command line, the settings, and every service in its turn.
#pragma once

#include <span>

// Returns with the video mode set and the sound running, but no level loaded. A failure ends the process.
// `arguments` are those after the program's name.
void start_services(std::span<const char* const> arguments);

// Registers the game's nine console commands.
void register_game_commands();
