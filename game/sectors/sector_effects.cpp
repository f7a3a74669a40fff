// What effect markers give a sector.
#include "game/sectors/sector_effects.h"

#include "engine/world/sprite_lists.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/actors/spawn.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/kortrace.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/sectors/doors.h"
#include "game/sectors/floor_doors.h"
#include "game/sectors/sector_tools.h"

// Turns the effect markers placed in a map into one record per sector, then plays those records
// out tic by tic. Several markers in one sector merge: each sets its own bit and fills in its own
// fields, and where two write the same field the later one wins. sexref lists the affected
// sectors, once each and in the order they were found, and is what the tic loop walks. Clearing
// comes first, then the markers, then the tics.
std::array<sectoreffectrecord, kMaxSectors> sectoreffect;
std::array<int32_t, kMaxSectors> sexref;
int32_t secnt = 0;

namespace {

constexpr int16_t kLethalDamage = 9999;
constexpr int kDamagePenalty = 10;          // points
constexpr int32_t kDamageHeight = 10240;    // from the floor to an eye that is still hurt
constexpr int32_t kConveyorHeight = 10752;  // from the floor to an eye that is still carried
constexpr Clearance kRiderClearance{128, 1024, 1024};
constexpr int32_t kFlickerThreshold = 16384;  // a quarter of all draws

// The map gives a light's two shades as those of the ceiling and the floor.
void prepare_light(sectoreffectrecord& effect, const spriterec& marker) {
    // Both shades must be read before shade_sector runs, since it overwrites ceiling and floor
    // with one value. The light starts at the floor's shade; a SteadyLight stays there, as
    // step_light has no branch for it.
    const sectorrec& room = sector[marker.sectnum];
    effect.high = room.floorshade;
    effect.low = room.ceilingshade;
    effect.step = 1;
    effect.hitag = marker.hitag;
    shade_sector(marker.sectnum, room.floorshade);
}

void set_direction(sectoreffectrecord& effect, int angle) {
    effect.angle = angle;
    effect.sine = sine(angle);
    effect.cosine = cosine(angle);
}

// The lowest-numbered sector with this hitag wins. Without a match teleport_sector keeps its
// value, which is -1 in a cleared record.
void find_teleport_target(sectoreffectrecord& effect, int hitag) {
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
        if (sector[sectnum].hitag != hitag) continue;
        effect.teleport_sector = sectnum;
        return;
    }
}

void read_marker(sectoreffectrecord& effect, const spriterec& marker) {
    doorrecord* door = door_in(marker.sectnum);
    switch (marker.lotag) {
        case EffectTag::PulseLight:
        case EffectTag::FlickerLight:
        case EffectTag::FlashLight:
        case EffectTag::BlinkLight:
        case EffectTag::SteadyLight: prepare_light(effect, marker); break;
        // The timer starts full, so the first light change or damage comes a whole interval after
        // the start. Without this marker the interval stays 0 and both happen every tic.
        case EffectTag::Interval: effect.timer = effect.interval = marker.hitag; break;
        case EffectTag::PanWalls:
            // Only walls without a lotag take the marker's, so tags given by the map survive.
            // pan_walls does not look at the tag and moves every wall of the sector.
            for (const int wallnum : walls_of(marker.sectnum))
                if (wall[wallnum].lotag == 0) wall[wallnum].lotag = marker.lotag;
            [[fallthrough]];
        case EffectTag::Conveyor:
        case EffectTag::PanCeiling: set_direction(effect, marker.ang); break;
        case EffectTag::Teleport: find_teleport_target(effect, marker.hitag); break;
        case EffectTag::Damage: effect.damage = marker.hitag != 0 ? marker.hitag : kLethalDamage; break;
        case EffectTag::SoundOn:
        case EffectTag::SoundOff: effect.low = marker.hitag; break;
        case EffectTag::DoorSpeed:
            if (door) door->speed = marker.hitag;
            break;
        case EffectTag::DoorSound:
            if (door) door->style = marker.hitag;
            break;
        default: break;
    }
}

// The effect's direction times one tic.
Point2 flow_of(const sectoreffectrecord& effect) {
    return {effect.cosine * kTicksPerTic, effect.sine * kTicksPerTic};
}

void pan_walls(int sectnum, Point2 flow) {
    for (const int wallnum : walls_of(sectnum)) {
        wall[wallnum].xpanning += flow.x >> 15;
        wall[wallnum].ypanning -= flow.y >> 13;
    }
}

// The panning bytes wrap around at 256, which keeps a texture scrolling without end. The shift
// rounds down rather than toward 0: a flow of 5000 gives 1, but -5000 gives -2.
void pan_plane(uint8_t& xpanning, uint8_t& ypanning, Point2 flow) {
    xpanning -= flow.x >> 12;
    ypanning += flow.y >> 12;
}

void convey_player(int player, Point2 flow) {
    // clipmove works on copies, so that a move ending in no sector can be dropped whole and the
    // player left where he was.
    Point2 place = eye_of(player).xy();
    int16_t sectnum = cursectnum[player];
    clipmove(place.x, place.y, posz[player], sectnum, flow.x * 16, flow.y * 16, kRiderClearance, kClipMovement);
    if (sectnum < 0) return;

    posx[player] = place.x;
    posy[player] = place.y;
    cursectnum[player] = sectnum;
    setsprite(playersprite[player], place.x, place.y, posz[player] + kConveyorHeight);
    revolvedoorstat[player] = 1;
}

void convey(int sectnum, Point2 flow) {
    sectorrec& belt = sector[sectnum];
    for (const int index : sprites_in_sector(sectnum))
        if (sprite[index].owner < kOwnerShotBy) movesprite(index, {flow.x >> 10, flow.y >> 10, 0}, kClipMovement);
    // z grows downward: over a floor at 0, an eye at -10000 is carried and one at -11000 is not.
    for (const int player : connected_players())
        if (cursectnum[player] == sectnum && posz[player] >= belt.floorz - kConveyorHeight) convey_player(player, flow);
    pan_plane(belt.floorxpanning, belt.floorypanning, flow);
}

int8_t pulse(sectoreffectrecord& light, int8_t shade) {
    shade += light.step;
    // Either shade may be the greater, hence min and max. A light with low 5 and high 20 starts at
    // 20, steps to 21, turns, and from then on runs between 5 and 20.
    const bool at_end =
        light.step < 0 ? shade <= std::min(light.low, light.high) : shade >= std::max(light.low, light.high);
    if (at_end) light.step = -light.step;
    return shade;
}

int8_t flicker(const sectoreffectrecord& light, int8_t shade) {
    const int32_t draw = krand_intercept("TAG 1491");
    if (draw == kFlickerThreshold) return shade;
    return draw < kFlickerThreshold ? light.low : light.high;
}

// A flash is a blink that spends only a quarter of the interval at the high shade.
int8_t blink(sectoreffectrecord& light, int8_t shade) {
    // With an interval of 120, a flash sets the timer to 30 on going high, and on going low keeps
    // the 120 that run_effects has just set.
    if (shade == light.high) return light.low;
    if (light.has(EffectTag::FlashLight)) light.timer = light.interval / 4;
    return light.high;
}

void step_light(int sectnum, sectoreffectrecord& light) {
    // The ceiling can speak for the whole sector because shade_sector gives every surface the same
    // shade.
    const int8_t shade = sector[sectnum].ceilingshade;
    if (light.has(EffectTag::PulseLight)) {
        shade_sector(sectnum, pulse(light, shade));
    } else if (light.has(EffectTag::FlickerLight)) {
        shade_sector(sectnum, flicker(light, shade));
    } else if (light.has(EffectTag::FlashLight) || light.has(EffectTag::BlinkLight)) {
        shade_sector(sectnum, blink(light, shade));
    }
}

void hurt_players(int sectnum, int16_t damage) {
    if (covered_by_floor_door(sectnum)) return;
    for (const int player : connected_players()) {
        if (cursectnum[player] != sectnum) continue;
        // In the matrix mission height is no protection: everyone in the sector is hurt.
        if (mission != kMatrixMission && height_difference(posz[player], sector[sectnum].floorz) > kDamageHeight)
            continue;
        changehealth(player, -damage);
        changescore(player, -kDamagePenalty);
    }
}

void run_effects(int sectnum, sectoreffectrecord& effect) {
    sectorrec& room = sector[sectnum];
    // Panning and conveying run on every tic, before the timer is looked at. Only light and damage
    // wait for it.
    if (effect.has(EffectTag::PanWalls)) pan_walls(sectnum, flow_of(effect));
    if (effect.has(EffectTag::Conveyor)) convey(sectnum, flow_of(effect));
    if (effect.has(EffectTag::PanCeiling)) pan_plane(room.ceilingxpanning, room.ceilingypanning, flow_of(effect));

    if (effect.timer > kTicksPerTic) {
        effect.timer -= kTicksPerTic;
        return;
    }
    // Refilled before step_light, since blink may shorten the timer and a later refill would undo
    // that.
    effect.timer = effect.interval;
    step_light(sectnum, effect);
    if (effect.has(EffectTag::Damage)) hurt_players(sectnum, effect.damage);
}

}  // namespace

void clear_sector_effects() {
    sectoreffect.fill({});
    sexref.fill(0);
    secnt = 0;
}

void prepare_effect_marker(int index) {
    const spriterec& marker = sprite[index];
    if (marker.lotag <= EffectTag::Last) {
        sectoreffectrecord& effect = sectoreffect[marker.sectnum];
        // No bits means that this is the sector's first marker. The test must precede the setting
        // of the bit, or the sector would never be listed.
        if (effect.bits == 0) {
            sexref[secnt++] = marker.sectnum;
            if (secnt == kMaxSectors) crashgame("setupboard: Sector Effector limit exceeded");
        }
        effect.bits |= sectoreffectrecord::effect_bit(marker.lotag);
        read_marker(effect, marker);
    }
    // Deleted last, as `marker` refers to the sprite itself. Markers with a lotag beyond the last
    // effect are deleted unread.
    rqdeletesprite(index);
}

void run_sector_effects() {
    for (int entry = 0; entry < secnt; ++entry) {
        const int sectnum = sexref[entry];
        if (!is_valid_sector(sectnum)) crashgame("tag1402: Invalid sector effect index (%d,e=%d)", sectnum, entry);
        if (sectoreffect[sectnum].hitag == 0) run_effects(sectnum, sectoreffect[sectnum]);
    }
}
