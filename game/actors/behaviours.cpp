// What actors do when left alone.
#include "game/actors/behaviours.h"

#include "common/map_tags.h"
#include "engine/world/sight.h"
#include "game/actors/attack.h"
#include "game/actors/chance.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/actors/phases.h"
#include "game/actors/voices.h"
#include "game/app/koroptions.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"

namespace {

constexpr int32_t kNoticeDistance = 20480;
constexpr int32_t kFlyerHomingDistance = 5119;
constexpr int32_t kCowerDistance = 4095;
constexpr int32_t kPointBlank = 1023;

constexpr int kTurnPerTic = 6;
constexpr int kFleeSpeed = 40;
constexpr int kAlertGuardBoost = 2;
constexpr int32_t kPausesAtBump = 0x09;  // one time in four
// has() answers for any bit of its argument, so either of the two makes a guard alert.
constexpr uint16_t kGuardAlerted = kAiGuardSeesPlayer | kAiGuardTriggered;

// Where on an actor a line of sight ends, in z units for each texel of its height.
constexpr int kHeadHeight = 128;
constexpr int kWaistHeight = 64;

struct Quarry {
    int player;
    int32_t distance;
};

std::optional<Quarry> nearest_player(const Actor& actor) {
    std::optional<Quarry> nearest;
    for (const int player : connected_players()) {
        const int32_t distance = range_between(actor.body.xy(), eye_of(player).xy());
        // Strictly less, so of two players equally near the one listed first wins. Health plays no
        // part: a dead player can be the nearest, and attackifclose is what refuses him.
        if (!nearest || distance < nearest->distance) nearest = Quarry{player, distance};
    }
    return nearest;
}

// The nearest player, if near enough to be noticed. He becomes the actor's target.
std::optional<Quarry> notice_player(const Actor& actor) {
    const std::optional<Quarry> nearest = nearest_player(actor);
    if (!nearest || nearest->distance > kNoticeDistance) return std::nullopt;
    // enemyshootgun aims at this player later, so an update that may lead to an attack has to keep
    // it up to date.
    actor.record.target = nearest->player;
    return nearest;
}

bool in_line_of_sight(const Actor& actor, Quarry quarry, int height = kHeadHeight) {
    const spriterec& body = actor.body;
    // The line runs from the player's eye to a point above the actor's z. For a tile 64 texels
    // high that is 64 * 128 = 8192 z units up, or 4096 with kWaistHeight.
    return cansee(eye_of(quarry.player), cursectnum[quarry.player],
                  at_height(body.xy(), body.z - tile_height(body.picnum) * height), body.sectnum);
}

bool sees_drawn_gun(const Actor& actor, Quarry quarry) {
    return drawweap[quarry.player] != 0 && isvisible(actor.index, quarry.player);
}

int bearing_of(const Actor& actor, Quarry quarry) {
    return angle_toward(actor.body.xy(), eye_of(quarry.player).xy());
}

void face(const Actor& actor, Quarry quarry) {
    actor.body.ang = bearing_of(actor, quarry);
}

void face_away(const Actor& actor, Quarry quarry) {
    // Flipping the half-turn bit gives the opposite direction without leaving the range: with 2048
    // units to a turn, 300 becomes 1324 and 1500 becomes 476.
    actor.body.ang = bearing_of(actor, quarry) ^ kHalfTurn;
}

void steer_toward(const Actor& actor, Quarry quarry) {
    // The half-turn bit of the difference picks the shorter way round. With ang 100 and a bearing
    // of 300, -200 has that bit set, so ang grows to 106. An actor that already faces the player
    // still turns by 6, and back in the next tic, so it weaves slightly.
    const bool clockwise = ((actor.body.ang - bearing_of(actor, quarry)) & kHalfTurn) != 0;
    actor.body.ang = (actor.body.ang + (clockwise ? kTurnPerTic : -kTurnPerTic)) & kAngleMask;
}

// Whether an attack began.
bool try_attack(const Actor& actor, Quarry quarry) {
    attackifclose(actor, quarry.player, quarry.distance);
    // attackifclose returns nothing, so the status is the evidence: it stays unchanged when the
    // player is dead or too far off, or when the actor has no attack picture.
    return actor.body.statnum == Status::Attack;
}

Point2 doubled(Point2 step) {
    return step + step;
}

int32_t walk(const Actor& actor, Point2 step) {
    return movesprite(actor.index, at_height(step, 0), kClipMovement);
}

// Where an actor was before its moves of this tic.
struct Start {
    Point3 place;
    int sectnum;
};

Start start_of(const Actor& actor) {
    return {actor.body.xyz(), actor.body.sectnum};
}

void turn_back(const Actor& actor, const Start& start) {
    put_back(actor.index, start.place);
    actor.body.ang = arbitraryangle();
}

// Comes last in an update, because the new sector may be the end of the actor.
void check_new_sector(const Actor& actor, const Start& start, int16_t also_barred = SectorTag::NoActors) {
    if (actor.body.sectnum == start.sectnum) return;
    const int lotag = sector[actor.body.sectnum].lotag;
    // With the default argument both halves test NoActors; amble passes NoStrollers to bar a
    // second kind of sector.
    if (lotag == SectorTag::NoActors || lotag == also_barred) {
        turn_back(actor, start);
    } else {
        enemynewsector(actor.index);
    }
}

enum class OnBump { Turn, SquatAndTurn };

// A pursuer's step. When that is blocked it turns and tries once more.
void pursue(const Actor& actor, Point2 step, OnBump on_bump) {
    const int32_t hit = walk(actor, step);
    if (hit == 0) return;
    if (on_bump == OnBump::SquatAndTurn && hit_kind(hit) != kHitSector) newstatus(actor.index, Status::Squat);
    turn_from(actor.body, hit);
    // step_of is worked out afresh because turn_from has changed the angle. The second try is of
    // ordinary length even when run_stalk asked for a doubled one.
    if (walk(actor, step_of(actor.body)) != 0) actor.body.ang = arbitraryangle();
}

bool loses_nerve(const Actor& actor) {
    return !is_network_game() && actor.has(kAiFlees) && !isanandroid(actor.index) && !isahologram(actor.index);
}

void challenge(const Actor& actor, Quarry quarry) {
    givewarning(actor);
    face(actor, quarry);
    // Only the picture changes; the status stays Guard, and run_guard puts basepic back once the
    // guard goes on watch again.
    actor.body.picnum = static_cast<int16_t>(actor.record.attackpic + 1);  // gun raised
    if (quarry.distance <= kPointBlank) newstatus(actor.index, Status::Attack);
}

void walk_the_beat(const Actor& actor, int boost) {
    const Start start = start_of(actor);
    if (walk(actor, step_of(actor.body, boost)) != 0) actor.body.ang = arbitraryangle();
    // Guards keep to their sector: a crossing is undone, so enemynewsector is never reached from
    // here.
    if (actor.body.sectnum != start.sectnum) turn_back(actor, start);
}

void keep_alert_watch(const Actor& actor, Quarry quarry) {
    // The draw comes before the sight test, so it is made whether or not the player is in view.
    // The attack then goes straight to newstatus, without attackifclose and its limit of range.
    if (no_bits_drawn(kOneInFour, "STAT3575") && in_line_of_sight(actor, quarry)) {
        face(actor, quarry);
        newstatus(actor.index, Status::Attack);
    } else {
        walk_the_beat(actor, kAlertGuardBoost);
    }
}

void keep_calm_watch(const Actor& actor, Quarry quarry) {
    actor.record.aimask &= ~kAiWarningGiven;
    if (no_bits_drawn(kOneInSixteen, "STAT3561")) {
        face(actor, quarry);
        newstatus(actor.index, Status::Standing);
    } else {
        walk_the_beat(actor, 0);
    }
}

// A fleeing actor has run into something: it fights, tries again, or gives up.
void react_when_cornered(const Actor& actor, Quarry quarry, Point2 run) {
    bool gives_up = false;
    if (!in_line_of_sight(actor, quarry)) {
        // The toss has a statement of its own so that && cannot skip it: both draws are always
        // made here. Half of the one times half of the other makes the actor give up one time in
        // four.
        const bool keeps_heart = coin_toss("STAT3668");
        gives_up = no_bits_drawn(2, "STAT3668") && !keeps_heart;
    } else if (!try_attack(actor, quarry)) {
        face_away(actor, quarry);
        gives_up = walk(actor, run) != 0 && coin_toss("STAT3663");
    }
    if (gives_up) newstatus(actor.index, Status::Cower);
}

void run_screaming(const Actor& actor) {
    fleescream(actor);
    newstatus(actor.index, Status::Flee);
}

void shrink_from_gun(const Actor& actor, Quarry quarry) {
    face_away(actor, quarry);
    if (quarry.distance <= kCowerDistance) newstatus(actor.index, Status::Cower);
    // An actor without a squat picture was refused Cower, so it runs like those further away.
    if (actor.body.statnum == Status::Cower) {
        hideplea(actor);
    } else {
        run_screaming(actor);
    }
}

void amble(const Actor& actor) {
    const Start start = start_of(actor);
    if (const int32_t hit = walk(actor, step_of(actor.body))) {
        if (no_bits_drawn(kPausesAtBump, "STAT3757") && sector[actor.body.sectnum].lotag != SectorTag::NoLoitering) {
            // Turned about before the pause, so that it leaves the obstacle behind when
            // run_standing sends it back to its basestat.
            actor.body.ang ^= kHalfTurn;
            newstatus(actor.index, Status::Standing);
        } else {
            turn_from(actor.body, hit);
        }
    }
    check_new_sector(actor, start, SectorTag::NoStrollers);
}

void dive_at(const Actor& actor, Quarry quarry) {
    // There are three zones: beyond 5119 the flyer keeps its course, from there down to 1024 it
    // homes in, and at 1023 or nearer it faces the player and may strike.
    if (quarry.distance <= kFlyerHomingDistance) steer_toward(actor, quarry);
    if (quarry.distance > kPointBlank) return;
    face(actor, quarry);
    if (no_bits_drawn(kOneInFour, "STAT3835")) newstatus(actor.index, Status::Attack);
}

}  // namespace

void run_ambush(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry || !(actor.has(kAiTriggered) || isvisible(actor.index, quarry->player))) return;

    if (actor.record.morphpic != 0) {
        newstatus(actor.index, Status::Morph);
    } else {
        ambushyell(actor);
        newstatus(actor.index, actor.record.basestat);
    }
}

void run_stalk(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;

    const Start start = start_of(actor);
    steer_toward(actor, *quarry);
    // With this bit set the stalker moves at single pace and may attack. Without it the pace is
    // doubled, no attack is tried, and a bump can make it squat.
    if (actor.has(kAiSeenThisFrame)) {
        if (no_bits_drawn(kOneInSixteen, "STAT3291") && try_attack(actor, *quarry)) return;
        pursue(actor, step_of(actor.body), OnBump::Turn);
    } else {
        pursue(actor, doubled(step_of(actor.body)), OnBump::SquatAndTurn);
    }
    check_new_sector(actor, start);
}

void run_chase(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;

    if (loses_nerve(actor)) {
        face_away(actor, *quarry);
        newstatus(actor.index, Status::Flee);
        if (actor.body.statnum == Status::Flee) return;
    }

    const Start start = start_of(actor);
    steer_toward(actor, *quarry);
    if (in_line_of_sight(actor, *quarry, kWaistHeight)) {
        if (no_bits_drawn(kOneInFour, "STAT3427") && try_attack(actor, *quarry)) return;
        pursue(actor, step_of(actor.body), OnBump::Turn);
    } else {
        pursue(actor, step_of(actor.body), OnBump::SquatAndTurn);
    }
    check_new_sector(actor, start);
}

void run_guard(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;

    if (actor.has(kAiTriggered)) {
        if (!in_line_of_sight(actor, *quarry)) return;
        face(actor, *quarry);
        // Remembered apart from kAiTriggered: in a tic without that bit, the guard goes on to
        // keep_alert_watch instead of keep_calm_watch.
        actor.record.aimask |= kAiGuardSeesPlayer;
    } else if (!actor.has(kGuardAlerted) && sees_drawn_gun(actor, *quarry)) {
        challenge(actor, *quarry);
    } else {
        actor.body.picnum = static_cast<int16_t>(actor.record.basepic);
        if (actor.has(kGuardAlerted)) {
            keep_alert_watch(actor, *quarry);
        } else {
            keep_calm_watch(actor, *quarry);
        }
    }
}

void run_flee(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    // Flee never became the base, so this resumes the earlier gait, both when no player is near
    // enough and when the nearest has no gun drawn.
    if (!quarry || drawweap[quarry->player] == 0) return newstatus(actor.index, actor.record.basestat);

    const Start start = start_of(actor);
    const Point2 run{cosine(actor.body.ang) * kFleeSpeed, sine(actor.body.ang) * kFleeSpeed};
    if (const int32_t hit = walk(actor, run)) {
        turn_from(actor.body, hit);
        react_when_cornered(actor, *quarry, run);
    }
    check_new_sector(actor, start);
}

void run_stroll(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;

    if (actor.has(kAiTriggered)) {
        // Fails for a bystander without an attack picture, who then runs.
        if (try_attack(actor, *quarry)) return;
        face_away(actor, *quarry);
        run_screaming(actor);
    } else if (sees_drawn_gun(actor, *quarry)) {
        shrink_from_gun(actor, *quarry);
    } else {
        amble(actor);
    }
}

void run_fly(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;

    if (actor.record.basepic != Tile::Turret &&
        flymovesprite(actor.index, doubled(step_of(actor.body)), kClipMovement) != 0)
        actor.body.ang = arbitraryangle();

    if (!in_line_of_sight(actor, *quarry)) return;
    if (actor.record.weapon != kWeaponBareHands) {
        try_attack(actor, *quarry);
    } else {
        dive_at(actor, *quarry);
    }
}

void run_rodent(const Actor& actor) {
    const std::optional<Quarry> quarry = notice_player(actor);
    if (!quarry) return;
    // A rodent only follows; it starts no attack here. It also does without check_new_sector, so
    // it does not operate the sectors it enters.
    steer_toward(actor, *quarry);
    turn_from(actor.body, walk(actor, step_of(actor.body)));
}

void run_standing(const Actor& actor) {
    move_on_if_loitering(actor);
    // Uses nearest_player rather than notice_player, so no limit of distance applies and the
    // record's target is left as it was.
    const std::optional<Quarry> quarry = nearest_player(actor);
    if (actor.has(kAiTriggered | kAiGuardTriggered) || (quarry && sees_drawn_gun(actor, *quarry))) actor.body.lotag = 0;
    if (runs_out(actor.body.lotag)) newstatus(actor.index, actor.record.basestat);
}

void run_pinball(const Actor& actor) {
    // step_of is evaluated at each call, so the second flight follows the angle that turn_from has
    // set.
    const auto fly = [&actor] { return flymovesprite(actor.index, step_of(actor.body), kClipMovement); };
    const Point3 start = actor.body.xyz();
    actor.record.target = 0;

    const int32_t hit = fly();
    if (hit == 0) return;
    put_back(actor.index, start);

    // hit_index is wanted only for a sprite, so the kind is tested first and a wall never gets as
    // far as playerhit.
    if (const std::optional<int> player = hit_kind(hit) == kHitSprite ? playerhit(hit_index(hit)) : std::nullopt) {
        actor.record.target = *player;
        newstatus(actor.index, Status::Attack);
    } else {
        turn_from(actor.body, hit);
        if (fly() == 0) return;
    }
    // Reached after a blocked second flight and also after an attack on a player, so both leave
    // the actor with a new direction.
    actor.body.ang = arbitraryangle();
}
