// The timed phases that an actor passes through: attacking, crouching, pain and death.
#include "game/actors/phases.h"

#include "common/map_tags.h"
#include "game/actors/attack.h"
#include "game/actors/explosions.h"
#include "game/actors/movement.h"
#include "game/app/korclock.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/ui/kormessage.h"

namespace {

constexpr int kLastSquatFrame = 2;
constexpr int32_t kBodyFallPerTic = 1024;

int crouch_progress(const Actor& actor) {
    // With kSquatTime at 47, a timer of 47 to 32 gives frame 0, 31 to 16 frame 1, and 15 to 0
    // frame 2. A short squat starts at 31 and so skips frame 0.
    return (kSquatTime - actor.body.lotag) >> kFrameShift;
}

void show(const Actor& actor, int picture) {
    actor.body.picnum = static_cast<int16_t>(picture);
}

void stand_and_enter(const Actor& actor, int status) {
    // Cleared before newstatus, as clearing afterwards would wipe out anything that the new status
    // sets in these timers.
    actor.body.lotag = actor.body.hitag = 0;
    show(actor, actor.record.basepic);
    newstatus(actor.index, status);
}

// `lotag` times the way down, then `hitag` the stay there.
void go_down(const Actor& actor, int next_status) {
    spriterec& body = actor.body;
    // During the stay this goes on falling below 0, which is what keeps control in the second
    // branch. It is set back to 0 before the next status begins.
    body.lotag -= kTicksPerTic;
    if (body.lotag >= 0) {
        show(actor, actor.record.squatpic + crouch_progress(actor));
    } else if (runs_out(body.hitag)) {
        body.lotag = 0;
        newstatus(actor.index, next_status);
    }
}

void get_up(const Actor& actor, int next_status) {
    if (runs_out(actor.body.lotag)) {
        stand_and_enter(actor, next_status);
    } else {
        // Plays the frames backwards: a timer of 47 shows the lowest frame, 31 the middle one and
        // 15 the first.
        show(actor, actor.record.squatpic + kLastSquatFrame - crouch_progress(actor));
    }
}

void finish_dying(const Actor& actor) {
    actor.body.lotag = 0;
    tweakdeathdist(actor.index);
    actor.body.cstat &= ~kSpriteBlocking;
    // A hologram is removed without being reported to missionaccomplished; a real actor is
    // reported and its body stays.
    if (isahologram(actor.index)) {
        showmessage(kHologramRevealed);
        rqdeletesprite(actor.index);
    } else {
        missionaccomplished(actor.index);
        newstatus(actor.index, Status::Floating);  // or lying still, where there is no water
    }
}

}  // namespace

bool runs_out(int16_t& timer) {
    timer -= kTicksPerTic;
    // A timer that lands exactly on 0 has not run out yet; it does so on the following call.
    if (timer >= 0) return false;
    timer = 0;
    return true;
}

void move_on_if_loitering(const Actor& actor) {
    if (sector[actor.body.sectnum].lotag == SectorTag::NoLoitering) stand_and_enter(actor, actor.record.basestat);
}

void run_about_to_attack(const Actor& actor) {
    if (runs_out(actor.body.lotag)) newstatus(actor.index, Status::Attack);
}

void run_attack(const Actor& actor) {
    // The two timers are equal until runs_out first lowers lotag. hitag is left alone here, so one
    // attack fires once.
    const bool first_tic = actor.body.lotag == actor.body.hitag;
    if (first_tic) enemyshootgun(actor.index);
    // The sprite may be gone after the shot, and a freed slot must not be given a new status.
    if (!actor.body.in_use() || !runs_out(actor.body.lotag)) return;

    const bool squats = actor.has(kAiSquatsAfterAttack);
    // Read first and then cleared, so the flag buys one squat and has to be set again for another.
    actor.record.aimask &= ~kAiSquatsAfterAttack;
    newstatus(actor.index, squats ? Status::ShortSquat : actor.record.basestat);
}

void run_squat(const Actor& actor) {
    move_on_if_loitering(actor);
    go_down(actor, Status::StandUp);
}

void run_stand_up(const Actor& actor) {
    get_up(actor, actor.record.basestat);
}

void run_cower(const Actor& actor) {
    move_on_if_loitering(actor);
    // A triggered actor does not wait for its crouch to finish, and starts to rise at once.
    if (actor.has(kAiTriggered)) {
        newstatus(actor.index, Status::RiseToFlee);
    } else {
        go_down(actor, Status::RiseToFlee);
    }
}

void run_rise_to_flee(const Actor& actor) {
    get_up(actor, Status::Flee);
}

void run_pain(const Actor& actor) {
    if (runs_out(actor.body.lotag)) newstatus(actor.index, actor.record.basestat);
}

void run_dying(const Actor& actor) {
    // An android leaves by explosion on its first dying tic, so it shows no death frames and does
    // not reach finish_dying.
    if (isanandroid(actor.index)) {
        androidexplosion(actor.index);
        rqdeletesprite(actor.index);
        showmessage(kAndroidRevealed);
        return;
    }

    spriterec& body = actor.body;
    const sectorrec& ground = sector[body.sectnum];
    // z grows downwards, so the smaller value stops the fall at the floor. A body in water keeps
    // its height.
    if (ground.lotag != SectorTag::Water) body.z = std::min(body.z + kBodyFallPerTic, ground.floorz);

    // Twice the usual rate, so a death frame passes in half the tics of a crouch frame.
    body.lotag -= 2 * kTicksPerTic;
    if (body.lotag >= 0) {
        // hitag keeps the full length of the death while lotag runs down. With 64 and 40, 24 units
        // have passed and the second frame is shown.
        show(actor, actor.record.deathpic + ((body.hitag - body.lotag) >> kFrameShift));
    } else {
        finish_dying(actor);
    }
}
