// Blood and body parts.
#include "game/actors/gore.h"

#include "game/actors/actor.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/actors/spawn.h"
#include "game/app/korargs.h"
#include "game/app/kortrace.h"
#include "game/level/figures.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/media/korsound.h"

namespace {

constexpr SpriteKind kBodyPart{.status = Status::BodyPart, .repeat = 24, .lotag = 360};
constexpr SpriteKind kBloodSpurt{
    .status = Status::Spray, .picnum = Tile::BloodSpurt, .cstat = kSpriteCentred, .clipdist = 12, .repeat = 16};
constexpr SpriteKind kWallBlood{
    .status = Status::WallBlood, .picnum = Tile::WallBlood, .cstat = kSpriteCentred | kSpriteWall, .repeat = 16};

constexpr int kFewestBodyParts = 8;
constexpr int kBodyPartSpread = 72;

constexpr int32_t kStainReach = 512;  // from the victim to the wall
constexpr int32_t kStainDrop = 2048;  // below the shot

// Wall pictures that blood never stains.
constexpr int16_t kUnstainableTiles[] = {15,  71,  72,  87,  92,  93,  95,  97,  98,  99,  124,
                                         126, 147, 152, 214, 215, 235, 236, 636, 855, 1457};

const Figure* figure_of(int index) {
    const xtrecord* record = extension_of(sprite[index]);
    return record ? find_figure(&Figure::walk, record->basepic) : nullptr;
}

int16_t body_part_picture(int number) {
    switch (number) {
        case 0: return Tile::GoreHead;
        case 1:
        case 10: return Tile::GoreLimb;
        case 5:
        case 15: return Tile::GoreTorso;
        default: return Tile::GoreChunk;
    }
}

void throw_body_part(const spriterec& body, int16_t picture) {
    spriterec* part = spawn(kBodyPart, body.sectnum, at_height(body.xy(), body.z + 2048));
    if (!part) return;
    part->picnum = picture;
    part->ang = body.ang;
    part->owner = body.owner;
    part->xvel = (krand_intercept(" GUN 799") & 511) - 256;
    part->yvel = (krand_intercept(" GUN 800") & 511) - 256;
    part->zvel = -(krand_intercept(" GUN 801") & 8191) - 4096;
}

// neartag finds only what is tagged, so the wall wears a tag for the length of the search.
bool is_close_behind(wallrec& target, const spriterec& victim, int angle) {
    target.lotag = 1;
    const NearTag found = neartag(victim.xyz(), victim.sectnum, angle, kStainReach, kSearchLotag);
    target.lotag = 0;
    return found.wall >= 0;
}

}  // namespace

bool korexplodebody(int index) {
    if (!goreflag || !figure_of(index)) return false;

    const spriterec& body = sprite[index];
    const int count = kFewestBodyParts + krand_intercept(" GUN 787") % kBodyPartSpread;
    for (int number = 0; number < count; ++number) throw_body_part(body, body_part_picture(number));
    play_at(Sound::BodyBurst + krand_intercept(" GUN 823") % 2, body.xy(), kSoundFixedPan);
    return true;
}

bool spewblood(int index, int32_t z) {
    const Figure* figure = figure_of(index);
    if (is_network_game() || !figure || !figure->bleeds || isanandroid(index) || isahologram(index)) return false;

    spriterec* blood = spawn_from(index, kBloodSpurt, z);
    if (!blood) return false;
    set_drifting(*blood);
    blood->lotag = std::min(tile_frames(Tile::BloodSpurt), kMaxSprayFrames);
    return true;
}

void bloodonwall(const Hit& hit, int victim, int angle) {
    wallrec& target = wall[hit.wall];
    const spriterec& body = sprite[victim];
    if (target.lotag != 0 || is_one_of(target.picnum, kUnstainableTiles)) return;
    if (!is_close_behind(target, body, angle)) return;

    const int32_t floor_z = sector[body.sectnum].floorz;
    const int32_t z = hit.z + kStainDrop > floor_z ? floor_z - kStainDrop : hit.z + kStainDrop;
    if (spriterec* stain = spawn(kWallBlood, body.sectnum, {hit.x, hit.y, z})) stain->ang = wallnormal(hit.wall);
}
