// Sprites that are only there to be seen: smoke, spray, debris and reflections.
#include "game/actors/effects.h"

#include "engine/world/sprite_lists.h"
#include "game/actors/movement.h"
#include "game/actors/phases.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"

namespace {

constexpr int32_t kPuffRisePerTic = 24;
constexpr int kTicsPerSprayFrame = 3;
constexpr int kTicsPerStainFrame = 18;
constexpr int kLastStainFrame = 5;
constexpr int16_t kFragmentGravity = 384;
constexpr int32_t kFragmentMargin = 1024;  // kept from floor and ceiling

// The area in front of a mirror that runs along x. Bounds are inclusive.
struct Mirror {
    int32_t west, east, north, south;
    int32_t glass_y;
};
constexpr Mirror kWestMirror{-55326, -52873, 36596, 40521, 36596};
constexpr Mirror kEastMirror{-34792, -32404, 35074, 38980, 38980};
constexpr int32_t kReflectionDrop = 10752;  // from the player's eye to its feet

void age(int index) {
    if (runs_out(sprite[index].lotag)) rqdeletesprite(index);
}

// Counts tics in `hitag`, and shows the next picture after every so many. Returns whether it did.
bool animate(spriterec& body, int tics_per_frame) {
    if (++body.hitag < tics_per_frame) return false;
    body.hitag = 0;
    ++body.picnum;
    return true;
}

// A fragment passes through walls, and keeps the ceiling and floor of the sector it started in.
// Returns whether it bounced on the floor.
bool fly_fragment(spriterec& body, int speed_shift) {
    body.x += (body.xvel * kTicksPerTic) >> speed_shift;
    body.y += (body.yvel * kTicksPerTic) >> speed_shift;
    body.z += (body.zvel * kTicksPerTic) >> speed_shift;
    body.zvel += kFragmentGravity;

    const sectorrec& room = sector[body.sectnum];
    if (body.z < room.ceilingz + kFragmentMargin) bounce_at(body, room.ceilingz + kFragmentMargin);
    if (body.z <= room.floorz - kFragmentMargin) return false;
    bounce_at(body, room.floorz - kFragmentMargin);
    return true;
}

void reflect_player(int index, const Mirror& mirror) {
    const int player = screenpeek;
    if (posx[player] < mirror.west || posx[player] > mirror.east) return;
    if (posy[player] < mirror.north || posy[player] > mirror.south) return;

    setsprite(index, posx[player], 2 * mirror.glass_y - posy[player], posz[player] + kReflectionDrop);
    sprite[index].ang = (ang[player] & kAngleMask) ^ kHalfTurn;
    sprite[index].picnum = drawweap[player] != 0 ? Tile::MirrorImageArmed : Tile::MirrorImage;
}

}  // namespace

void run_puff(int index) {
    sprite[index].z -= kPuffRisePerTic;
    age(index);
}

void run_explosion(int index) {
    age(index);
}

void run_spray(int index) {
    int16_t& frames_left = sprite[index].lotag;
    if (animate(sprite[index], kTicsPerSprayFrame)) --frames_left;
    if (frames_left < 1) rqdeletesprite(index);
}

void run_wall_blood(int index) {
    int16_t& frame = sprite[index].lotag;
    if (animate(sprite[index], kTicsPerStainFrame)) ++frame;
    if (frame >= kLastStainFrame) changespritestat(index, Status::Inanimate);
}

void run_debris(int index) {
    spriterec& debris = sprite[index];
    fly_fragment(debris, 4);
    debris.xrepeat = debris.yrepeat = debris.lotag >> 2;  // shrinks to nothing
    age(index);
}

void run_body_part(int index) {
    spriterec& part = sprite[index];
    if (fly_fragment(part, 5) && part.picnum == Tile::GoreChunk) {
        part.xvel = part.yvel = part.zvel = 0;
        part.cstat |= kSpriteFloor;
    }
    age(index);
}

void run_west_mirror_image(int index) {
    reflect_player(index, kWestMirror);
}

void run_east_mirror_image(int index) {
    reflect_player(index, kEastMirror);
}
