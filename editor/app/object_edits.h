// Edits of one sprite or wall that both modes offer. Each sets `asksave`.
#pragma once

#include <cstdint>

#include "engine/platform/scancodes.h"
#include "engine/world/records.h"

extern int16_t defaultspritecstat;  // the cstat of a new sprite
inline constexpr uint8_t kNormalSpriteRepeat = 64;

// Sets or clears bits of a cstat.
inline void set_bits(int16_t& flags, int bits, bool on) {
    flags = static_cast<int16_t>(on ? flags | bits : flags & ~bits);
}

// Makes a sprite at a place in a sector, with the tile that most sprites have, or with the look of a sprite on the
// clipboard. Returns its number; or -1, with nothing changed, when every sprite is in use.
int insert_new_sprite(int sectnum, Point3 place);

// Gives a sprite the clipboard's tile, shade, palette, size and cstat.
void give_clipboard_appearance(spriterec& target);

// Makes a sprite blocking when its tile is tall enough to be in the way.
void block_if_tall(spriterec& placed);

// Deletes a sprite, after telling the game layer, and recounts `numsprites`.
void remove_sprite(int spritenum);

// How many z units a sprite is tall: 4 x yrepeat x its tile's height. 0 for a number that is no tile.
int32_t sprite_z_height(const spriterec& measured);

// The tile itself when it has a picture; otherwise the first that has one, or 0.
int16_t tile_with_picture(int tile);

// Pushes a sprite backward until it meets something, and turns its back to a wall that it meets.
void push_sprite_back(int spritenum);

// Turns a sprite that lies on a wall to face away from it, and steps it into its sector when it is just outside.
void stand_against_wall(spriterec& placed, int wallnum);

// Toggles blocking; the sprite then stops shots exactly when it blocks.
void toggle_sprite_blocking(spriterec& target);
void toggle_sprite_hitscan(spriterec& target);

// Without Shift the other side of a portal follows. Toggling blocking also lets shots through.
void toggle_wall_blocking(wallrec& target);
void toggle_wall_hitscan(wallrec& target);

// Makes these bits of the cstat on the other side of a portal the same as on this one.
void share_with_other_side(const wallrec& source, int bits);

// The turn of the comma (-1) and period (+1) keys, with `key` down: a sixteenth of a turn for each press, or with Shift
// one unit for each frame.
void turn_sprite(spriterec& target, int direction, Scancode key);
