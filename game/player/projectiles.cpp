// The flight of the players' projectiles, and what each does to what it hits.
#include "game/player/projectiles.h"

#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/chance.h"
#include "game/actors/effects.h"
#include "game/actors/explosions.h"
#include "game/actors/gore.h"
#include "game/actors/korstat.h"
#include "game/actors/movement.h"
#include "game/actors/spawn.h"
#include "game/actors/viruses.h"
#include "game/level/figures.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/player/korgun.h"
#include "game/player/wounds.h"
#include "game/ui/kormessage.h"

namespace {

constexpr int kProjectileDamage = 500;
constexpr int kNoVictim = -1;

constexpr SpriteKind kOrlowSmoke{
    .status = Status::Puff, .picnum = Tile::BulletPuff, .shade = -4, .repeat = 64, .lotag = 63};

// Factors from a projectile's velocity to its move in one tic.
struct Pace {
    int32_t level, vertical;
};
constexpr Pace kForcePace{6144, 24};
constexpr Pace kRocketPace{3072, 24};
constexpr Pace kBoltPace{12288, 48};
constexpr Pace kOrlowPace{24576, 96};

// What a projectile does when it is stopped: by a sprite, or with kNoVictim by a wall, a floor or a ceiling.
using Impact = void (*)(int shot, int victim);

void fly(int index, Pace pace, Impact impact) {
    const spriterec& shot = sprite[index];
    const int32_t hit =
        movesprite(index, {shot.xvel * pace.level, shot.yvel * pace.level, shot.zvel * pace.vertical}, kClipShots);
    if (hit == 0) return;
    impact(index, hit_kind(hit) == kHitSprite ? hit_index(hit) : kNoVictim);
    rqdeletesprite(index);
}

// Wounds a player who was hit. Returns whether the victim is some other sprite, which the shot has yet to deal with.
bool reaches_target(const spriterec& shot, int victim, int gun) {
    if (victim == kNoVictim) return false;
    if (const std::optional<int> player = playerhit(victim)) {
        playerpainsound(*player);
        playerwoundplayer(*player, shot.owner, caused_by(gun));
        return false;
    }
    return sprite[victim].picnum != shot.picnum;
}

// Holograms and androids do not outlast a heavy hit, whatever their hit points. False for anything else.
bool destroy_impostor(int victim, int player, int cause) {
    const bool hologram = isahologram(victim);
    if (!hologram && !isanandroid(victim)) return false;

    showmessage("%s", hologram ? kHologramRevealed : kAndroidRevealed);
    killscore(victim, player, cause);
    if (!hologram) androidexplosion(victim);
    changespritestat(victim, Status::Doomed);
    return true;
}

void deal_damage(int victim, int player, int gun) {
    if (damagesprite(victim, kProjectileDamage)) killscore(victim, player, caused_by(gun));
}

void force_impact(int index, int victim) {
    const xtrecord* record = victim == kNoVictim ? nullptr : extension_of(sprite[victim]);
    if (record && record->walkpic != Tile::PlayerWalk && find_figure(&Figure::walk, record->walkpic)) {
        attachvirus(victim, Tile::ForceBall);
    } else {
        forceexplosion(index);
    }
}

template <int Weapon>
void explosive_impact(int index, int victim) {
    const spriterec& shot = sprite[index];
    if (reaches_target(shot, victim, Weapon) && !destroy_impostor(victim, shot.owner, caused_by(Weapon))) {
        blastmark(victim);
        deal_damage(victim, shot.owner, Weapon);
    }
    bombexplosion(index);
}

void glove_impact(int index, int victim) {
    if (victim != kNoVictim && !playerhit(victim)) deal_damage(victim, sprite[index].owner, Gun::Glove);
}

void orlow_impact(int index, int victim) {
    const spriterec& shot = sprite[index];
    if (reaches_target(shot, victim, Gun::Orlow) && !destroy_impostor(victim, shot.owner, caused_by(Gun::Orlow))) {
        if (korexplodebody(victim)) {
            missionaccomplished(victim);
            killscore(victim, shot.owner, caused_by(Gun::Orlow));
            changespritestat(victim, Status::Doomed);
        } else {
            deal_damage(victim, shot.owner, Gun::Orlow);
        }
    }
    if (spriterec* smoke = spawn_from(index, kOrlowSmoke, shot.z + kPuffDrop)) smoke->owner = index;
}

// Without the tracker a shrike bolt wanders.
void veer(spriterec& shot) {
    shot.xvel += no_bits_drawn(0x40, " GUN1025") ? -16 : 16;
    shot.yvel += no_bits_drawn(0x40, " GUN1026") ? -16 : 16;
    shot.zvel += ((krand_intercept(" GUN1027") >> 1) & 15) - 8;
}

}  // namespace

void gunstatuslistcode() {
    run_status_list(Status::ForceShot, [](int shot) { fly(shot, kForcePace, force_impact); });
    run_status_list(Status::BazookaShot, [](int shot) { fly(shot, kRocketPace, explosive_impact<Gun::Bazooka>); });
    run_status_list(Status::GloveShot, [](int shot) { fly(shot, kBoltPace, glove_impact); });
    run_status_list(Status::TrackedShrikeShot, [](int shot) { fly(shot, kBoltPace, explosive_impact<Gun::Shrike>); });
    run_status_list(Status::WildShrikeShot, [](int shot) {
        veer(sprite[shot]);
        fly(shot, kBoltPace, explosive_impact<Gun::Shrike>);
    });
    run_status_list(Status::OrlowShot, [](int shot) { fly(shot, kOrlowPace, orlow_impact); });
    run_status_list(Status::BodyPart, run_body_part);
}
