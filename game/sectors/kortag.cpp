// The tag scan, the order in which the machinery runs, and what happens when a player enters a sector.
#include "game/sectors/kortag.h"

#include "common/map_tags.h"
#include "game/actors/measures.h"
#include "game/actors/triggers.h"
#include "game/app/kortic.h"
#include "game/level/kortravel.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/delayed_calls.h"
#include "game/sectors/doors.h"
#include "game/sectors/floor_doors.h"
#include "game/sectors/map_sounds.h"
#include "game/sectors/operate.h"
#include "game/sectors/picture_animations.h"
#include "game/sectors/sector_effects.h"
#include "game/sectors/sector_tools.h"
#include "game/sectors/sprite_elevators.h"
#include "game/sectors/teleports.h"
#include "game/sectors/vehicles.h"

namespace {

// Turns the tags of a loaded map into running machinery and drives it. korpreptags empties the
// tables, then fills them from the sectors, the vehicle tags and the sprites; emptying comes first
// because preparation adds to counts that would otherwise still include the last map's records.
// After that tagcode advances the machinery by a tic, and kornewsector reacts when a player
// changes sector.
void clear_tag_tables() {
    clear_sector_effects();
    clear_doors();
    clear_floor_doors();
    clear_sprite_elevators();
    clear_map_sounds();
    clear_vehicles();
    clear_picture_animations();
    clear_delayed_calls();
}

void scan_sector(int sectnum) {
    const sectorrec& room = sector[sectnum];
    if (room.ceilingpal != 0) {
        for (const int wallnum : walls_of(room)) wall[wallnum].pal = room.ceilingpal;
    }
    if (is_door_tag(room.lotag)) prepare_door(sectnum);
    if (room.lotag == SectorTag::FloorDoor) prepare_floor_door(sectnum);
}

void scan_sprite(int index) {
    const spriterec& body = sprite[index];
    // A sound marker is deleted inside this call, so body must not be used once it has returned
    // true.
    if (prepare_map_sound(index)) return;

    // An effect marker whose lotag is below EffectTag::First goes on to the vehicle and elevator
    // tests.
    if (body.picnum == Tile::EffectMarker && body.lotag >= EffectTag::First) {
        prepare_effect_marker(index);
    } else if (is_vehicle_tag(body.lotag)) {
        prepare_track_marker(index);
    } else if (body.lotag >= SpriteTag::FirstElevator && body.lotag <= SpriteTag::LastElevator) {
        prepare_elevator_sprite(index);
    }
}

void run_single_player_machinery() {
    run_sector_effects();
    for (spriteelevrecord& lift : in_use(spriteelev, sprelevcnt)) movesprelevs(lift);
    for (floordoorrecord& door : in_use(floordoor, numfloordoors)) movefloordoor(door);
    for (int number = 0; number < numvehicles; ++number) movevehicles(number);
}

bool is_trigger(const sectorrec& room) {
    return room.lotag == SectorTag::Trigger || room.lotag == SectorTag::SecondTrigger;
}

void operate_trigger_targets(int hitag) {
    // A trigger shares the hitag of its targets and so turns up in its own search; the lotag test
    // passes over it.
    for (int sectnum = 0; sectnum < numsectors; ++sectnum)
        if (sector[sectnum].hitag == hitag && !is_trigger(sector[sectnum])) operatesector(sectnum);
    operate_tagged_sprites(hitag);
}

}  // namespace

void korpreptags() {
    clear_tag_tables();
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) scan_sector(sectnum);
    for (int tag = VehicleTag::First; tag <= VehicleTag::Last; ++tag) prepare_vehicle(tag);
    // Walking the array by index rather than along a sprite list lets scan_sprite delete the
    // sprite at hand without losing the place.
    for (int index = 0; index < kMaxSprites; ++index)
        if (sprite[index].in_use()) scan_sprite(index);
}

void tagcode() {
    run_classic_effects();
    kortagcode();
}

void kortagcode() {
    for (const int player : connected_players()) {
        koranimweap(syncs[player].gun(), player);
        korhealstun(player);
    }
    for (doorrecord& door : in_use(doortype, numdoors)) movedoors(door);
    // Doors move in both kinds of game, but sector effects, sprite elevators, floor doors and
    // vehicles are advanced only outside network games.
    if (!is_network_game()) run_single_player_machinery();
    kordoanimpic();
    kordodelayfuncs();
    update_map_sounds();
}

void kornewsector(int player) {
    // The player has to be in a valid sector by now, since the number serves as an index at once.
    const int entered = cursectnum[player];
    // An exit hands over to newmap, so none of the reactions below follow. In a network game the
    // exit tag is passed over and they do.
    if (sector[entered].lotag == SectorTag::Exit && !is_network_game()) return newmap(sector[entered].hitag);

    if (sector[entered].lotag == SectorTag::Water) play_at(Sound::Splash, eye_of(player).xy(), kSoundPositioned);
    const int destination = sectoreffect[entered].teleport_sector;
    if (destination >= 0 && korwarp(playersprite[player], destination)) follow_warped_sprite(player);
    // Sectors are read again here, after any warp, and for all connected players. If player 0
    // crosses into a plain sector while player 1 stands in a trigger with hitag 7, the targets of
    // 7 are operated.
    for (const int anyone : connected_players()) {
        const int sectnum = cursectnum[anyone];
        if (is_valid_sector(sectnum) && is_trigger(sector[sectnum])) operate_trigger_targets(sector[sectnum].hitag);
    }
    checkmapsndfx(player);
    sectortriggersprites(player);
}
