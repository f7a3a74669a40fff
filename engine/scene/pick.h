// Picking: the editor asks what lies under a pixel, and the renderer answers while it draws the next view.
#pragma once

#include <cstdint>

// Values of `searchit`.
inline constexpr int kSearchOff = 0;
inline constexpr int kSearchFound = 1;   // a surface is recorded; a sprite or masked wall may still replace it
inline constexpr int kSearchWanted = 2;  // set by the editor before drawrooms

// Values of `searchstat`.
inline constexpr int kPickNothing = -1;
inline constexpr int kPickWall = 0;
inline constexpr int kPickCeiling = 1;
inline constexpr int kPickFloor = 2;
inline constexpr int kPickSprite = 3;
inline constexpr int kPickMaskedWall = 4;  // the overlay of a masked or one-way wall

extern int16_t searchit;
extern int32_t searchx, searchy;  // the pixel asked about, relative to the view window
extern int16_t searchstat;        // what kind of thing is there
extern int16_t searchsector;      // its sector
extern int16_t searchwall;        // its wall or, for kPickSprite, the sprite's number

inline void record_pick(int kind, int sectnum, int wall_or_sprite) {
    searchstat = static_cast<int16_t>(kind);
    searchsector = static_cast<int16_t>(sectnum);
    searchwall = static_cast<int16_t>(wall_or_sprite);
    searchit = kSearchFound;
}
