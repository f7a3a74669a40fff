// The older family of sector effects: finding them in a map, and running them.
#include "game/sectors/classic_effects.h"

#include "common/map_tags.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/player/korplayer.h"
#include "game/sectors/sector_tools.h"
#include "game/sectors/teleports.h"

// Lists the sectors, walls and sprites whose tags ask for one of the older effects, and moves what
// is listed on each run. prepare_classic_effects rebuilds the lists from the map in memory, so it
// must follow the loading of a map and precede run_classic_effects. Panning and warp shading are
// worked out afresh from lockclock, while turning sprites and the movers go on from where the last
// run left them.
ClassicEffects classic_effects;

namespace {

constexpr int kSpriteTurnPerTic = 12;

// Preparing a mover may change the map, so none is prepared that has no room in its list.
template <class Mover, size_t Capacity>
void add_mover(std::array<Mover, Capacity>& list, int16_t& count, std::optional<Mover> (*prepare)(int), int sectnum) {
    if (count >= static_cast<int>(Capacity)) return;
    // A sector for which prepare returns nothing takes no place in the list.
    if (const std::optional<Mover> mover = prepare(sectnum)) list[count++] = *mover;
}

void scan_sector(ClassicEffects& lists, int sectnum) {
    switch (sector[sectnum].lotag) {
        case SectorTag::Water: append(lists.floorpanninglist, lists.floorpanningcnt, sectnum); break;
        case SectorTag::Warp:
            // This list serves only the pulsing shade. run_warps goes by the sector's tag to warp
            // players, so that also works in games where nothing is listed here.
            if (!is_network_game() && !generalplay) append(lists.warpsectorlist, lists.warpsectorcnt, sectnum);
            break;
        case SectorTag::PanningWalls: append(lists.xpanningsectorlist, lists.xpanningsectorcnt, sectnum); break;
        case SectorTag::Drag: add_mover(lists.dragsectorlist, lists.dragsectorcnt, prepare_drag_sector, sectnum); break;
        case SectorTag::SwingingDoor:
            // Every hinge wall of the sector gets an entry of its own, so one sector can hold
            // several doors.
            for (const int wallnum : walls_of(sectnum)) {
                if (wall[wallnum].lotag == WallTag::SwingHinge)
                    append(lists.swinglist, lists.swingcnt, prepare_swinging_door(sectnum, wallnum));
            }
            break;
        case SectorTag::RevolvingDoor:
            add_mover(lists.revolvelist, lists.revolvecnt, prepare_revolving_door, sectnum);
            break;
        case SectorTag::SubwayTrack:
            add_mover(lists.subwaytracklist, lists.subwaytrackcnt, prepare_subway_track, sectnum);
            break;
        default: break;
    }
}

void run_warps(const ClassicEffects& lists) {
    // From 0 to 15 and back, every 128 clock units.
    const int phase = (lockclock >> 2) & 31;
    // Clock 60 gives phase 15 and shade 15, clock 64 gives phase 16 and again 15, and clock 124
    // gives phase 31 and shade 0. Both ends of the pulse thus last two phases.
    const auto shade = static_cast<int8_t>(phase < 16 ? phase : 31 - phase);
    for (const int sectnum : in_use(lists.warpsectorlist, lists.warpsectorcnt)) shade_sector(sectnum, shade);

    for (const int player : connected_players()) {
        const int sectnum = cursectnum[player];
        // Only a change of sector counts, so a player who stays in a warp sector is not warped
        // again and again. The validity test must come before the sector is used as an index.
        if (sectnum == ocursectnum[player] || !is_valid_sector(sectnum)) continue;
        // The order of the two tests matters: warpsprite acts on the sprite, so it is called only
        // in a warp sector, and the player follows only when it reports success.
        if (sector[sectnum].lotag == SectorTag::Warp && warpsprite(playersprite[player])) follow_warped_sprite(player);
    }
}

void run_decorations(const ClassicEffects& lists) {
    // Moves one step every 4 clock units and wraps in 8 bits: clock 1020 gives 255, clock 1024
    // gives 0.
    const auto slow_pan = static_cast<uint8_t>(lockclock >> 2);
    for (const int sectnum : in_use(lists.xpanningsectorlist, lists.xpanningsectorcnt))
        for (const int wallnum : walls_of(sectnum)) wall[wallnum].xpanning = slow_pan;
    // The complement makes the panning run downwards, one step per clock unit: clock 0 gives 255,
    // clock 1 gives 254.
    for (const int wallnum : in_use(lists.ypanningwalllist, lists.ypanningwallcnt))
        wall[wallnum].ypanning = static_cast<uint8_t>(~lockclock);
    // Adds to the present angle, so the speed depends on how often this runs and not on lockclock.
    // The mask wraps a full turn.
    for (const int index : in_use(lists.rotatespritelist, lists.rotatespritecnt))
        sprite[index].ang = (sprite[index].ang + kSpriteTurnPerTic) & kAngleMask;
    for (const int sectnum : in_use(lists.floorpanninglist, lists.floorpanningcnt))
        sector[sectnum].floorxpanning = sector[sectnum].floorypanning = slow_pan;
}

}  // namespace

void prepare_classic_effects() {
    ClassicEffects& lists = classic_effects;
    // Clears the counts along with the entries, or those of the previous map would remain and
    // index into this one.
    lists = {};
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) scan_sector(lists, sectnum);
    for (int wallnum = 0; wallnum < numwalls; ++wallnum)
        if (wall[wallnum].lotag == WallTag::PanningDown) append(lists.ypanningwalllist, lists.ypanningwallcnt, wallnum);
    // Sprites in use may lie anywhere in the table, so all of it is searched, unlike the sectors
    // and walls, which end at their counts.
    for (int index = 0; index < kMaxSprites; ++index) {
        if (sprite[index].in_use() && sprite[index].lotag == SpriteTag::Rotating)
            append(lists.rotatespritelist, lists.rotatespritecnt, index);
    }
}

void run_classic_effects() {
    ClassicEffects& lists = classic_effects;
    run_warps(lists);
    run_decorations(lists);
    // The movers are taken by reference, so that what a move changes in its entry lasts until the
    // next run; a copy would lose it.
    for (DragSector& drag : in_use(lists.dragsectorlist, lists.dragsectorcnt)) move_drag_sector(drag);
    for (SwingingDoor& door : in_use(lists.swinglist, lists.swingcnt)) move_swinging_door(door);
    for (RevolvingDoor& door : in_use(lists.revolvelist, lists.revolvecnt)) move_revolving_door(door);
    for (SubwayTrack& track : in_use(lists.subwaytracklist, lists.subwaytrackcnt)) move_subway_train(track);
}
