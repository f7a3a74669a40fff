// Items that are carried and tossed, or dropped by the dead.
#include "game/actors/items.h"

#include <utility>

#include "game/actors/actor.h"
#include "game/actors/measures.h"
#include "game/actors/spawn.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"
#include "game/ui/kormessage.h"

namespace {

constexpr SpriteKind kDroppedItem{.status = Status::Dropped, .clipdist = 12, .repeat = 16};
constexpr uint8_t kDroppedCardRepeat = 8;
constexpr uint8_t kDroppedClipRepeat = 14;

constexpr int32_t kHandDrop = 1024;        // below the eye
constexpr int32_t kLevelTossHorizon = 80;  // a toss from a level view goes a little upward
constexpr int32_t kTossSpeedPerPitch = 64;
constexpr int32_t kScatterHeight = 8192;  // above a dead player's eye

// What a dead player leaves for each gun that he owned.
constexpr struct {
    int gun;
    int16_t tile;
} kPlayerDrops[] = {
    {Gun::Pistol, Tile::PistolClip},      {Gun::Pistol, Tile::PistolClipBox}, {Gun::Shrike, Tile::ShrikeCharges},
    {Gun::Orlow, Tile::OrlowCharges},     {Gun::Orlow, Tile::OrlowItem},      {Gun::Emp, Tile::EmpGunItem},
    {Gun::Flamer, Tile::FuelBottle},      {Gun::Flamer, Tile::FuelBottleBox}, {Gun::Flamer, Tile::FlamerItem},
    {Gun::Bazooka, Tile::BazookaFuelBox}, {Gun::Bazooka, Tile::BazookaItem},
};

constexpr std::array<int16_t, 6> dropangles = {0, 1792, 512, 768, 1536, 1024};
size_t dropanglecnt = 0;  // the next of them

// What stays the same about an item from the ground into the hand and back.
void copy_appearance(const spriterec& from, spriterec& to) {
    to.cstat = from.cstat;
    to.picnum = from.picnum;
    to.shade = from.shade;
    to.pal = from.pal;
    to.clipdist = from.clipdist;
    to.xrepeat = from.xrepeat;
    to.yrepeat = from.yrepeat;
    to.xoffset = from.xoffset;
    to.yoffset = from.yoffset;
}

int16_t picture_in_flight(int16_t picnum) {
    switch (picnum) {
        case Tile::Rat: return Tile::RatTossed;
        case Tile::Grenade: return Tile::GrenadeTossed;
        case Tile::Mine: return Tile::MineTossed;
        default: return picnum;
    }
}

void drop_from(int index, int16_t tile, uint8_t repeat) {
    const spriterec& body = sprite[index];
    spriterec* item = spawn_from(index, kDroppedItem, body.z - tile_height(body.picnum) * 64);
    if (!item) return;
    item->picnum = tile;
    item->cstat = kSpriteCentred;
    item->xrepeat = item->yrepeat = repeat;
    set_drifting(*item);
}

}  // namespace

bool pickupsprite(int index) {
    refuse_player_sprite(index, 4);
    if (pickup.picnum != 0 || is_network_game()) return false;

    copy_appearance(sprite[index], pickup);
    // The record goes with the item and stays locked, so that a rat is still a rat when it lands.
    pickup.extra = std::exchange(sprite[index].extra, kNoExtension);
    rqdeletesprite(index);
    pickupclock = lockclock;
    return true;
}

void toss(int player) {
    if (!validplayer(player)) crashgame("toss: bad plrnum");
    if (pickup.picnum == 0) return;

    const Point2 hand = along(ang[player] + kEighthTurn, 6);
    const Point2 start = eye_of(player).xy() + (drawweap[player] != 0 ? -hand : hand);
    if (spriterec* item =
            spawn({.status = Status::Tossed}, cursectnum[player], at_height(start, posz[player] + kHandDrop))) {
        copy_appearance(pickup, *item);
        item->picnum = picture_in_flight(pickup.picnum);
        item->extra = pickup.extra;
        item->owner = player + kPlayerOwnerBase;
        item->ang = ang[player];
        set_drifting(*item);
        item->zvel = (kLevelTossHorizon - horiz[player]) * kTossSpeedPerPitch;
    } else if (xtrecord* record = extension_of(pickup)) {
        *record = {};
    }
    clear_pickup();
}

void dropit(Point3 place, int sectnum, int picnum) {
    if (spriterec* item = spawn(kDroppedItem, sectnum, place)) {
        item->picnum = picnum;
        item->ang = dropangles[dropanglecnt];
        item->owner = 0;
        set_drifting(*item);
    }
    dropanglecnt = (dropanglecnt + 1) % dropangles.size();
}

void playerdropitems(int player) {
    if (!validplayer(player)) crashgame("dropitems on bad plrnum");
    for (const auto& drop : kPlayerDrops) {
        if ((weapons[player] & gun_bit(drop.gun)) != 0)
            dropit({posx[player], posy[player], posz[player] - kScatterHeight}, cursectnum[player], drop.tile);
    }
}

void deathdropitem(int index) {
    refuse_player_sprite(index, 7);
    xtrecord* record = extension_of(sprite[index]);
    if (is_network_game() || !record) return;

    // One item at most: an actor with both cards drops only the red.
    if ((record->fxmask & kFxDropsRedCard) != 0) {
        record->fxmask &= ~kFxDropsRedCard;
        drop_from(index, Tile::RedKeyCard, kDroppedCardRepeat);
    } else if ((record->fxmask & kFxDropsBlueCard) != 0) {
        record->fxmask &= ~kFxDropsBlueCard;
        drop_from(index, Tile::BlueKeyCard, kDroppedCardRepeat);
    } else if ((record->fxmask & kFxAndroid) != 0) {
        showmessage(kAndroidRevealed);
    } else if (record->weapon == kWeaponShrike || record->weapon == kWeaponKralov) {
        drop_from(index, Tile::PistolClip, kDroppedClipRepeat);
    }
}
