// The table of actors, and their extension records.
#include "tools/sampledata/levels/population.h"

#include "common/map_statuses.h"
#include "common/map_tags.h"

namespace sampledata {
namespace {

struct Character {
    ActorClass actor_class;
    int8_t hitpoints;  // a pistol shot takes 6, and at 24 most people run
    uint8_t weapon;
    int16_t habit;  // its status when awake
    int16_t speed;  // a player walks at about 11
    uint16_t fxmask = 0;
};

constexpr Character kCivilian = {ActorClass::Civilian, 12, kWeaponBareHands, Status::Stroll, 2};
constexpr Character kLord = {ActorClass::KorLord, 120, kWeaponPulsar, Status::Chase, 5};

// An actor without a case of his own gets kLord, so a new one needs a line here to be anything
// else.
Character character_of(Actor who) {
    using enum ActorClass;
    switch (who) {
        case Actor::Man:
        case Actor::Woman:
        case Actor::Clerk:
        case Actor::Worker: return kCivilian;
        case Actor::Guard: return {KorGoon, 18, kWeaponKralov, Status::Guard, 2};
        case Actor::Thug: return {KorGoon, 12, kWeaponKralov, Status::Chase, 4};
        case Actor::Huntress: return {KorGoon, 18, kWeaponShrike, Status::Stalk, 5};
        case Actor::Mercenary: return {KorBoss, 30, kWeaponShrike, Status::Chase, 4};
        case Actor::Burnout: return {KorBurnout, 12, kWeaponKralov, Status::Stalk, 4};
        case Actor::Heavy: return {KorBoss, 48, kWeaponPulsar, Status::Chase, 3};
        case Actor::MechCop: return {SecurityDroid, 42, kWeaponStunner, Status::Chase, 3};
        case Actor::Android: return {AssassinDroid, 18, kWeaponBareHands, Status::Stalk, 9, kFxAndroid};
        case Actor::Hologram: return {KorGoon, 6, kWeaponStunner, Status::Chase, 5, kFxHologram};
        case Actor::Rat: return {None, 1, kWeaponBareHands, Status::Rodent, 3};
        case Actor::Spider: return {SpiderDroid, 12, kWeaponStunner, Status::Stalk, 5};
        case Actor::Turret: return {SecurityDroid, 18, kWeaponPulsar, Status::Fly, 0};
        case Actor::Drone: return {SecurityDroid, 12, kWeaponPulsar, Status::Fly, 2};
        case Actor::Swarm: return {None, 6, kWeaponBareHands, Status::Fly, 3};
        case Actor::Sentinel: return {SecurityDroid, 12, kWeaponPulsar, Status::Fly, 2};
        case Actor::Warden: return {SecurityDroid, 12, kWeaponBareHands, Status::Fly, 3};
        default: return kLord;
    }
}

xtrecord record_of(Actor who) {
    const Character character = character_of(who);
    const ActorPictures pictures = actor_pictures(who);
    // The braces set every field that is not filled in below to 0.
    xtrecord record{};
    record.actor_class = character.actor_class;
    record.hitpoints = character.hitpoints;
    record.fxmask = character.fxmask;
    // add_actor() reads the habit back from here to choose the first status and picture.
    record.basestat = character.habit;
    record.weapon = character.weapon;
    record.basepic = record.walkpic = record.runpic = pictures.walk;
    record.standpic = pictures.stand;
    record.attackpic = pictures.attack;
    record.deathpic = pictures.death;
    record.painpic = pictures.pain;
    record.squatpic = pictures.squat;
    return record;
}

// Toward the way that the player will come. Whoever could see him arrive looks across that way instead, with the
// start just behind his shoulder, so that a newcomer has time to look round.
int16_t watchful_angle(const Level& level, const Cell& cell) {
    constexpr int kCellsWatched = 4, kPastTheShoulder = kQuarterTurn + 24;
    if (!level.in_view(cell.centre, level.start()))
        return angle_of(level.approach(cell.number(), kCellsWatched) - cell.centre);
    const Point2 to_start = level.start() - cell.centre;
    // A little more than a quarter turn away from the start leaves it just behind him. The
    // direction of the turn depends on whether the start lies to his east, and the mask brings a
    // sum below 0 or past a full turn back into range.
    return (angle_of(to_start) + (to_start.x > 0 ? -kPastTheShoulder : kPastTheShoulder)) & kAngleMask;
}

spriterec& add_actor(Level& level, const Cell& cell, Actor who, const xtrecord& record, int16_t cue) {
    const int16_t habit = record.basestat;
    // Strollers, guards and rodents are in their own status from the beginning, with the walking
    // picture. All others stand in ambush, while their habit is kept in the record's `basestat`.
    const bool goes_about = habit == Status::Stroll || habit == Status::Guard || habit == Status::Rodent;
    spriterec& body = level.add_sprite(cell.centre, goes_about ? record.walkpic : record.standpic, kPropRepeat);
    body.statnum = goes_about ? habit : Status::Ambush;
    // A rat can be shot, but does not stand in anyone's way.
    body.cstat = who == Actor::Rat ? kSpriteHitscan : kSpriteBlocking | kSpriteHitscan;
    if (who == Actor::Hologram) body.cstat |= kSpriteTranslucent;
    if (who == Actor::Rat) body.lotag = SpriteTag::Carriable;
    body.ang = watchful_angle(level, cell);
    // The speed is not part of what record_of() fills in, so it is looked up again by actor. A
    // caller that changes the record does not change the speed.
    body.xvel = body.yvel = character_of(who).speed;
    body.hitag = cue;
    level.add_extension(body, record);
    return body;
}

}  // namespace

Fitting actor(Actor who, int16_t cue) {
    // Captured by value, because the fitting outlives this call and runs when its cell is built.
    return [=](Level& level, const Cell& cell) { add_actor(level, cell, who, record_of(who), cue); };
}

Fitting card_bearer(Actor who) {
    return [=](Level& level, const Cell& cell) {
        xtrecord record = record_of(who);
        // Added to the flags that the actor already has, such as kFxAndroid, rather than put in
        // their place.
        record.fxmask |= kFxDropsBlueCard;
        add_actor(level, cell, who, record, kNoCue);
    };
}

Fitting spawner(Actor who, int16_t cue) {
    return [=](Level& level, const Cell& cell) {
        // Set up as a complete actor first, so that it carries the record, the angle and the
        // speed, and the cue in its hitag. The lines below then replace the status, the flags and
        // the lotag. The flags are assigned, not added, so the source no longer has the blocking
        // and hitscan bits.
        spriterec& source = add_actor(level, cell, who, record_of(who), cue);
        source.statnum = Status::Inanimate;
        source.cstat = kSpriteInvisible;
        source.lotag = SpriteTag::Spawner;
    };
}

}  // namespace sampledata
