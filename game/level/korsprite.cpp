// Sprites and their extension records.
#include "game/level/korsprite.h"

#include "common/map_appendix.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korgame.h"
#include "game/player/korplayer.h"

std::array<SpritePosition, kMaxSprites> osprite;
spriterec pickup;
int32_t pickupclock;

namespace {

uint8_t vbad = 0;  // status-list walks that were cut short without harm; for a debugger to look at

}  // namespace

// A negative number from insertsprite means that no sprite was made, so the arrays are left alone.
int rqinsertsprite(int sectnum, int statnum) {
    const int spritenum = insertsprite(sectnum, statnum);
    if (spritenum < 0) return -1;
    // Blanking wipes the sector and status too. Both are written back below, as they must agree
    // with the lists that the sprite was just put on.
    spriterec& fresh = sprite[spritenum] = {};
    fresh.sectnum = static_cast<int16_t>(sectnum);
    fresh.statnum = static_cast<int16_t>(statnum);
    fresh.clipdist = kDefaultClipDistance;
    fresh.owner = -1;
    fresh.extra = kNoExtension;
    return spritenum;
}

void rqdeletesprite(int spritenum) {
    if (xtrecord* record = extension_of(sprite[spritenum])) *record = {};
    deletesprite(spritenum);
    // A number left here would lead extension_of to a record that mapXT may since have given to
    // another sprite.
    sprite[spritenum].extra = kNoExtension;
}

// Overwrites `extra` without looking at it, so call this for a sprite that has no record yet; an
// earlier one would stay marked as in use.
int mapXT(int spritenum) {
    refuse_player_sprite(spritenum, 0);
    for (int16_t index = 0; index < kMaxExtensions; ++index) {
        if (spriteXT[index].lock != kExtensionFree) continue;
        spriteXT[index] = {};
        spriteXT[index].lock = kExtensionInUse;
        return sprite[spritenum].extra = index;
    }
    return sprite[spritenum].extra = kNoExtension;
}

void clearXTpics(int spritenum) {
    refuse_player_sprite(spritenum, 2);
    xtrecord* record = extension_of(sprite[spritenum]);
    if (!record) return;
    record->basepic = sprite[spritenum].picnum;
    record->standpic = record->walkpic = record->runpic = record->attackpic = record->deathpic = 0;
    record->painpic = record->squatpic = record->morphpic = record->specialpic = 0;
}

void clear_pickup() {
    pickup = {};
    pickup.extra = kNoExtension;
}

void remember_sprite_position(int spritenum) {
    osprite[spritenum] = {sprite[spritenum].x, sprite[spritenum].y, sprite[spritenum].z};
}

// Say a walk of list 5 finds that sprite 12 is now on list 7. If 12 has a successor there, the
// walk would follow it, which is fatal. If it is the last one, the walk ends after it and only
// `vbad` goes up.
void verifystatus(int next, int statnum) {
    if (next < 0 || sprite[next].statnum == statnum) return;
    if (nextspritestat[next] >= 0) crashgame("verifystatus fail for %d", statnum);
    ++vbad;
}

void korstatsave(ByteWriter& out) {
    out(spriteXT);
}

void korstatload(const std::array<xtrecord, kMaxExtensions>& saved) {
    spriteXT = saved;
}
