// The machinery that a map asks for with tags and marker sprites: its preparation, its tic, and its reactions to
// the player.
#pragma once

#include <cstdint>

// Fills the tables of doors, sector effects, floor doors, vehicles, sprite elevators and map sounds from the loaded
// map, and deletes the markers.
void korpreptags();

// One tic of all the machinery: the classic effects, then kortagcode.
void tagcode();

// One tic of the guns in hand, and of everything that korpreptags prepares.
void kortagcode();

// The player has entered another sector: exits, water, teleports, triggers and map sounds react.
void kornewsector(int player);
