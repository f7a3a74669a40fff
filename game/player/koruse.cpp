// What the use key finds in front of the player, and what it does with it.
#include "game/player/koruse.h"

#include "common/map_tags.h"
#include "engine/world/sight.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/kortic.h"
#include "game/level/kormission.h"
#include "game/level/tiles.h"
#include "game/sectors/operate.h"

namespace {

constexpr int32_t kReach = 1024;
constexpr int32_t kHandBelowEye = 2048;
constexpr int16_t kFountainHealth = 2;  // a second

struct WallSwitch {
    int16_t one_side, other_side;  // its masked pictures
    bool works_once = false;
};

constexpr WallSwitch kWallSwitches[] = {
    {Tile::OneWaySwitchOff, Tile::OneWaySwitchOn, true},
    {Tile::RedSwitchOpen, Tile::RedSwitchLocked},
    {Tile::SwitchOff, Tile::SwitchOn},
};

bool found_wall_tagged(int16_t lotag) {
    return neartagwall >= 0 && neartagwall < numwalls && wall[neartagwall].lotag == lotag;
}

// A fountain may be the wall's masked picture or its main one. False when neither is `from`.
bool change_fountain_picture(wallrec& fountain, int16_t from, int16_t to) {
    int16_t& picture = fountain.overpicnum == from ? fountain.overpicnum : fountain.picnum;
    if (picture != from) return false;
    picture = to;
    return true;
}

void drink(int player) {
    if (change_fountain_picture(wall[neartagwall], Tile::FountainOff, Tile::FountainOn))
        waterfountainwall[player] = neartagwall;
    if (waterfountainwall[player] < 0) return;

    waterfountaincnt[player] -= kTicksPerTic;
    while (waterfountaincnt[player] < 0) {
        waterfountaincnt[player] += kTicksPerSecond;
        changehealth(player, kFountainHealth);
    }
}

void flip_switch_picture(wallrec& face) {
    for (const WallSwitch& kind : kWallSwitches) {
        if (face.overpicnum != kind.one_side && face.overpicnum != kind.other_side) continue;
        face.overpicnum = face.overpicnum == kind.one_side ? kind.other_side : kind.one_side;
        if (kind.works_once) face.lotag = face.hitag = 0;
        return;
    }
}

// With no tagged sector ahead the player's own counts, which is how an elevator is started from inside.
void search_ahead(int player) {
    const int16_t here = cursectnum[player];
    const NearTag found = neartag({posx[player], posy[player], posz[player] + kHandBelowEye}, here, ang[player], kReach,
                                  kSearchLotag | kSearchHitag);
    const bool tagged_here = sector[here].lotag != 0 || sector[here].hitag != 0;
    neartagsector = found.sector < 0 && tagged_here ? here : found.sector;
    neartagwall = found.wall;
    neartagsprite = found.sprite;
    neartaghitdist = found.distance;
}

// A sector with a hitag is wired to a switch, and cannot be worked by hand.
void operate_what_was_found(int player) {
    if (neartagsector >= 0 && sector[neartagsector].hitag == 0) operatesector(neartagsector);
    if (found_wall_tagged(WallTag::Switch)) {
        operate_switch_targets(wall[neartagwall].hitag);
        flip_switch_picture(wall[neartagwall]);
    }
    if (neartagsprite < 0) return;
    if (sprite[neartagsprite].lotag == SpriteTag::Switch) {
        korswitchtrigger(player, neartagsprite);
    } else {
        operatesprite(neartagsprite);
    }
}

}  // namespace

void leave_fountain(int player) {
    const int fountain = waterfountainwall[player];
    if (fountain < 0 || health[player] < 0) return;
    if (found_wall_tagged(WallTag::Fountain) && syncs[player].holds(kInputUse)) return;

    if (fountain >= numwalls) crashgame("game1014: Invalid wall index (%d)", fountain);
    change_fountain_picture(wall[fountain], Tile::FountainOn, Tile::FountainOff);
    waterfountainwall[player] = -1;
}

void use_surroundings(int player) {
    if (!is_valid_sector(cursectnum[player])) return;
    if (sector[cursectnum[player]].lotag == SectorTag::Altar) {
        depositsymbol(player);
        return;
    }
    search_ahead(player);
    if (found_wall_tagged(WallTag::Fountain)) drink(player);
    if (is_fresh_press(player, kInputUse)) operate_what_was_found(player);
}
