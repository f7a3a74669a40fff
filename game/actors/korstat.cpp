// The status lists: which behaviour each runs, and in what order.
#include "game/actors/korstat.h"

#include <algorithm>
#include <span>

#include "engine/world/sprite_lists.h"
#include "game/actors/attack.h"
#include "game/actors/behaviours.h"
#include "game/actors/effects.h"
#include "game/actors/explosions.h"
#include "game/actors/objects.h"
#include "game/actors/phases.h"
#include "game/actors/viruses.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/player/projectiles.h"
#include "game/ui/kormenu.h"

namespace {

constexpr int32_t kStackedCheckInterval = 31;  // clock units
int32_t stackedcheck = 0;                      // lockclock when the stacked objects were last looked at

// Runs an actor's behaviour, after which what it heard and whether it was seen are old news.
template <void (*Behaviour)(const Actor&)>
void as_actor(int index) {
    const Actor actor = actor_at(index, sprite[index].statnum);
    Behaviour(actor);
    if (actor.body.in_use()) actor.record.aimask &= ~(kAiTriggered | kAiSeenThisFrame);
}

struct StatusList {
    int16_t status;
    void (*run)(int index);
};

constexpr StatusList kObjectLists[] = {
    {Status::Doomed, rqdeletesprite},         {Status::Falling, run_falling}, {Status::Puff, run_puff},
    {Status::Explosion, run_explosion},       {Status::Spray, run_spray},     {Status::Floating, run_floating},
    {Status::Pinball, as_actor<run_pinball>}, {Status::Fused, run_fused},     {Status::WallBlood, run_wall_blood},
    {Status::Dropped, run_dropped},           {Status::Debris, run_debris},   {Status::Tossed, run_tossed},
};

// These wait while a menu is open.
constexpr StatusList kActorLists[] = {
    {Status::Ambush, as_actor<run_ambush>},
    {Status::Stalk, as_actor<run_stalk>},
    {Status::Chase, as_actor<run_chase>},
    {Status::Guard, as_actor<run_guard>},
    {Status::Flee, as_actor<run_flee>},
    {Status::Stroll, as_actor<run_stroll>},
    {Status::Fly, as_actor<run_fly>},
    {Status::Rodent, as_actor<run_rodent>},
    {Status::Standing, as_actor<run_standing>},
    {Status::Attack, as_actor<run_attack>},
    {Status::AboutToAttack, as_actor<run_about_to_attack>},
    {Status::Squat, as_actor<run_squat>},
    {Status::StandUp, as_actor<run_stand_up>},
    {Status::Cower, as_actor<run_cower>},
    {Status::RiseToFlee, as_actor<run_rise_to_flee>},
    {Status::Pain, as_actor<run_pain>},
    {Status::Dying, as_actor<run_dying>},
};
constexpr StatusList kVirusLists[] = {
    {Status::PlayerVirus, run_player_virus},
    {Status::ActorVirus, run_actor_virus},
};

constexpr StatusList kLastLists[] = {
    {Status::MirrorImageWest, run_west_mirror_image},
    {Status::MirrorImageEast, run_east_mirror_image},
    {Status::EnemyShot, run_enemy_shot},
};

void run_lists(std::span<const StatusList> lists) {
    for (const StatusList& list : lists) run_status_list(list.status, list.run);
}

}  // namespace

void reset_status_lists() {
    clear_sector_flash();
    stackedcheck = 0;
}

bool is_actor_status(int status) {
    return status == Status::Pinball || std::ranges::count(kActorLists, status, &StatusList::status) > 0;
}

void run_status_list(int status, void (*run)(int index)) {
    // A sprite may leave the list in its own update, so its successor is taken first.
    for (int index = headspritestat[status]; index >= 0;) {
        const int next = nextspritestat[index];
        if (sprite[index].statnum == status) run(index);
        verifystatus(next, status);
        index = next;
    }
}

void statuslistcode() {
    dosectorflash();
    if (lockclock - stackedcheck >= kStackedCheckInterval) {
        stackedcheck = lockclock;
        run_status_list(Status::Stacked, run_stacked);
    }
    run_lists(kObjectLists);
    if (activemenu == kMenuNone || is_network_game()) {
        run_lists(kActorLists);
        run_lists(kVirusLists);
    }
    run_lists(kLastLists);
    apply_pending_damage();
    gunstatuslistcode();
}
