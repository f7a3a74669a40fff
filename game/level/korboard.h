// Starting a level: loading its map and putting the game's state in order for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where the map starts its player: the eye, the angle and the sector.
extern int32_t startx, starty, startz;
extern int16_t starta, starts;

// Set until a network game has prepared its first level. While it is, every level starts the clocks and the random
// numbers afresh, which is what makes a single-player level repeatable.
extern bool firsttimethru;

inline constexpr int32_t kLevelRandomSeed = 17;

// The one-time set-up: shade tables, sky, palette flashes, menus and options.
void korpreinit();

// Sets up one local player.
void korinitmultiplayers();

// Loads the map and resets the players, who are left without sprites. A map that cannot be loaded ends the process.
void prepareboard(const std::string& mapname);

// Loads the map and takes its start. When it cannot be loaded, the answer names the file and says what is wrong with
// it; the world and the start are as they were, but `mapversion` holds the file's version when it has one.
std::optional<std::string> load_board(const std::string& mapname);

// Restarts play on a map, which becomes `boardfilename`. It may be called in mid-tic. Nothing in a network game.
void newgame(const std::string& mapfile);

// Gives the player the map's start position, angle and sector.
void move_to_map_start(int player);

// Reads the extension records of `boardfilename`, then applies the difficulty and the command line's filters.
// Returns false when the file cannot be opened, which leaves every record free.
bool initspriteXTs();

// The name under which a map can be opened: as given, or else in lower case, as the data import stores it.
std::string map_resource_name(const std::string& mapname);
