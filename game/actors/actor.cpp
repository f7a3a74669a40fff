// Actors' changes of status, and the damage they take.
#include "game/actors/actor.h"

#include <utility>

#include "common/map_tags.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/explosions.h"
#include "game/actors/gore.h"
#include "game/actors/items.h"
#include "game/actors/measures.h"
#include "game/actors/phases.h"
#include "game/actors/voices.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/app/kortrace.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/media/korsound.h"
#include "game/sectors/operate.h"
#include "game/sectors/vehicles.h"

namespace {

using Picture = uint16_t xtrecord::*;

// The statuses in which an actor goes about by itself.
struct Gait {
    int16_t status;
    Picture picture;
    bool becomes_base;  // the actor returns to it after every interruption
};

// Flee is the one gait that leaves basestat alone, so run_flee can hand the actor back to whatever
// it was doing before. newstatus searches this table before kCrouches and its own switch.
constexpr Gait kGaits[] = {
    {Status::Guard, &xtrecord::walkpic, true},  {Status::Patrol, &xtrecord::walkpic, true},
    {Status::Stroll, &xtrecord::walkpic, true}, {Status::Pinball, &xtrecord::walkpic, true},
    {Status::Stalk, &xtrecord::runpic, true},   {Status::Chase, &xtrecord::runpic, true},
    {Status::Fly, &xtrecord::runpic, true},     {Status::Rodent, &xtrecord::runpic, true},
    {Status::Flee, &xtrecord::runpic, false},
};

// The ways of going down and getting up. Their lists animate the picture.
struct Crouch {
    // The request is what newstatus is asked for, and the status is the list that the sprite
    // joins: ShortSquat ends up in Squat, with kShortSquatTime in place of kSquatTime.
    int16_t request, status;
    int16_t moving_time, holding_time;  // clock units
};

constexpr Crouch kCrouches[] = {
    {Status::Squat, Status::Squat, kSquatTime, 64},
    {Status::StandUp, Status::StandUp, kSquatTime, 0},
    {Status::ShortSquat, Status::Squat, kShortSquatTime, 0},
    {Status::ShortStandUp, Status::StandUp, kShortSquatTime, 0},
    {Status::Cower, Status::Cower, kShortSquatTime, 256},
    {Status::RiseToFlee, Status::RiseToFlee, kShortSquatTime, 0},
};

// In clock units.
constexpr int16_t kLongStand = 1024;
constexpr int16_t kQuickAttackTime = 32;
constexpr int16_t kSlowAttackTime = 64;
constexpr int16_t kPainTime = 16;
constexpr int16_t kHesitationTime = 95;

constexpr int kFleeingHitPoints = 24;

// Pain is here, so an actor showing its pain takes no further damage. Hits within one tic still
// add up, because wound leaves the status alone until apply_pending_damage runs.
constexpr int16_t kImmuneStatuses[] = {Status::Inactive,  Status::Dying,    Status::Pain,
                                       Status::Dead,      Status::Floating, Status::Invulnerable,
                                       Status::EnemyShot, Status::Tossed,   Status::Spray};

// False, with nothing changed, when the actor has no such picture.
bool enter_showing(const Actor& actor, int status, uint16_t picture) {
    if (picture == 0) return false;
    actor.body.picnum = static_cast<int16_t>(picture);
    changespritestat(actor.index, status);
    return true;
}

void start_gait(const Actor& actor, const Gait& gait) {
    if (!enter_showing(actor, gait.status, actor.record.*gait.picture)) return;
    // Clears what a timed status left in the timer; of the gaits, Pinball alone keeps its lotag.
    if (gait.status != Status::Pinball) actor.body.lotag = 0;
    if (gait.becomes_base) actor.record.basestat = gait.status;
}

void start_crouch(const Actor& actor, const Crouch& crouch) {
    // squatpic stands for the whole set of movements: an actor without it cannot cower or rise to
    // flee either, and keeps its status.
    if (actor.record.squatpic == 0) return;
    actor.body.lotag = crouch.moving_time;
    actor.body.hitag = crouch.holding_time;
    changespritestat(actor.index, crouch.status);
}

void start_standing(const Actor& actor) {
    if (!enter_showing(actor, Status::Standing, actor.record.standpic)) return;
    // kLongStand is a single bit, so the mask gives either 0 or 1024, never a time in between. A
    // time already running in lotag is kept.
    if (actor.body.lotag <= 0) actor.body.lotag = krand_intercept("STAT1732") & kLongStand;
}

void start_attack(const Actor& actor) {
    if (!enter_showing(actor, Status::Attack, actor.record.attackpic)) return;
    const bool quick = actor.record.weapon != kWeaponBareHands && actor.record.weapon <= kWeaponKralov;
    actor.body.lotag = actor.body.hitag = quick ? kQuickAttackTime : kSlowAttackTime;
}

void start_hesitating(const Actor& actor, int status) {
    actor.body.lotag = kHesitationTime;
    changespritestat(actor.index, status);
}

void start_dying(const Actor& actor) {
    const uint16_t picture = actor.record.deathpic;
    // Comes before the test for a death picture, so that an actor which goes straight to Inactive
    // stops blocking movement and shots as well.
    actor.body.cstat &= ~(kSpriteBlocking | kSpriteHitscan);
    if (picture == 0) {
        changespritestat(actor.index, Status::Inactive);
        return;
    }
    changespritestat(actor.index, Status::Dying);
    deathdropitem(actor.index);
    // Each frame gets 1 << kFrameShift units and the total is one less, so lotag shifted right by
    // kFrameShift starts at the number of frames minus one: five frames give 4.
    actor.body.lotag = actor.body.hitag = (tile_frames(picture) << kFrameShift) - 1;
    deathsounds(picture, actor.body.xy());
    actor.body.picnum = static_cast<int16_t>(picture);
}

void lay_to_rest(const Actor& actor) {
    const sectorrec& ground = sector[actor.body.sectnum];
    actor.body.z = ground.floorz;
    if (ground.lotag == SectorTag::Water) {
        actor.body.z += centre_height(actor.body);
        start_floating(actor.index);
    } else {
        changespritestat(actor.index, Status::Inactive);
    }
}

void set_off_barrel(int index, void (*explode)(int)) {
    changespritestat(index, Status::Inactive);  // immune to the blasts that it sets off
    explode(index);
    rqdeletesprite(index);
}

bool wound(xtrecord& record, int damage) {
    // Doubled before it is set against the hit points: a hit of 6 counts as 12 on this difficulty.
    if (difficulty == kDifficultyEasiest) damage *= 2;
    // By magnitude, because a blast deals negative damage.
    record.hitpoints = std::abs(damage) > record.hitpoints ? 0 : static_cast<int8_t>(record.hitpoints - damage);

    record.aimask |= kAiTriggered | kAiGuardSeesPlayer | kAiSquatsAfterAttack;
    // Tested after the subtraction, so taking 6 off 30 hit points leaves 24, which is already low
    // enough. run_chase reads the bit through loses_nerve.
    if (record.hitpoints <= kFleeingHitPoints) record.aimask |= kAiFlees;

    const bool killed = record.hitpoints <= 0;
    if (killed) record.hitpoints = 0;
    record.fxmask |= killed ? kFxDeathPending : kFxPainPending;
    return killed;
}

bool has_effect_bit(int index, uint16_t bit) {
    // A sprite without an extension record simply answers no, unlike actor_at, which ends the
    // game.
    const xtrecord* record = extension_of(sprite[index]);
    return record && (record->fxmask & bit) != 0;
}

void run_over(int index) {
    // A hologram leaves no body, sound or cry and cannot accomplish a mission here; it is only
    // deleted.
    if (!isahologram(index)) {
        if (korexplodebody(index)) missionaccomplished(index);
        play_at(Sound::Squash, sprite[index].xy(), kSoundPositioned);
        run_over_cry(index);
    }
    rqdeletesprite(index);
}

}  // namespace

Actor actor_at(int index, int place) {
    spriterec& body = sprite[index];
    if (!validext(body.extra)) crashgame("sprite at %d,%d no extension from  %d", body.x, body.y, place);
    // Body and record are references into the global arrays, so an Actor is a view and not a copy:
    // writes through it, even by functions that take it const, change the game at once.
    return {index, body, spriteXT[body.extra]};
}

void newstatus(int index, int status) {
    refuse_player_sprite(index, 11);
    const Actor actor = actor_at(index, 0);

    // A request that the actor has no picture for, or that matches neither table nor the switch,
    // is dropped without a word. Callers that depend on the change must look at statnum
    // afterwards, as try_attack and run_chase do.
    for (const Gait& gait : kGaits)
        if (gait.status == status) return start_gait(actor, gait);
    for (const Crouch& crouch : kCrouches)
        if (crouch.request == status) return start_crouch(actor, crouch);

    switch (status) {
        case Status::Inanimate:
        case Status::Inactive: changespritestat(index, status); break;
        case Status::Standing: start_standing(actor); break;
        case Status::Attack: start_attack(actor); break;
        case Status::AboutToAttack: start_hesitating(actor, status); break;
        case Status::Dying: start_dying(actor); break;
        // Asking for Floating settles where a body ends up: in a water sector it floats, on dry
        // ground it becomes Inactive.
        case Status::Floating: lay_to_rest(actor); break;
        case Status::Pain:
            if (enter_showing(actor, status, actor.record.painpic)) actor.body.lotag = kPainTime;
            break;
        case Status::Morph:
            if (actor.record.morphpic != 0) start_hesitating(actor, status);
            break;
        default: break;
    }
}

bool damagesprite(int index, int damage) {
    refuse_player_sprite(index, 12);
    const int status = sprite[index].statnum;
    xtrecord* record = extension_of(sprite[index]);

    if (status == Status::SmallBarrel) {
        set_off_barrel(index, genexplosion1);
    } else if (status == Status::LargeBarrel) {
        set_off_barrel(index, genexplosion2);
    } else if (record && status == Status::Inanimate) {
        // Hit points play no part for scenery: one hit of any strength starts its death at once,
        // without waiting in fxmask, and the result is still false.
        newstatus(index, Status::Dying);
    } else if (record && !is_one_of(status, kImmuneStatuses)) {
        return wound(*record, damage);
    }
    return false;
}

void apply_pending_damage() {
    constexpr uint16_t kPending = kFxDeathPending | kFxPainPending;
    // Runs over the slots rather than a status list, since newstatus moves sprites from one list
    // to another during the loop.
    for (int index = 0; index < kMaxSprites; ++index) {
        xtrecord* record = extension_of(sprite[index]);
        if (!record || (record->fxmask & kPending) == 0 || !sprite[index].in_use()) continue;

        const bool dies = (record->fxmask & kFxDeathPending) != 0;
        record->fxmask &= ~kPending;  // a pain left pending would call the dying back to life
        newstatus(index, dies ? Status::Dying : Status::Pain);
    }
}

void start_floating(int index) {
    spriterec& body = sprite[index];
    body.lotag = body.hitag = 0;
    body.xvel = body.yvel = 1;
    changespritestat(index, Status::Floating);
}

bool isanandroid(int index) {
    refuse_player_sprite(index, 22);
    return has_effect_bit(index, kFxAndroid);
}

bool isahologram(int index) {
    refuse_player_sprite(index, 21);
    return has_effect_bit(index, kFxHologram);
}

std::optional<int> playerhit(int index) {
    for (const int player : connected_players()) {
        if (playersprite[player] != index) continue;
        if (sprite[index].statnum != Status::Player) crashgame("plrhit: plrsprt lost sttnm 8");
        return player;
    }
    return std::nullopt;
}

void enemynewsector(int index) {
    static bool first_of_the_run = true;  // that one change of sector has always passed unnoticed

    refuse_player_sprite(index, 23);
    // The network test comes first, so a network game does not use up the flag. exchange returns
    // the old value and stores false, which skips one call for all actors together, not one for
    // each.
    if (is_network_game() || std::exchange(first_of_the_run, false)) return;

    const spriterec& body = sprite[index];
    const sectorrec& entered = sector[body.sectnum];
    if (entered.lotag == SectorTag::Water) play_at(Sound::Splash, body.xy(), kSoundPositioned);
    if (is_vehicle_tag(entered.hitag)) {
        run_over(index);
    } else {
        operatesector(body.sectnum);  // actors need no key cards
    }
}
