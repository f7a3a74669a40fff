// Using things: sectors, sprites and switches.
#include "game/sectors/operate.h"

#include "common/map_tags.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/items.h"
#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/level/koranimate.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/net/kornet.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/delayed_calls.h"
#include "game/sectors/doors.h"
#include "game/sectors/floor_doors.h"
#include "game/sectors/picture_animations.h"
#include "game/sectors/sector_tools.h"
#include "game/ui/kormessage.h"

namespace {

// Carries out the use of sectors, sprites and switches. operatesector and operatesprite choose the
// action by lotag, and for some sprites by picture, while the functions that take a hitag call
// them for whatever shares it. korswitchtrigger first flips the picture of a switch and goes on to
// its targets unless a key card is lacking. Gradual changes are only started here: split doors
// through setanimation, animated switches through setanimpic and a delayed call.
constexpr uint8_t kDarkVisibility = 212;
constexpr int32_t kSplitDoorSpeed = 4;

constexpr int kSwitchFrames = 4;
constexpr int kSwitchFrameTime = 9;     // clock units
// This has to outlast the tile run, because setanimpic ignores a sprite it is already animating.
// Four frames of 9 units are over after about 36.
constexpr int kSwitchReturnTime = 480;  // likewise

struct SwitchFlip {
    int16_t from, to;
    bool clicks = true;
    // Null when no card is needed; refusal is read only when this is set.
    const PerPlayer<int32_t>* key_card = nullptr;
    const char* refusal = nullptr;
};

constexpr SwitchFlip kSwitchFlips[] = {
    {Tile::RedSwitchLocked, Tile::RedSwitchOpen, true, &invredcards, "PASSAGE REQUIRES RED KEYCARD"},
    {Tile::BlueSwitchLocked, Tile::BlueSwitchOpen, true, &invbluecards, "PASSAGE REQUIRES BLUE KEYCARD"},
    {Tile::RedSwitchOpen, Tile::RedSwitchLocked},
    {Tile::BlueSwitchOpen, Tile::BlueSwitchLocked},
    {Tile::SwitchOff, Tile::SwitchOn},
    {Tile::SwitchOn, Tile::SwitchOff},
    {Tile::LeverOff, Tile::LeverOn, false},
    {Tile::LeverOn, Tile::LeverOff, false},
};

// Returns false when the player lacks the key card.
bool flip_switch(spriterec& body, int player) {
    // A picture that is not in the table stays as it is and still counts as success, so its
    // targets are operated.
    for (const SwitchFlip& flip : kSwitchFlips) {
        if (flip.from != body.picnum) continue;
        if (flip.key_card && (*flip.key_card)[player] == 0) {
            showmessage("%s", flip.refusal);
            return false;
        }
        if (flip.clicks) play_at(Sound::Switch, body.xy(), kSoundPositioned);
        body.picnum = flip.to;
        // Without this the new picture would match a later entry: RedSwitchLocked would turn into
        // RedSwitchOpen and back again in a single use.
        break;
    }
    return true;
}

// A closed panel has its leading wall across the centre of the door, and opens by the length of the wall at its root.
void slide_split_panel(int leading, Point2 centre) {
    wallrec& front = wall[leading];
    wallrec& front_end = wall[wall_after(leading)];
    wallrec& root = wall[lastwall(leading)];
    wallrec& root_end = wall[wall_after(leading, 2)];
    if (root.xy() == front.xy()) return;

    // The side from root to front lies along the panel's path, so the coordinate in which they
    // differ is the one to animate. A side of no length shows no axis, hence the return above.
    const bool along_x = root.x != front.x;
    const auto axis = along_x ? &wallrec::x : &wallrec::y;
    const auto send = [axis](wallrec& point, int32_t goal) { setanimation(&(point.*axis), goal, kSplitDoorSpeed, 0); };

    const Point2 middle{(front.x + front_end.x) / 2, (front.y + front_end.y) / 2};
    // Both coordinates have to match exactly for the panel to count as closed. One caught halfway
    // does not match, so using the door again shuts it.
    if (middle == centre) {
        // The travel is signed. With the centre and front at x 512, root and root_end at 256 and
        // the next corner at 0, it is -256: front goes to 256 and root to 0. Closing then finds
        // 512 - 256 = 256 and brings both back.
        const int32_t travel = wall[root_end.point2].*axis - root_end.*axis;
        for (wallrec* point : {&front, &root, &front_end, &root_end}) send(*point, point->*axis + travel);
    } else {
        const int32_t shut = along_x ? centre.x : centre.y;
        const int32_t travel = shut - front.*axis;
        send(front, shut);
        send(root, root.*axis + travel);
        send(front_end, shut);
        send(root_end, root_end.*axis + travel);
    }
}

void operate_split_door(int sectnum) {
    const Point2 centre = centroid_of(sectnum);
    if (const auto panels = find_panels(sectnum)) {
        for (const int leading : *panels) slide_split_panel(leading, centre);
    }
}

void take_in_hand(int index) {
    if (!pickupsprite(index)) return;
    if (pickup.picnum == Tile::Rat) showmessage("LIVE RAT");
    if (pickup.picnum == Tile::Grenade || pickup.picnum == Tile::Mine) showmessage("GRENADE");
}

void flip_animated_switch(int index) {
    spriterec& body = sprite[index];
    // The blocking bit records which way the switch stands, so it is read before it is toggled.
    // The delayed call comes back through operatesprite, finds the bit inverted and runs the tiles
    // the other way.
    setanimpic(index, kSwitchFrameTime, (body.cstat & kSpriteBlocking) != 0 ? kSwitchFrames : -kSwitchFrames);
    body.cstat ^= kSpriteBlocking | kSpriteHitscan;
    korsetdelayfunc(operatesprite, kSwitchReturnTime, index);
}

bool is_network_exit(const spriterec& body) {
    return is_network_game() && switchlevelsflag && body.lotag == SpriteTag::Switch &&
           (body.picnum == Tile::NetworkExitSign || body.picnum == Tile::NetworkExitPanel);
}

}  // namespace

void operatesector(int sectnum) {
    sectorrec& target = sector[sectnum];
    switch (target.lotag) {
        case SectorTag::VisibilityToggle:
            // The earlier value is not kept: 100 becomes 212, and the next use makes it 0.
            target.visibility = target.visibility >= kDarkVisibility ? 0 : kDarkVisibility;
            break;
        case SectorTag::SlidingSplitDoor: operate_split_door(sectnum); break;
        case SectorTag::SwingingDoor:
            // The search does not end at the first match, so several doors in one sector turn
            // together.
            for (SwingingDoor& door : in_use(classic_effects.swinglist, classic_effects.swingcnt))
                if (door.swingsector == sectnum) operate_swinging_door(door);
            break;
        default: koroperatesector(sectnum);
    }
}

void koroperatesector(int sectnum) {
    const int lotag = sector[sectnum].lotag;
    if (lotag == SectorTag::FloorDoor) return open_floor_door(sectnum);
    if (!is_door_tag(lotag)) return;

    doorrecord* door = door_in(sectnum);
    // scan_sector passes each sector with a door tag to prepare_door, so a record is expected
    // here, and toggle_door cannot do without one.
    if (!door) crashgame("operatesector: invalid door reference for sector %d", sectnum);
    toggle_door(*door);
}

void operatesprite(int index) {
    const spriterec& body = sprite[index];
    if (!body.in_use()) return;  // a delayed call can outlive its sprite
    // In a network game a carriable sprite is not picked up but goes through the tests below.
    if (body.lotag == SpriteTag::Carriable && !is_network_game()) return take_in_hand(index);

    // These two sounds depend on the picture alone, so the same sprite can also act as an exit or
    // a switch by its lotag.
    if (body.picnum == Tile::Telephone) play_at(Sound::Telephone, body.xy(), kSoundUnique);
    if (body.picnum == Tile::Toilet) play_at(Sound::Toilet, body.xy(), kSoundUnique);

    if (is_network_exit(body)) {
        play_unpositioned(Sound::Beep);
        nextnetlevel();
    } else if (body.lotag == SpriteTag::AnimatedSwitch) {
        flip_animated_switch(index);
    }
}

void operate_switch_targets(int hitag) {
    for (int sectnum = 0; sectnum < numsectors; ++sectnum)
        if (sector[sectnum].hitag == hitag && sector[sectnum].lotag != SectorTag::Trigger) operatesector(sectnum);
    operate_tagged_sprites(hitag);
}

void operate_tagged_sprites(int hitag) {
    // Operating one sprite can affect others, so the status is read again just before each use.
    for (const int index : sprites_with_status(Status::Inanimate))
        if (sprite[index].statnum == Status::Inanimate && sprite[index].hitag == hitag) operatesprite(index);
}

void korswitchtrigger(int player, int index) {
    if (flip_switch(sprite[index], player)) operate_switch_targets(sprite[index].hitag);
}
