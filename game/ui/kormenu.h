// The in-game menus.
#pragma once

#include <cstdint>
#include <string>

// Values of `activemenu`.
inline constexpr int kMenuNone = 0;
inline constexpr int kMenuMain = 1;
inline constexpr int kMenuAbort = 4;
inline constexpr int kMenuLoad = 6;
inline constexpr int kMenuSave = 7;
inline constexpr int kMenuVolume = 8;
inline constexpr int kMenuMouse = 9;
inline constexpr int kMenuHelp = 99;

extern int32_t activemenu;
extern int32_t selopt;   // the selected item, from 1
extern bool menudirect;  // a function key opened the menu, so Escape closes it

// Clears `gameover` and closes any menu.
void initmenu();

// Draws the open menu.
void domenu();

// Handles the keys of the open menu. Once per pass of the main loop.
void domenuinput();

// Restarts play on a map.
void newgame(const std::string& mapfile);
