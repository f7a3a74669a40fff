// Waking the actors that wait for the player.
#include "game/actors/triggers.h"

#include "common/map_tags.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/measures.h"
#include "game/actors/spawn.h"
#include "game/actors/voices.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/player/korgun.h"
#include "game/ui/kormessage.h"

namespace {

// Each of these four returns whether the sprite counts as having answered the trigger.

bool wake_dormant(int index) {
    // Counts as an answer even where triggersprite returns early, as it does for an untriggerable
    // sprite, so the trigger is spent all the same.
    triggersprite(index);
    return true;
}

bool alert_ambusher(int index) {
    const Actor actor = actor_at(index, 300);
    actor.record.aimask |= kAiTriggered;
    ambushyell(actor);
    return true;
}

bool alert_guard(int index) {
    xtrecord* record = extension_of(sprite[index]);
    if (!record) return false;
    // The bit has to go first, because givewarning returns at once while it is set. A guard who
    // has already warned can so warn again, though only within givewarning's range.
    record->aimask &= ~kAiWarningGiven;
    givewarning({index, sprite[index], *record});
    record->aimask |= kAiGuardTriggered;
    return true;
}

// A standing actor answers only if its base status is that of a guard. One with another base
// status is left as it is and doesn't spend the trigger.
bool alert_standing_guard(int index) {
    const xtrecord* record = extension_of(sprite[index]);
    return record && record->basestat == Status::Guard && alert_guard(index);
}

// Rows are tried in order, and each looks up its status list when its turn comes. A sprite that
// one row moves into the status of a later row can therefore be answered twice by one trigger.
constexpr struct {
    int16_t status;
    bool (*answer)(int index);
} kListeners[] = {
    {Status::Inanimate, wake_dormant},
    {Status::Ambush, alert_ambusher},
    {Status::Guard, alert_guard},
    {Status::Standing, alert_standing_guard},
};

void fire_trigger(sectorrec& trigger) {
    bool answered = false;
    for (const auto& listener : kListeners) {
        for (const int index : sprites_with_status(listener.status))
            if (sprite[index].hitag == trigger.hitag && listener.answer(index)) answered = true;
    }
    // A spent trigger goes on to match the actors that have no hitag, and levels may rely on it.
    if (answered) trigger.hitag = 0;
}

// The copy gets no hit points, class or weapon, and feels no pain.
void copy_looks(const xtrecord& from, xtrecord& to) {
    to.basestat = from.basestat;
    for (const auto picture : {&xtrecord::basepic, &xtrecord::standpic, &xtrecord::walkpic, &xtrecord::runpic,
                               &xtrecord::attackpic, &xtrecord::deathpic, &xtrecord::morphpic, &xtrecord::specialpic})
        to.*picture = from.*picture;
}

// The model is the spawner's own record, passed on by triggersprite, so it has to be read before
// clearXTpics is called on that sprite. Both early returns leave the tags alone, and the spawner
// remains a spawner.
void spawn_copy(int index, const xtrecord& model) {
    spriterec& spawner = sprite[index];
    const SpriteKind kind{.status = model.basestat,
                          .picnum = static_cast<int16_t>(model.basepic),
                          .cstat = kSpriteBlocking | kSpriteHitscan,
                          .shade = spawner.shade};
    spriterec* copy = spawn(kind, spawner.sectnum, at_height(spawner.xy() + along(spawner.ang, 6), spawner.z));
    if (!copy) return;
    // The copy needs a record of its own, since copy_looks writes through its `extra` below. If
    // none can be had, the bare sprite is removed again.
    if (mapXT(index_of(*copy)) < 0) return rqdeletesprite(index_of(*copy));

    copy->xrepeat = spawner.xrepeat;
    copy->yrepeat = spawner.yrepeat;
    copy->ang = spawner.ang;
    copy->xvel = spawner.xvel;
    copy->yvel = spawner.yvel;
    copy->zvel = spawner.zvel;
    copy_looks(model, spriteXT[copy->extra]);

    // Without its tags the spawner no longer passes the Spawner test in triggersprite, which is
    // what limits it to one copy.
    spawner.lotag = spawner.hitag = 0;
    clearXTpics(index);
}

}  // namespace

void sectortriggersprites(int player) {
    if (is_network_game()) return;
    if (!validplayer(player)) crashgame("sectrtrgrsprts: bad plrnum");

    sectorrec& entered = sector[cursectnum[player]];
    if (entered.lotag == SectorTag::OffLimits && entered.hitag == 0) showmessage("AREA IS OFF-LIMITS");
    // An answered trigger is left with hitag 0, but its lotag stays, so entering the sector again
    // still gets here.
    if (entered.lotag == SectorTag::ActorTrigger) fire_trigger(entered);
}

void triggersprite(int index) {
    if (is_network_game()) return;
    refuse_player_sprite(index, 5);
    const xtrecord* record = extension_of(sprite[index]);
    // The base status and the pictures are both read from the record, so a sprite without one can
    // be neither woken nor copied.
    if (!record || sprite[index].lotag == SpriteTag::Untriggerable) return;

    if (sprite[index].lotag == SpriteTag::Spawner) {
        spawn_copy(index, *record);
    } else {
        newstatus(index, record->basestat);
    }
}
