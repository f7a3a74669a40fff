// Things that are thrown, dropped, afloat or piled up.
#include "game/actors/objects.h"

#include "common/map_tags.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/explosions.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/app/kortrace.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"

namespace {

// From a velocity to the move of one tic.
constexpr int32_t kTossPace = 6144;
// A sixteenth of kTossPace: the same velocity carries a dropped item a sixteenth as far in a tic
// as a tossed one.
constexpr int32_t kDropPace = 384;

constexpr int16_t kTossGravity = 96;
constexpr int16_t kDropGravity = 12;
constexpr int32_t kFallPerTic = 6144;
constexpr int kBouncesOfAToss = 3;
// Compared with the sum of the squares, which saves a root. A speed of 214 (45796) settles, 215
// (46225) does not.
constexpr int64_t kSettlingSpeedSquared = 45999;
constexpr int32_t kClipRestingHeight = 2048;
// Also used as a bit mask on the random draw, so it must stay one below a power of two.
constexpr int kLongestFuse = 255;  // tics
constexpr int16_t kRatSpeed = 4;

constexpr int kTossedDamageHeadOn = 20;
constexpr int kTossedDamageFromAbove = 10;
constexpr int16_t kTossedDamageToPlayer = 40;

// The rise and fall of each step of a bob, in 16 z units.
constexpr std::array<int, 32> bobbing = {0, 2,  4,  6,  8,  10,  12,  14,  16,  14,  12,  10,  8,  6,  4,  2,
                                         0, -2, -4, -6, -8, -10, -12, -14, -16, -14, -12, -10, -8, -6, -4, -2};
constexpr int kTicsPerBobStep = 3;

// Ties the picture in the air to the one on the ground. light_fuse is told by member pointer which
// of the two tags to draw with.
struct Explosive {
    int16_t in_flight, at_rest;
    const char *water_tag, *land_tag;
};
constexpr Explosive kExplosives[] = {
    {Tile::MineTossed, Tile::Mine, "STAT3035", "STAT3088"},
    {Tile::GrenadeTossed, Tile::Grenade, "STAT3031", "STAT3083"},
};

bool is_in_water(const spriterec& body) {
    return sector[body.sectnum].lotag == SectorTag::Water;
}

int64_t speed_squared(const spriterec& body) {
    return int64_t{body.xvel} * body.xvel + int64_t{body.yvel} * body.yvel;
}

// The slower it is already, the likelier it is to lose more speed.
void slow_down(spriterec& body, const char* tag) {
    // At a squared speed of 45999, draws up to 23342 slow the body and higher ones leave it alone.
    // At a squared speed of 0 the product is 0, so the body is slowed whatever the draw.
    if (speed_squared(body) * krand_intercept(tag) >= int64_t{1} << 30) return;
    // Subtracting the sign brings a speed one nearer to 0 and leaves 0 as it is, so no direction
    // is ever reversed here.
    for (int16_t* speed : {&body.xvel, &body.yvel, &body.zvel}) *speed -= (*speed > 0) - (*speed < 0);
}

// False for anything but an explosive.
bool light_fuse(int index, const char* Explosive::*tag) {
    spriterec& body = sprite[index];
    for (const Explosive& explosive : kExplosives) {
        if (explosive.in_flight != body.picnum) continue;
        body.picnum = explosive.at_rest;
        // From 0 to 255 tics. run_fused counts down before it tests, so 0 and 1 both go off on its
        // first tic.
        body.hitag = krand_intercept(explosive.*tag) & kLongestFuse;
        changespritestat(index, Status::Fused);
        return true;
    }
    return false;
}

// Only things that stand inanimate and have a death picture are hurt by a hit from the side;
// others just stop the throw.
void knock_over(int victim) {
    const xtrecord* record = extension_of(sprite[victim]);
    if (record && record->deathpic != 0 && sprite[victim].statnum == Status::Inanimate)
        damagesprite(victim, kTossedDamageHeadOn);
}

void land_on(int victim) {
    // Players are sorted out first, because they lose health through changehealth and not through
    // damagesprite.
    if (const std::optional<int> player = playerhit(victim)) {
        changehealth(*player, -kTossedDamageToPlayer);
    } else if (validext(sprite[victim].extra)) {
        play_at(Sound::Squash, sprite[victim].xy(), kSoundFixedPan);
        damagesprite(victim, kTossedDamageFromAbove);
    }
}

void land_in_water(int index, const sectorrec& water) {
    sprite[index].z = water.floorz + centre_height(sprite[index]);
    splash(index);
    if (!light_fuse(index, &Explosive::water_tag)) start_floating(index);
}

void revive_rat(int index) {
    spriterec& rat = sprite[index];
    xtrecord* record = extension_of(rat);
    // A rat without an extension record has nowhere to keep its base status, so it is removed
    // instead of revived.
    if (!record) return rqdeletesprite(index);

    rat.z = sector[rat.sectnum].floorz;
    rat.ang = arbitraryangle();
    rat.picnum = Tile::Rat;
    record->basestat = Status::Rodent;
    newstatus(index, Status::Rodent);
    rat.xvel = rat.yvel = kRatSpeed;
    rat.zvel = 0;
    rat.lotag = SpriteTag::Carriable;
    rat.hitag = 0;
}

// Ends a flight in one of four ways, tried in this order: an explosive lights its fuse, a rat runs
// off, and anything else comes to lie on the floor or on top of another object.
void finish_toss(int index, int32_t floor_z) {
    spriterec& body = sprite[index];
    if (light_fuse(index, &Explosive::land_tag)) return;
    if (body.picnum == Tile::RatTossed) return revive_rat(index);

    body.xvel = body.yvel = body.zvel = 0;
    body.lotag = SpriteTag::Carriable;
    // A floor_z other than the sector's own floor means that something else holds the object up.
    // It is then Stacked, so that run_stacked notices when the support goes.
    if (floor_z == sector[body.sectnum].floorz) {
        changespritestat(index, Status::Inanimate);
    } else {
        body.z = floor_z;
        changespritestat(index, Status::Stacked);
    }
}

void settle(int index) {
    spriterec& item = sprite[index];
    item.z = sector[item.sectnum].floorz - (item.picnum == Tile::PistolClip ? kClipRestingHeight : 0);
    if (is_in_water(item)) {
        start_floating(index);
    } else {
        changespritestat(index, Status::Inanimate);
    }
}

void bob(spriterec& body) {
    // Here hitag counts tics and lotag is the step in the table. The 32 steps of 3 tics take 96
    // tics and add up to 0, so the height does not creep; the swing between the extremes is 128 *
    // 16 = 2048.
    if (++body.hitag < kTicsPerBobStep) return;
    body.hitag = 0;
    // Masking works as a wrap only while the table's size is a power of two.
    body.lotag = (body.lotag + 1) & (bobbing.size() - 1);
    body.z += bobbing[body.lotag] * 16;
}

}  // namespace

void run_tossed(int index) {
    spriterec& body = sprite[index];
    // The move is sideways only, with a delta.z of 0. Height is handled below, from the globals
    // that this move has just filled in.
    const int32_t hit = yommovesprite(index, {body.xvel * kTossPace, body.yvel * kTossPace, 0}, kClipShots);
    if (hit_kind(hit) == kHitSprite) knock_over(hit_index(hit));

    const int gauge = tile_height(Tile::TossGauge);
    // The margins come from one gauge tile, whatever was thrown. For a tile 32 high they would be
    // 2048 below the ceiling and 512 above the floor.
    const int32_t highest = globhiz + gauge * 64;
    const int32_t lowest = globloz - gauge * 16;
    body.z += body.zvel;
    body.zvel += kTossGravity;
    if (body.z < highest) bounce_at(body, highest);
    if (body.z > lowest) {
        // The index means a sprite or a sector, depending on the kind of hit tested next.
        const int under = hit_index(globlohit);
        if (hit_kind(globlohit) == kHitSprite) {
            land_on(under);
        } else if (sector[under].lotag == SectorTag::Water && body.picnum != Tile::RatTossed) {
            // Leaves at once: the object has a new status by now, and the bounce and the counting
            // below belong to a toss.
            return land_in_water(index, sector[under]);
        }
        bounce_at(body, lowest);
        // Only landings count towards the end of the toss; bounces off the ceiling do not.
        ++body.hitag;
    }

    slow_down(body, "STAT3057");
    if (body.hitag >= kBouncesOfAToss) finish_toss(index, globloz);
}

void run_fused(int index) {
    if (--sprite[index].hitag > 0) return;
    if (is_in_water(sprite[index])) splash(index);
    changespritestat(index, Status::Inactive);
    // genexplosion2 is given the sprite's index, so the sprite is deleted after it.
    genexplosion2(index);
    rqdeletesprite(index);
}

void run_dropped(int index) {
    spriterec& item = sprite[index];
    movesprite(index, {item.xvel * kDropPace, item.yvel * kDropPace, 0}, kClipShots);

    const int32_t margin = tile_height(Tile::PistolClip) * 64;
    item.z += item.zvel;
    item.zvel += kDropGravity;
    if (item.z < globhiz + margin) bounce_at(item, globhiz + margin);
    if (item.z > globloz - margin) bounce_at(item, globloz - margin);

    // Settling is tested before slowing, so an item that drops under the limit in this tic settles
    // in the next.
    if (speed_squared(item) <= kSettlingSpeedSquared) {
        settle(index);
    } else {
        slow_down(item, "STAT2934");
    }
}

void run_floating(int index) {
    spriterec& body = sprite[index];
    bob(body);

    // Taken after the bob, so that undoing a blocked drift keeps the new height.
    const Point3 start = body.xyz();
    const int start_sector = body.sectnum;
    const int32_t hit = floatmovesprite(index, step_of(body), kClipMovement);
    if (hit != 0) {
        put_back(index, start);
        turn_from(body, hit);
    } else if (body.sectnum != start_sector) {
        put_back(index, start);
        body.ang = arbitraryangle();
    }
}

void run_stacked(int index) {
    spriterec& body = sprite[index];
    // On the sector's own floor nothing can be taken away from under it, so the search for room is
    // skipped.
    if (body.z == sector[body.sectnum].floorz) return;
    find_room_around(body, kClipShots);
    if (body.z == globloz) return;
    body.hitag = 0;
    changespritestat(index, Status::Falling);
}

void run_falling(int index) {
    spriterec& body = sprite[index];
    body.z += kFallPerTic;
    find_room_around(body, kClipShots);
    if (body.z < globloz) return;
    // A step may overshoot by nearly kFallPerTic, so the object is set exactly on its support.
    // run_stacked compares the heights for equality and would otherwise let it fall again.
    body.z = globloz;
    changespritestat(index, globloz < sector[body.sectnum].floorz ? Status::Stacked : Status::Inanimate);
}
