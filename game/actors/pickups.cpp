// Items that are taken by touch.
#include "engine/world/sprite_lists.h"
#include "game/actors/items.h"
#include "game/actors/measures.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/ui/kormessage.h"

namespace {

constexpr Reach kTouch{511, 40};
// On hard difficulty this replaces kFullHealth as the health from which medical items are left
// lying.
constexpr int32_t kHealingLimitWhenHard = 500;

// Selects both the test in has_use_for and the effect in give, so a new kind needs a case in both.
enum class Gift : uint8_t { Tracker, RedCard, BlueCard, Health, Ammunition, Weapon };

// One row per tile. Several tiles may share a message and a gift, as a single clip and a box of
// clips do.
struct Pickup {
    int16_t tile;
    const char* message;
    Gift gift;
    int16_t amount = 0;  // of health or ammunition
    int gun = 0;
};

// clang-format off
constexpr Pickup kPickups[] = {
    {Tile::Tracker,        "ACCU TRAK",      Gift::Tracker},
    {Tile::RedKeyCard,     "RED KEY CARD",   Gift::RedCard},
    {Tile::BlueKeyCard,    "BLUE KEY CARD",  Gift::BlueCard},
    {Tile::LargeMedicKit,  "MEDIC KIT",      Gift::Health,     250},
    {Tile::SmallMedicKit,  "MEDIC KIT",      Gift::Health,     100},
    {Tile::Donuts,         "MMMMMMM DONUTS", Gift::Health,     50},
    {Tile::EnergyPellet,   "ENERGY PELLET",  Gift::Health,     50},
    {Tile::PistolClip,     "PISTOL KLIP",    Gift::Ammunition, 20, Gun::Pistol},
    {Tile::PistolClipBox,  "PISTOL KLIP",    Gift::Ammunition, 20, Gun::Pistol},
    {Tile::FuelBottle,     "FUEL BOTTLE",    Gift::Ammunition, 10, Gun::Flamer},
    {Tile::FuelBottleBox,  "FUEL BOTTLE",    Gift::Ammunition, 10, Gun::Flamer},
    {Tile::BazookaFuel,    "BAZOOKA FUEL",   Gift::Ammunition, 5,  Gun::Bazooka},
    {Tile::BazookaFuelBox, "BAZOOKA FUEL",   Gift::Ammunition, 5,  Gun::Bazooka},
    {Tile::OrlowCharges,   "ORLOW CHARGES",  Gift::Ammunition, 10, Gun::Orlow},
    {Tile::ShrikeCharges,  "SHRIKE CHARGES", Gift::Ammunition, 10, Gun::Shrike},
    {Tile::GloveCharge,    "GLOVE CHARGE",   Gift::Ammunition, 25, Gun::Glove},
    {Tile::BazookaItem,    "BAZOOKA",        Gift::Weapon,     10, Gun::Bazooka},
    {Tile::FlamerItem,     "FLAMER",         Gift::Weapon,     15, Gun::Flamer},
    {Tile::PistolItem,     "PISTOL",         Gift::Weapon,     25, Gun::Pistol},
    {Tile::OrlowItem,      "ORLOW",          Gift::Weapon,     15, Gun::Orlow},
    {Tile::ShrikeItem,     "SHRIKE DBK",     Gift::Weapon,     15, Gun::Shrike},
    {Tile::EmpGunItem,     "EMP GUN",        Gift::Weapon,     15, Gun::Emp},
};
// clang-format on

const Pickup* find_pickup(int tile) {
    // The first row with the tile wins, so a second row for the same tile would have no effect.
    for (const Pickup& item : kPickups)
        if (item.tile == tile) return &item;
    return nullptr;
}

bool has_use_for(const Pickup& item, int player) {
    switch (item.gift) {
        case Gift::Tracker: return true;
        case Gift::RedCard: return invredcards[player] == 0;
        case Gift::BlueCard: return invbluecards[player] == 0;
        case Gift::Health:
            // The limit decides whether the item may be taken, not how much it heals. On hard, a
            // player at 499 still has the full 250 of a large kit passed to changehealth, while
            // one at 500 gets nothing.
            return health[player] < (difficulty == kDifficultyHard ? kHealingLimitWhenHard : kFullHealth);
        case Gift::Ammunition: return ammunition(item.gun, player) < kFullAmmunition;
        // A gun that the player already owns stays where it is, even when its rounds would be
        // welcome.
        case Gift::Weapon: return (weapons[player] & gun_bit(item.gun)) == 0;
    }
    return false;
}

void give(const Pickup& item, int player) {
    switch (item.gift) {
        case Gift::Tracker: invaccutrak[player] = 1; break;
        case Gift::RedCard: invredcards[player] = 1; break;
        case Gift::BlueCard: invbluecards[player] = 1; break;
        case Gift::Health: changehealth(player, item.amount); break;
        // Falls through on purpose: a gun comes with rounds. Taking the bazooka sets its bit and
        // then adds 10 to its ammunition.
        case Gift::Weapon: weapons[player] |= gun_bit(item.gun); [[fallthrough]];
        case Gift::Ammunition: {
            // A reference, so that the sum below is stored in the player's own count.
            int16_t& rounds = ammunition(item.gun, player);
            // The surplus is lost: a player 5 rounds short of full gains 5 from a clip of 20, and
            // the clip is used up.
            rounds = std::min(rounds + item.amount, kFullAmmunition);
        }
    }
}

}  // namespace

void checktouchsprite(int player, int sectnum) {
    // The sector number comes from the caller and is checked before its sprite list is walked.
    if (!is_valid_sector(sectnum)) return;
    for (const int index : sprites_in_sector(sectnum)) {
        // The loop does not stop at the first item, so several within reach can be taken in one
        // call.
        if (!within_reach(player, sprite[index], kTouch)) continue;
        const Pickup* item = find_pickup(sprite[index].picnum);
        // What is no pickup, or of no use now, stays in the level and can be tried again on a
        // later touch.
        if (!item || !has_use_for(*item, player)) continue;

        // The item points into the constant table, not into the sprite, so its message can still
        // be read after the deletion.
        give(*item, player);
        rqdeletesprite(index);
        // The gift applies to whichever player touched the item; sound and message are kept for
        // the one whose view is on screen.
        if (player == screenpeek) {
            playsound(Sound::Pickup, 0, 0, 0, kSoundUnpositioned | kSoundUnique);
            showmessage("%s", item->message);
        }
    }
}
