// Explosions, splashes and scorch marks.
#include "game/actors/explosions.h"

#include <vector>

#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/chance.h"
#include "game/actors/measures.h"
#include "game/actors/spawn.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"

namespace {

// clang-format off
//                                     status             picture                 cstat              shade clip repeat time
constexpr SpriteKind kSmallExplosion  {Status::Explosion, Tile::SmallExplosion,   0,                  -16,  0,   64,    24};
constexpr SpriteKind kLargeExplosion  {Status::Explosion, Tile::LargeExplosion,   0,                  -16,  0,   64,    32};
constexpr SpriteKind kAndroidExplosion{Status::Explosion, Tile::AndroidExplosion, 0,                  -16,  0,   34,    32};
constexpr SpriteKind kBombExplosion   {Status::Explosion, Tile::BombExplosion,    0,                  -16,  0,   34,    32};
constexpr SpriteKind kForceExplosion  {Status::Explosion, Tile::ForceBall,        0,                  -4,   32,  34,    31};
constexpr SpriteKind kForceDebris     {Status::Debris,    Tile::ForceBall,        kSpriteTranslucent, -4,   32,  24,    96};
constexpr SpriteKind kSplash          {Status::Spray,     Tile::Splash,           kSpriteTranslucent, -13,  32,  64,    0};
// clang-format on

constexpr SpriteKind kBlastMark{.status = Status::Inactive,
                                .picnum = Tile::BlastMark,
                                .cstat = kSpriteCentred | kSpriteFloor | kSpriteTranslucent,
                                .shade = 4,
                                .clipdist = 0,
                                .repeat = 34};

constexpr int kForceDebrisCount = 6;

// A player takes the damage of the first zone that he is in. The bounds are exclusive.
constexpr struct {
    int32_t distance, height;
    int16_t damage;
} kBlastZones[] = {{512, 10240, 5000}, {2048, 20480, 800}, {4096, 40960, 200}};

constexpr int32_t kBlastDistance = 2560;  // for sprites
constexpr int32_t kBlastHeight = 16384;
constexpr int kBlastDamage = -500;
constexpr int16_t kBlastProofStatuses[] = {Status::Player, Status::Inactive,          Status::Dying,
                                           Status::Spray,  Status::TrackedShrikeShot, Status::WildShrikeShot};

// The visibility in each tic of a flash, after which the sector gets its own back.
constexpr std::array<uint8_t, 3> kFlashVisibilities = {0, 128, 0};

struct SectorFlash {
    int sectnum;
    uint8_t own_visibility;
    size_t step = 0;
};
std::optional<SectorFlash> sectflash;

bool explode(int source, const SpriteKind& kind, int32_t z) {
    spriterec* explosion = spawn_from(source, kind, z);
    if (explosion) set_drifting(*explosion);
    return explosion != nullptr;
}

void blast_players(const spriterec& bomb) {
    for (const int player : connected_players()) {
        const int32_t distance = range_between(bomb.xy(), eye_of(player).xy());
        for (const auto& zone : kBlastZones) {
            if (distance >= zone.distance || height_difference(bomb.z, posz[player]) >= zone.height) continue;
            changehealth(player, -zone.damage);
            break;
        }
    }
}

bool is_caught_in_blast(const spriterec& victim, const spriterec& bomb) {
    return victim.sectnum == bomb.sectnum && !is_one_of(victim.statnum, kBlastProofStatuses) &&
           range_between(victim.xy(), bomb.xy()) < kBlastDistance && height_difference(victim.z, bomb.z) < kBlastHeight;
}

void blast_sprites(int index) {
    // A barrel that is set off deletes others in its turn, so the sector's list cannot be walked as it stands.
    std::vector<int> bystanders;
    for (const int other : sprites_in_sector(sprite[index].sectnum))
        if (other != index) bystanders.push_back(other);

    for (const int other : bystanders)
        if (is_caught_in_blast(sprite[other], sprite[index])) damagesprite(other, kBlastDamage);
}

void throw_force_debris(const spriterec& ball) {
    spriterec* debris = spawn(kForceDebris, ball.sectnum, at_height(ball.xy(), ball.z + 8192));
    if (!debris) return;
    debris->xvel = (krand_intercept("STAT4497") & 511) - 256;
    debris->yvel = (krand_intercept("STAT4497") & 511) - 256;
    debris->zvel = (krand_intercept("STAT4497") & 0x4000) - 8192;  // straight up or straight down
    debris->owner = ball.owner;
}

}  // namespace

void genexplosion1(int index) {
    refuse_player_sprite(index, 30);
    const spriterec& source = sprite[index];
    if (explode(index, kSmallExplosion, source.z))
        play_at(Sound::SmallExplosion + coin_toss("STAT4534"), source.xy(), kSoundFixedPan);
}

void genexplosion2(int index) {
    refuse_player_sprite(index, 31);
    const spriterec& source = sprite[index];
    sectorflash(source.sectnum);
    checkblastarea(index);
    if (explode(index, kLargeExplosion, source.z - tile_height(source.picnum) * 8))
        play_at(Sound::LargeExplosion + coin_toss("STAT4559"), source.xy(), kSoundFixedPan);
}

void androidexplosion(int index) {
    explode(index, kAndroidExplosion, sprite[index].z);
    play_at(Sound::AndroidExplosion, sprite[index].xy(), kSoundFixedPan);
}

void bombexplosion(int index) {
    refuse_player_sprite(index, 32);
    if (explode(index, kBombExplosion, sprite[index].z))
        play_at(Sound::BombExplosion, sprite[index].xy(), kSoundFixedPan);
}

void forceexplosion(int index) {
    refuse_player_sprite(index, 34);
    const spriterec& ball = sprite[index];
    if (spriterec* explosion = spawn_from(index, kForceExplosion, ball.z)) explosion->owner = ball.owner;
    for (int count = 0; count < kForceDebrisCount; ++count) throw_force_debris(ball);
    play_at(Sound::ForceExplosion, ball.xy(), kSoundPositioned);
}

void blastmark(int index) {
    refuse_player_sprite(index, 33);
    const spriterec& barrel = sprite[index];
    if (barrel.statnum != Status::LargeBarrel) return;
    if (barrel.picnum != Tile::LargeBarrel && barrel.picnum != Tile::SmallBarrel) return;
    if (spriterec* mark = spawn_from(index, kBlastMark, sector[barrel.sectnum].floorz)) mark->zvel = kSinkingSpeed;
}

void splash(int index) {
    if (is_network_game()) return;
    refuse_player_sprite(index, 3);
    spriterec* spray = spawn_from(index, kSplash, sprite[index].z);
    if (!spray) return;
    spray->lotag = std::min(tile_frames(Tile::Splash), kMaxSprayFrames);
    play_at(Sound::Splash, spray->xy(), kSoundFixedPan);
}

void checkblastarea(int index) {
    refuse_player_sprite(index, 27);
    blast_players(sprite[index]);
    if (!is_network_game()) blast_sprites(index);
}

void sectorflash(int sectnum) {
    if (!sectflash) sectflash = SectorFlash{sectnum, sector[sectnum].visibility};
}

void dosectorflash() {
    if (!sectflash) return;
    uint8_t& shown = sector[sectflash->sectnum].visibility;
    if (sectflash->step < kFlashVisibilities.size()) {
        shown = kFlashVisibilities[sectflash->step++];
    } else {
        shown = sectflash->own_visibility;
        sectflash.reset();
    }
}

void clear_sector_flash() {
    sectflash.reset();
}
