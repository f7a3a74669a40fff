// The lists that chain every sprite to its sector and to its status.
//
// Both kinds are doubly linked, end in -1 and are last in, first out. Free sprites form one more list of each kind, at
// kFreeSector and kFreeStatus; those two always have the same order. Only the functions here change the lists, apart
// from a saved game, which restores all six arrays whole.
#pragma once

#include <array>
#include <cstdint>

#include "engine/world/records.h"

using SpriteLinks = std::array<int16_t, kMaxSprites>;

extern std::array<int16_t, kMaxSectors + 1> headspritesect;   // first sprite of each sector
extern std::array<int16_t, kMaxStatuses + 1> headspritestat;  // first sprite of each status
extern SpriteLinks prevspritesect, nextspritesect;
extern SpriteLinks prevspritestat, nextspritestat;

// The sprite numbers of one list. The successor is taken before a sprite is visited, so the loop's body may delete or
// move that sprite.
struct SpriteRange {
    struct Iterator {
        const SpriteLinks* links;
        int current, successor;

        int operator*() const { return current; }
        void operator++() { *this = at(links, successor); }
        bool operator!=(const Iterator& other) const { return current != other.current; }
    };

    const SpriteLinks* links;
    int head;

    static Iterator at(const SpriteLinks* links, int index) { return {links, index, index < 0 ? -1 : (*links)[index]}; }
    Iterator begin() const { return at(links, head); }
    Iterator end() const { return at(links, -1); }
};

inline SpriteRange sprites_in_sector(int sectnum) {
    return {&nextspritesect, headspritesect[sectnum]};
}
inline SpriteRange sprites_with_status(int statnum) {
    return {&nextspritestat, headspritestat[statnum]};
}

// Frees every sprite. The next ones handed out are 0, 1, 2 and so on.
void initspritelists();

// Takes the sprite freed last, whose other fields keep whatever they held. -1 when none is free or a list number is
// out of range.
int insertsprite(int sectnum, int statnum);

// 0, or -1 when the sprite was free already.
int deletesprite(int spritenum);

// Move a sprite to the head of another list; one that is there already keeps its place. 0, or -1 for a free sprite or
// a list number out of range.
int changespritesect(int spritenum, int sectnum);
int changespritestat(int spritenum, int statnum);

// Moves a sprite and files it under the sector that holds the new position. When none does the result is -1: the
// position is stored all the same, and the sprite stays in its old list.
int setsprite(int spritenum, int32_t x, int32_t y, int32_t z);

// The same, but the sector must also hold z.
int setspritez(int spritenum, int32_t x, int32_t y, int32_t z);
