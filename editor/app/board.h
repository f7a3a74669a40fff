// What the editor knows about the map in hand, beyond the engine's world.
#pragma once

#include <cstdint>
#include <string>

inline constexpr const char* kNewBoardName = "newboard.map";
inline constexpr const char* kNewBoardTitle = "(new board)";
inline constexpr int32_t kNewBoardVersion = 7;

extern std::string boardfilename;  // the map's path, at most kLongestPath characters
extern bool asksave;               // the map has changed since it was loaded or saved; every edit must set it
extern int32_t numsprites;         // sprites in use
extern bool grponlymode;           // the game's file system is limited to its group files and archives

// Recounts `numsprites`.
void updatenumsprites();

// Where maps are looked for now, as kopen4load's search mode.
int map_search_mode();

// Sets the `extra` of every sector, wall and sprite slot to -1.
void reset_extra_fields();

// No sectors, walls or sprites, the version of a new map, and the camera in the middle of the first quadrant.
void empty_the_board();
