// The in-game menus. They are drawn over the view while tics go on, though the actors stand still.
#pragma once

#include <cstdint>

// Values of `activemenu`.
inline constexpr int kMenuNone = 0;
inline constexpr int kMenuMain = 1;
inline constexpr int kMenuDifficulty = 2;
inline constexpr int kMenuOptions = 3;
inline constexpr int kMenuAbort = 4;
inline constexpr int kMenuLocations = 5;  // nothing leads to it
inline constexpr int kMenuLoad = 6;
inline constexpr int kMenuSave = 7;
inline constexpr int kMenuVolume = 8;
inline constexpr int kMenuMouse = 9;
inline constexpr int kMenuScreenSize = 10;  // nothing leads to it
inline constexpr int kMenuCount = 11;
inline constexpr int kMenuHelp = 99;
inline constexpr int kMenuClosing = 255;  // until the next frame

extern int32_t activemenu;
extern int32_t selopt;   // the selected item, from 1
extern bool menudirect;  // a function key opened the menu, so Escape closes it

// Clears `gameover` and closes any menu, also one that was open when a mission ended.
void initmenu();

// Draws the open menu.
void domenu();

// Handles the keys of the open menu. Once per pass of the main loop.
void domenuinput();
