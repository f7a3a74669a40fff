// Enemies attacking, and the alarm that gunfire spreads.
#include "game/actors/attack.h"

#include "engine/world/sight.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/chance.h"
#include "game/actors/explosions.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/actors/spawn.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/figures.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/player/wounds.h"

namespace {

constexpr int32_t kBlowRange = 1024;
constexpr int32_t kBlowHeight = 12287;
constexpr int32_t kGuardRange = 6144;
constexpr int32_t kGunRange = 8192;
constexpr int32_t kEarshot = 10239;
constexpr int32_t kSwarmHoverHeight = 4096;  // above the eye

constexpr int32_t kPulseMuzzleHeight = 8192;  // above the floor
constexpr int32_t kPulseAimDrop = 2048;       // below the eye
constexpr int32_t kPulsePace = 6144;          // from its velocity to its move in one tic

constexpr int kLastLightGun = kWeaponShrike;
constexpr int kLastAudibleGun = 8;  // those that have no name make nothing but noise

constexpr SpriteKind kMissedShot{.status = Status::Puff,
                                 .picnum = Tile::BulletPuff,
                                 .cstat = kSpriteTranslucent,
                                 .shade = -4,
                                 .repeat = 16,
                                 .lotag = 63};
constexpr SpriteKind kPulse{.status = Status::EnemyShot,
                            .picnum = Tile::EnemyPulse,
                            .cstat = kSpriteBlocking,
                            .shade = -32,
                            .clipdist = 16,
                            .repeat = 32};

int32_t attack_range(const spriterec& body) {
    // The current picture decides before the status does, so a swarm or a rat has to come within a
    // blow's reach. attackifclose wants the distance strictly below the value returned.
    if (body.picnum == Tile::Swarm || body.picnum == Tile::Rat) return kBlowRange;
    return body.statnum == Status::Guard || body.statnum == Status::Patrol ? kGuardRange : kGunRange;
}

int gun_sound(const xtrecord& record) {
    // The order matters: an attack picture in either list settles the sound whatever the weapon,
    // and a weapon above kLastLightGun sounds heavy before the switch can look at the picture.
    if (is_one_of(record.attackpic, kThumpingAttacks)) return Sound::Blow;
    if (is_one_of(record.attackpic, kZappingAttacks)) return Sound::MatrixZap;
    if (record.weapon > kLastLightGun) return Sound::EnemyHeavyGun;
    switch (record.attackpic) {
        case Tile::EnforcerAttack: return Sound::EnforcerGun;
        case Tile::HuntressAttack: return Sound::HuntressGun;
        case Tile::ClerkAttack: return Sound::ClerkGun;
        default: return Sound::EnemyGun;
    }
}

void strike(const Actor& actor, int player) {
    const Point2 place = actor.body.xy();
    const int picture = actor.record.attackpic;
    // Heard whether or not the blow lands, since the reach is tested afterwards. A rat's bite is
    // silent.
    if (picture != Tile::RatBite)
        play_at(picture == Tile::MatrixClawAttack ? Sound::ClawBlow : Sound::Blow, place, kSoundFixedPan);
    if (range_between(place, eye_of(player).xy()) > kBlowRange) return;
    if (height_difference(actor.body.z, posz[player]) > kBlowHeight) return;

    playerpainsound(player);
    if (isahologram(actor.index)) {  // on top of the ordinary blow
        play_at(Sound::MatrixZap, place, kSoundFixedPan);
        // Together with the blow at the end this makes two wounds: on medium difficulty 64 / 8 = 8
        // each, 16 in all.
        enemywoundplayer(player, actor.index, kWeaponBareHands);
    }
    if (isanandroid(actor.index)) {
        androidexplosion(actor.index);
        // Counts as a pulsar's hit in place of a bare-handed one. The index is still in use here,
        // so the deletion is requested last.
        enemywoundplayer(player, actor.index, kWeaponPulsar);
        rqdeletesprite(actor.index);
    } else {
        enemywoundplayer(player, actor.index, kWeaponBareHands);
    }
}

void hit_sprite(int victim, int attacker, int weapon) {
    // Players are sorted out first because damagesprite refuses their sprites. Anyone else in the
    // line of fire, another enemy included, is hurt through damagesprite.
    if (const std::optional<int> player = playerhit(victim)) {
        playerpainsound(*player);
        enemywoundplayer(*player, attacker, weapon);
    } else {
        damagesprite(victim, korgundamage(weapon));
    }
}

// Level, at the height of the target's eye.
void fire_bullet(const Actor& actor, int player) {
    const spriterec& body = actor.body;
    const Hit hit =
        hitscan(at_height(body.xy(), posz[player]), body.sectnum, at_height(along(body.ang), 0), kClipShots);
    if (hit.sprite >= 0) return hit_sprite(hit.sprite, actor.index, actor.record.weapon);

    if (spriterec* puff = spawn(kMissedShot, hit.sector, {hit.x, hit.y, hit.z + kPuffDrop})) {
        puff->ang = body.ang;
        // The offset sets this apart from a pulse's owner, which is the plain index that
        // run_enemy_shot hands on as the attacker.
        puff->owner = actor.index + kOwnerShotBy;
    }
}

int32_t true_distance(Point2 a, Point2 b) {
    const Point2 apart = a - b;
    // Squared in 64 bits, since 70000 apart already gives 4,900,000,000. The clamp to
    // 4,294,967,295 then fits ksqrt's 32-bit argument, so any larger distance counts as about
    // 65535.
    const uint64_t squared = static_cast<uint64_t>(int64_t{apart.x} * apart.x) + int64_t{apart.y} * apart.y;
    return ksqrt(static_cast<uint32_t>(std::min<uint64_t>(squared, UINT32_MAX)));
}

void launch_pulse(const Actor& actor, int player) {
    const spriterec& body = actor.body;
    // The status is Attack by the time of the shot, so basestat has to tell whether this is a
    // flyer.
    const int32_t z = actor.record.basestat == Status::Fly ? body.z : sector[body.sectnum].floorz - kPulseMuzzleHeight;
    spriterec* pulse = spawn_from(actor.index, kPulse, z);
    if (!pulse) return;

    const Point2 velocity = along(body.ang, 4);
    const int32_t aim_z = posz[player] + kPulseAimDrop;
    pulse->xvel = velocity.x;
    pulse->yvel = velocity.y;
    // The drop over the distance, in 512ths: a target 8192 lower and 4096 away gives 1024. A pulse
    // aimed upward gets a negative zvel, and max avoids a division by zero when both are on one
    // spot.
    pulse->zvel = (aim_z - z) * 512 / std::max(true_distance(body.xy(), eye_of(player).xy()), 1);
    pulse->owner = actor.index;
}

enum class Listeners { All, ExceptGuards };

void alarm(int status, Point2 noise, Listeners listeners) {
    for (const int index : sprites_with_status(status)) {
        const Actor actor = actor_at(index, status);
        if (listeners == Listeners::ExceptGuards && actor.record.basestat == Status::Guard) continue;
        // Only marks the actors. Their statuses stay, so the list being walked is not disturbed,
        // and run_stroll or run_standing reacts in its own update.
        if (range_between(actor.body.xy(), noise) <= kEarshot) actor.record.aimask |= kAiTriggered;
    }
}

}  // namespace

void attackifclose(const Actor& actor, int player, int32_t distance) {
    refuse_player_sprite(actor.index, 13);
    if (!validplayer(player)) crashgame("atakifclse: bad plrnum");
    if (health[player] <= 0) return;

    spriterec& body = actor.body;
    if (body.picnum == Tile::Swarm) {
        if (!no_bits_drawn(kOneInFour, "STAT1968")) return;
        if (distance <= kBlowRange) body.z = posz[player] - kSwarmHoverHeight;
    }
    if (distance >= attack_range(body)) return;
    // The bullet and the pulse fly along ang, so the actor is aimed before the attack begins.
    body.ang = angle_toward(body.xy(), eye_of(player).xy());
    newstatus(actor.index, Status::Attack);
}

void enemyshootgun(int index) {
    refuse_player_sprite(index, 16);
    xtrecord* record = extension_of(sprite[index]);
    if (!record) crashgame("enemyshootgun: bad ext");
    // A target that is no valid player makes the attack do nothing, with no sound and no alarm.
    if (!validplayer(record->target)) return;

    const Actor actor{index, sprite[index], *record};
    const int weapon = record->weapon;
    // Leaves before enemygunshot, so blows alarm nobody.
    if (weapon == kWeaponBareHands) return strike(actor, record->target);

    if (weapon <= kLastAudibleGun) play_at(gun_sound(*record), actor.body.xy(), kSoundFixedPan);
    if (weapon >= kWeaponStunner && weapon <= kWeaponKralov) fire_bullet(actor, record->target);
    if (weapon == kWeaponPulsar) launch_pulse(actor, record->target);
    // Reached with every weapon other than bare hands, so even one above kLastAudibleGun, which
    // plays no sound, triggers bystanders.
    enemygunshot(index);
}

void enemywoundplayer(int player, int attacker, int weapon) {
    if (attacker >= 0 && attacker < kMaxSprites) refuse_player_sprite(attacker, 15);
    if (!validplayer(player)) return;

    int damage = 256;
    // Bare hands start from 64, weapons up to kWeaponKralov from 128 and the rest from 256. The
    // divisor follows: 128 becomes 8, 8, 16 or 32 from easiest to hard, and stays whole on any
    // other difficulty.
    if (weapon <= kWeaponKralov) damage = weapon == kWeaponBareHands ? 64 : 128;
    switch (difficulty) {
        case kDifficultyEasiest:
        case kDifficultyEasy: damage /= 16; break;
        case kDifficultyMedium: damage /= 8; break;
        case kDifficultyHard: damage /= 4; break;
        default: break;
    }
    changehealth(player, -damage);
}

int korgundamage(int weapon) {
    const int damage = weapon == kWeaponShrike ? 24 : 6;
    // From hard upward the Shrike's 24 becomes 30 and the others' 6 becomes 12. On the easiest
    // difficulty wound doubles the result instead.
    return difficulty >= kDifficultyHard ? damage + 6 : damage;
}

void run_enemy_shot(int index) {
    const spriterec& shot = sprite[index];
    const int32_t hit = movesprite(
        index, {shot.xvel * kPulsePace, shot.yvel * kPulsePace, (shot.zvel * kTicksPerTic) >> 2}, kClipShots);
    if (hit == 0) return;
    if (hit_kind(hit) == kHitSprite) hit_sprite(hit_index(hit), shot.owner, kWeaponPulsar);
    rqdeletesprite(index);
}

void enemygunshot(int index) {
    refuse_player_sprite(index, 14);
    alarm(Status::Stroll, sprite[index].xy(), Listeners::All);
    // A guard who happens to be standing is left out, and the Guard list is not visited at all;
    // playergunshot covers both.
    alarm(Status::Standing, sprite[index].xy(), Listeners::ExceptGuards);
}

void playergunshot(int player) {
    if (!validplayer(player)) crashgame("plgunsht: bad plrnum");
    for (const int status : {Status::Stroll, Status::Standing, Status::Guard})
        alarm(status, eye_of(player).xy(), Listeners::All);
}
