// Creating and removing sprites in the game, so that their extension records stay in step.
#pragma once

#include <array>
#include <cstdint>

#include "common/sprite_extension.h"
#include "engine/base/bytes.h"
#include "engine/world/records.h"

// Where each sprite was at the start of the tic. Frames draw moving sprites between there and where they are.
struct SpritePosition {
    int32_t x, y, z;
};
extern std::array<SpritePosition, kMaxSprites> osprite;

extern spriterec pickup;     // the item that the player carries; `picnum` 0 for none
extern int32_t pickupclock;  // `lockclock` when it was picked up

inline constexpr uint8_t kDefaultClipDistance = 32;

// Inserts a blank sprite: the default `clipdist`, no owner, no record. Returns its number, or -1 when there is no room.
int rqinsertsprite(int sectnum, int statnum);

// Deletes a sprite and frees its record.
void rqdeletesprite(int spritenum);

// The sprite's record, or null when it has none.
inline xtrecord* extension_of(const spriterec& of) {
    return validext(of.extra) ? &spriteXT[of.extra] : nullptr;
}

// Gives the sprite the first free record, zeroed. Returns its index, or -1 when none is free.
int mapXT(int spritenum);

// Leaves the sprite's record, if any, with the present picture and no animations.
void clearXTpics(int spritenum);

// Empties the player's hands.
void clear_pickup();

// Copies the sprite's position to `osprite`, so that it is not drawn on its way there.
void remember_sprite_position(int spritenum);

// Whether sprites of this status are drawn between `osprite` and their position.
constexpr bool is_interpolated_status(int statnum) {
    return statnum == 1 || (statnum >= 3 && statnum <= 8);
}

// For a walk over a status list, after each sprite: checks that `next` is still on the list. Fatal when it has
// left and the walk would run on into another list.
void verifystatus(int next, int statnum);

// The extension block of a saved game: all of `spriteXT`.
void korstatsave(ByteWriter& out);
void korstatload(const std::array<xtrecord, kMaxExtensions>& saved);
