// Palette flashes: red for wounds, white for gains. Their lengths count down by 3 a frame.
#pragma once

#include <cstdint>

extern int8_t dofadein;  // nonzero: call `fadein` after the next frame
inline constexpr int8_t kFadeInRequest = 32;

// A red flash is not restarted while one is running; a white one is.
void woundflash();
void criticalflash();
void burnflash();
void bonusflash();
void startredflash(int length);
void startwhiteflash(int length);

// Makes the tinted palettes from the game's.
void initpaletteshifts();

// Shows the next step of the running flash. Once per frame.
void updatepaletteshifts();

// Brings the normal palette back at once.
void finishpaletteshifts();

// The game does not fade. Going out ends a flash; coming in forgets the keys pressed meanwhile.
void fadeout();
void fadein();

// Makes every key count as released.
void clearkeys();

// Shows the game's palette at the chosen brightness.
void korfirstpass();

inline constexpr int kFogPalette = 255;  // the shade table that fades to white

// Swaps the normal shade table with the fogged one.
void fog();
