// What each gun does when it goes off: three hit at once, and the others launch projectiles.
#include "game/player/shots.h"

#include "engine/world/sight.h"
#include "game/actors/actor.h"
#include "game/actors/attack.h"
#include "game/actors/gore.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/actors/spawn.h"
#include "game/actors/viruses.h"
#include "game/app/korargs.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/player/wounds.h"

namespace {

struct Launcher {
    SpriteKind shot;
    int muzzle_angle;     // from the view: the gun is held to the right
    int32_t muzzle_drop;  // below the eye
    int aim_angle;        // from the view: back toward the cross-hair
    int speed_shift = 5;  // the speed is 16384 >> this
};

constexpr int16_t kGlowing = kSpriteCentred | kSpriteTranslucent;

// clang-format off
//                            status                  picture            cstat         shade clip repeat muzzle     aim
constexpr Launcher kForceGun{{Status::ForceShot,      Tile::ForceBall,   kGlowing,       -16, 12, 16},   128, 0,    -11};
constexpr Launcher kShrike  {{Status::WildShrikeShot, Tile::ShrikeShot,  kSpriteCentred, -16, 32, 16},   256, 1024, -11};
constexpr Launcher kOrlow   {{Status::OrlowShot,      Tile::OrlowShot,   kSpriteCentred, -35, 12, 16},   128, 1280, -6};
constexpr Launcher kBazooka {{Status::BazookaShot,    Tile::BazookaShot, kSpriteCentred, -24, 12, 16},   256, 1024, -11};
constexpr Launcher kGlove   {{Status::GloveShot,      Tile::GloveShot,   kSpriteCentred, -35, 12, 16},   0,   1280, 0};
// clang-format on

constexpr SpriteKind kRicochet{
    .status = Status::Puff, .picnum = Tile::BulletPuff, .cstat = kSpriteTranslucent, .repeat = 22, .lotag = 63};
constexpr int kRicochetSetback = 48;  // from the wall, which would hide it

constexpr int32_t kSlopePerPitch = 2000;  // z units over a level run of 16384
constexpr int kBulletDamage = 6;

constexpr Reach kEmpReach{768, 50};
constexpr Reach kFlamerReach{2560, 576};
constexpr int kRocketsPerShot = 3;

// Positive when the player looks down.
int32_t pitch_of(int player) {
    return kLevelHorizon - horiz[player];
}

spriterec* launch(int player, const Launcher& launcher) {
    const Point2 muzzle = eye_of(player).xy() + along(ang[player] + launcher.muzzle_angle, 6);
    spriterec* shot = spawn(launcher.shot, cursectnum[player], at_height(muzzle, posz[player] + launcher.muzzle_drop));
    if (!shot) return nullptr;

    const Point2 velocity = along(ang[player] + launcher.aim_angle, launcher.speed_shift);
    shot->ang = ang[player];
    shot->xvel = velocity.x;
    shot->yvel = velocity.y;
    shot->zvel = pitch_of(player);
    shot->owner = player;
    return shot;
}

Hit trace_view(int player) {
    return hitscan(eye_of(player), cursectnum[player], at_height(along(ang[player]), pitch_of(player) * kSlopePerPitch),
                   kClipShots);
}

// A bullet or a jolt. True when it killed an actor.
bool hurt(int victim, int player, int gun) {
    if (const std::optional<int> rival = playerhit(victim)) {
        playerpainsound(*rival);
        playerwoundplayer(*rival, player, caused_by(gun));
        return false;
    }
    return damagesprite(victim, difficulty >= kDifficultyHard ? 2 * kBulletDamage : kBulletDamage);
}

void spill_blood(int victim, int player, int32_t z) {
    if (!spewblood(victim, z)) return;
    sprite[victim].cstat &= ~(kSpriteBlocking | kSpriteHitscan);  // lets the second trace through
    const Hit behind = trace_view(player);
    if (behind.wall >= 0) bloodonwall(behind, victim, ang[player]);
}

void ricochet(const Hit& hit, int player) {
    spriterec* puff = spawn(kRicochet, hit.sector, {hit.x, hit.y, hit.z + kPuffDrop});
    if (!puff) return;
    puff->ang = ang[player];
    puff->owner = player + kOwnerShotBy;

    const int index = index_of(*puff);
    movesprite(index, {-kRicochetSetback * cosine(puff->ang), -kRicochetSetback * sine(puff->ang), 0}, kClipShots);
    remember_sprite_position(index);
    play_at(Sound::Ricochet, {hit.x, hit.y}, kSoundFixedPan);
}

void fire_force_gun(int player) {
    if (spriterec* ball = launch(player, kForceGun)) ball->owner += kOwnerShotBy;
}

void fire_pistol(int player) {
    const Hit hit = trace_view(player);
    if (hit.sprite >= 0 && hurt(hit.sprite, player, Gun::Pistol)) {
        if (goreflag) spill_blood(hit.sprite, player, hit.z);
        killscore(hit.sprite, player, caused_by(Gun::Pistol));
    }
    if (hit.wall >= 0) ricochet(hit, player);
}

void fire_shrike(int player) {
    Launcher launcher = kShrike;
    if (invaccutrak[player] >= 1) launcher.shot.status = Status::TrackedShrikeShot;
    launch(player, launcher);
}

void fire_orlow(int player) {
    if (const spriterec* shot = launch(player, kOrlow)) play_at(Sound::Ricochet, shot->xy(), kSoundFixedPan);
}

void fire_emp_gun(int player) {
    const int victim = trace_view(player).sprite;
    if (victim >= 0 && within_reach(player, sprite[victim], kEmpReach) && hurt(victim, player, Gun::Emp))
        killscore(victim, player, caused_by(Gun::Emp));
}

void fire_flamer(int player) {
    const int victim = trace_view(player).sprite;
    if (victim < 0 || !within_reach(player, sprite[victim], kFlamerReach)) return;

    if (const std::optional<int> rival = playerhit(victim)) {
        if (playervirus(*rival, Tile::Flames)) playerwoundplayer(*rival, player, caused_by(Gun::Flamer));
    } else {
        attachvirus(victim, Tile::Flames);
    }
}

// Each rocket has half the speed of the one before, and flies a little higher.
void fire_bazooka(int player) {
    Launcher launcher = kBazooka;
    for (int rocket = 0; rocket < kRocketsPerShot; ++rocket) {
        launcher.speed_shift = 2 + rocket;
        if (spriterec* shot = launch(player, launcher)) shot->zvel -= 4 * rocket;
    }
}

void fire_glove(int player) {
    launch(player, kGlove);
}

constexpr std::array<void (*)(int player), Gun::Count> kFire = {fire_force_gun, fire_pistol, fire_shrike,  fire_orlow,
                                                                fire_emp_gun,   fire_flamer, fire_bazooka, fire_glove};

// False when there is none to spend. Two guns run on a charge that never drains.
bool spend_round(int gun, int player) {
    if (gun == Gun::Force || gun == Gun::Emp) return true;
    int16_t& rounds = ammunition(gun, player);
    const bool had_one = rounds > 0;
    rounds = had_one ? rounds - 1 : 0;
    return had_one;
}

}  // namespace

void shootgun(int player, int gun) {
    if (health[player] < 1 || !spend_round(gun, player)) return;
    kFire[gun](player);
    if (gun != Gun::Force) playergunshot(player);
}
