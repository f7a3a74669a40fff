// Sounds that belong to a place.
#include "game/sectors/map_sounds.h"

#include "engine/base/text.h"
#include "game/actors/measures.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/sectors/sector_effects.h"
#include "game/sectors/sector_tools.h"

// Starts and stops sounds according to where a player is. prepare_map_sound turns marker sprites
// into records, and checkmapsndfx, called on a sector change and at intervals by
// update_map_sounds, treats them by kind. The slot of a record links these calls: -1 lets a
// proximity or switched sound start, and another value counts as started, even after the sound has
// ended.
std::array<mapsndfxrecord, kMaxMapSounds> mapsndfx;
int32_t totalmapsndfx = 0;
int32_t ambsubloop = -1;

namespace {

constexpr int32_t kHearingDistance = 4000;
constexpr int32_t kUpdateInterval = 121;  // clock units

// A check made for a sector change sets this too, and so puts off the next timed one.
int32_t ambupdateclock = 0;  // lockclock at the last checkmapsndfx

std::optional<MapSoundKind> kind_of_marker(int picnum) {
    switch (picnum) {
        case Tile::ProximitySound: return MapSoundKind::Proximity;
        case Tile::SectorEntrySound: return MapSoundKind::SectorEntry;
        case Tile::SwitchedSound: return MapSoundKind::Switched;
        default: return std::nullopt;
    }
}

void start(mapsndfxrecord& source, uint16_t flags) {
    source.slot = playsound(source.sound, source.x, source.y, source.loops, flags);
}

void stop(mapsndfxrecord& source) {
    stop_kept_sound(source.slot, source.sound);
}

// One that has played to its end is not started again until the player has been away.
void update_by_distance(mapsndfxrecord& source, int player) {
    const int32_t distance = range_between(eye_of(player).xy(), {source.x, source.y});
    // At exactly 4000 the sound is neither started nor stopped.
    if (distance > kHearingDistance) {
        stop(source);
    } else if (distance < kHearingDistance && source.slot == -1) {
        start(source, kSoundAmbient | kSoundSingular);
    }
}

void update_subway_ambience() {
    if (!starts_with_ignoring_case(boardfilename, "SUBWAY")) {
        stop_kept_sound(ambsubloop, Sound::SubwayAmbience);
    } else if (ambsubloop == -1) {
        ambsubloop = playsound(Sound::SubwayAmbience, 0, 0, kLoopForever, kSoundUnpositioned);
    }
}

void switch_sounds(const sectoreffectrecord& effect) {
    for (mapsndfxrecord& source : in_use(mapsndfx, totalmapsndfx)) {
        // The effect finds its sounds through the hitag of the sector a marker stood in. The
        // marker's own hitag holds the loop count.
        if (source.kind != MapSoundKind::Switched || sector[source.sector].hitag != effect.low) continue;
        // This runs again at each check while the player stays in the effect sector; the slot test
        // keeps a sound that is on from being started over.
        if (effect.has(EffectTag::SoundOn) && source.slot == -1) start(source, kSoundUnique | kSoundUnpositioned);
        if (effect.has(EffectTag::SoundOff)) stop(source);
    }
}

}  // namespace

void clear_map_sounds() {
    // ambsubloop is left alone, as its loop may still be playing: the next check keeps it on
    // another subway map and stops it elsewhere.
    mapsndfx.fill({});
    totalmapsndfx = 0;
    ambupdateclock = 0;
}

bool prepare_map_sound(int index) {
    const spriterec& marker = sprite[index];
    const std::optional<MapSoundKind> kind = kind_of_marker(marker.picnum);
    if (!kind) return false;

    // The values are copied before the sprite goes. loops is one less than the hitag, so 3 gives 2
    // and 0 gives -1.
    const mapsndfxrecord source{.x = marker.x,
                                .y = marker.y,
                                .sector = marker.sectnum,
                                .sound = marker.lotag > Sound::Count ? Sound::Count - 1 : marker.lotag,
                                .loops = marker.hitag - 1,
                                .kind = *kind};
    // A record that names a sector the map lacks would have every saved game of the level refused.
    if (is_valid_sector(source.sector)) append(mapsndfx, totalmapsndfx, source);
    // A marker without a valid sector is deleted as well and reported as taken, so scan_sprite
    // does nothing more with it.
    rqdeletesprite(index);
    return true;
}

void checkmapsndfx(int player) {
    const int sectnum = cursectnum[player];
    // ocursectnum must still hold the sector the player came from. Once it has caught up, the
    // timed checks see no entry and do not repeat the sound.
    const bool just_entered = sectnum != ocursectnum[player];
    for (mapsndfxrecord& source : in_use(mapsndfx, totalmapsndfx)) {
        if (source.kind == MapSoundKind::Proximity) update_by_distance(source, player);
        if (source.kind == MapSoundKind::SectorEntry && just_entered && source.sector == sectnum)
            start(source, kSoundUnique);
    }
    update_subway_ambience();
    if (is_valid_sector(sectnum)) switch_sounds(sectoreffect[sectnum]);
    ambupdateclock = lockclock;
}

void update_map_sounds() {
    if (lockclock - ambupdateclock >= kUpdateInterval) checkmapsndfx(screenpeek);
}

void resume_map_sounds() {
    for (mapsndfxrecord& source : in_use(mapsndfx, totalmapsndfx)) {
        // A slot from the saved game says only that the sound had been started. If a proximity
        // sound kept it, update_by_distance would take it as started and leave it silent while the
        // player stayed near.
        if (source.kind == MapSoundKind::Switched && source.slot != -1) {
            start(source, kSoundUnique);
        } else {
            source.slot = -1;
        }
    }
}
