// The sprites of the view being drawn.
//
// drawrooms copies each sprite that may be visible into `tsprite`. The program is then free to change, add and remove
// entries, since they are only copies, before drawmasks sorts and draws them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/world/records.h"

inline constexpr int kMaxSpritesOnScreen = 2048;

extern std::array<spriterec, kMaxSpritesOnScreen> tsprite;  // `owner` is the number of the sprite copied
extern int32_t spritesortcnt;                               // entries in use; drawmasks counts it down to 0

// The draw list, valid during drawmasks: nearest first, and drawn from its end.
extern std::array<spriterec*, kMaxSpritesOnScreen> tspriteptr;
extern std::array<int32_t, kMaxSpritesOnScreen> spritesx;  // window column of each entry's centre, 24.8
extern std::array<int32_t, kMaxSpritesOnScreen> spritesy;  // its view-space depth

inline constexpr int32_t kNearestSpriteDepth = 1024;  // at this depth and nearer a sprite has no column

// Copies a sector's sprites into `tsprite`, but for invisible ones and face sprites that `is_ahead` of the eye denies.
void collect_sprites(int sectnum, bool (*is_ahead)(const spriterec&));

// Makes the draw list from `tsprite`: drops what is out of view and sorts the rest.
void sort_draw_list();

// Closes up the draw list over the entries whose pointer has been set to null.
void close_up_draw_list();

// Whether the sprite stands on the side that the wall faces, or exactly on its line.
bool spritewallfront(const spriterec& entry, int wallnum);
