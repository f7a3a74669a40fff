/*
 * Makes, deletes, places and flags single sprites and walls, working on the shared `sprite` and
 * `wall` arrays or on a record passed in. A sprite enters, leaves or changes a sector through the
 * engine's own list functions, and not by a bare write to its sector number. Making and deleting
 * also recount the sprites. Flags of a portal wall can be copied to the wall behind it.
 */
#include "editor/app/object_edits.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/clipboard.h"
#include "editor/app/controls.h"
#include "editor/extensions/hooks.h"
#include "editor/view/tile_picker.h"
#include "engine/art/tiles.h"
#include "engine/scene/pick.h"
#include "engine/world/sectors.h"
#include "engine/world/sight.h"
#include "engine/world/sprite_lists.h"

int16_t defaultspritecstat = 0;

namespace {

constexpr uint8_t kNewSpriteClipdist = 32;
constexpr int kBlockingTileHeight = 32;  // texels
constexpr int kTurnPerPress = kFullTurn / 16;

int sign_of(int32_t value) {
    return (value > 0) - (value < 0);
}

// The lowest number among equals.
int16_t commonest_sprite_tile() {
    // If all counts are 0, the first entry wins and the answer is tile 0.
    const TileCounts uses = count_tile_uses(kPickSprite);
    return static_cast<int16_t>(std::max_element(uses.begin(), uses.end()) - uses.begin());
}

}  // namespace

int insert_new_sprite(int sectnum, Point3 place) {
    // Counted before the insertion, so that the new sprite, whose record is not yet filled, has no
    // vote.
    const int16_t tile = commonest_sprite_tile();
    const int spritenum = insertsprite(sectnum, 0);
    if (spritenum < 0) return -1;

    // Built aside and then stored whole, so nothing of a sprite that used this number before
    // survives. That also replaces what insertsprite wrote, so the sector must be given again.
    spriterec fresh{};
    fresh.x = place.x;
    fresh.y = place.y;
    fresh.z = place.z;
    fresh.cstat = defaultspritecstat;
    fresh.picnum = tile;
    fresh.clipdist = kNewSpriteClipdist;
    fresh.xrepeat = fresh.yrepeat = kNormalSpriteRepeat;
    fresh.sectnum = static_cast<int16_t>(sectnum);
    fresh.ang = 3 * kQuarterTurn;
    fresh.owner = fresh.extra = -1;
    if (somethingintab == kPickSprite) give_clipboard_appearance(fresh);
    sprite[spritenum] = fresh;

    updatenumsprites();
    asksave = true;
    return spritenum;
}

void give_clipboard_appearance(spriterec& target) {
    target.picnum = tile_with_picture(clipboard.picnum);
    target.shade = clipboard.shade;
    target.pal = clipboard.pal;
    // A repeat of 0 would leave the sprite without any size, so 1 is the least.
    target.xrepeat = std::max<uint8_t>(clipboard.xrepeat, 1);
    target.yrepeat = std::max<uint8_t>(clipboard.yrepeat, 1);
    target.cstat = clipboard.cstat;
    asksave = true;
}

void block_if_tall(spriterec& placed) {
    // A tile of 32 texels blocks and one of 31 does not; a blocking bit that is already set stays.
    if (tile_height(placed.picnum) >= kBlockingTileHeight) placed.cstat |= kSpriteBlocking;
    asksave = true;
}

void remove_sprite(int spritenum) {
    // The hook is optional, and runs while the sprite's record still exists.
    if (ExtDeleteSprite) ExtDeleteSprite(spritenum);
    deletesprite(spritenum);
    updatenumsprites();
    asksave = true;
}

int32_t sprite_z_height(const spriterec& measured) {
    // A repeat of 64 on a tile 32 texels high gives 4 * 64 * 32 = 8192.
    return 4 * measured.yrepeat * tile_height(measured.picnum);
}

int16_t tile_with_picture(int tile) {
    if (is_valid_tile(tile) && tile_has_picture(tile)) return static_cast<int16_t>(tile);
    for (int16_t other = 0; other < kMaxTiles; ++other)
        if (tile_has_picture(other)) return other;
    return 0;
}

void push_sprite_back(int spritenum) {
    spriterec& pushed = sprite[spritenum];
    // The ray runs level and opposite to the way the sprite faces.
    const Hit hit = hitscan(pushed.xyz(), pushed.sectnum, {-cosine(pushed.ang), -sine(pushed.ang), 0}, kClipShots);
    if (!is_valid_sector(hit.sector)) return;

    pushed.x = hit.x;
    pushed.y = hit.y;
    pushed.z = hit.z;
    // Must come before stand_against_wall, which tests the position against the sprite's sector.
    changespritesect(spritenum, hit.sector);
    if (hit.wall >= 0) stand_against_wall(pushed, hit.wall);
    asksave = true;
}

void stand_against_wall(spriterec& placed, int wallnum) {
    const Point2 along = wall_vector(wall[wallnum]);
    // A wall that runs toward +x has angle 0, so the sprite faces 512, toward +y. If it is not
    // inside its sector, the step below adds 1 to y, the same way as it faces.
    placed.ang = static_cast<int16_t>((getangle(along.x, along.y) + kQuarterTurn) & kAngleMask);
    if (inside(placed.x, placed.y, placed.sectnum) != 1) {
        placed.x -= sign_of(along.y);
        placed.y += sign_of(along.x);
    }
    asksave = true;
}

void toggle_sprite_blocking(spriterec& target) {
    target.cstat ^= kSpriteBlocking;
    set_bits(target.cstat, kSpriteHitscan, target.cstat & kSpriteBlocking);
    asksave = true;
}

void toggle_sprite_hitscan(spriterec& target) {
    target.cstat ^= kSpriteHitscan;
    asksave = true;
}

void toggle_wall_blocking(wallrec& target) {
    target.cstat ^= kWallBlocking;
    target.cstat &= ~kWallHitscan;
    // The bits are copied and not toggled there, so two sides that differed agree afterwards.
    if (!shift_is_down()) share_with_other_side(target, kWallBlocking | kWallHitscan);
    asksave = true;
}

void toggle_wall_hitscan(wallrec& target) {
    target.cstat ^= kWallHitscan;
    if (!shift_is_down()) share_with_other_side(target, kWallHitscan);
    asksave = true;
}

void share_with_other_side(const wallrec& source, int bits) {
    if (source.nextwall < 0) return;
    int16_t& other = wall[source.nextwall].cstat;
    // The other side keeps its remaining bits.
    other = static_cast<int16_t>((other & ~bits) | (source.cstat & bits));
    asksave = true;
}

void turn_sprite(spriterec& target, int direction, Scancode key) {
    if (shift_is_down()) {
        target.ang = static_cast<int16_t>((target.ang + direction) & kAngleMask);
    } else {
        // The mask wraps the angle both ways: a turn of -128 from 64 gives -64, which becomes
        // 1984.
        target.ang = static_cast<int16_t>((target.ang + direction * kTurnPerPress) & kAngleMask);
        // Consumed so that a held key turns once; with Shift it stays down and turns again in the
        // next frame.
        take_key(key);
    }
    asksave = true;
}
