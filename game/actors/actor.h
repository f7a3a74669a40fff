// Actors: sprites with an extension record. Their changes of status, and the damage they take.
//
// An actor's sprite fields double as its state: `lotag` counts down a timed status, `hitag` is a second timer, and
// `xvel` and `yvel` are its speed along `ang`. Damage only marks pain or death as pending; the status follows at the
// end of the tic, so that several hits make one.
#pragma once

#include <cstdint>
#include <optional>

#include "common/sprite_extension.h"
#include "engine/world/records.h"

// Messages for the end of an actor that only looked like a person.
inline constexpr char kAndroidRevealed[] = "WAS AN ANDROID";
inline constexpr char kHologramRevealed[] = "WAS A HOLOGRAM";

struct Actor {
    int index;
    spriterec& body;
    xtrecord& record;

    // Whether any of these bits of `aimask` is set.
    bool has(uint16_t ai_bits) const { return (record.aimask & ai_bits) != 0; }
};

// The sprite as an actor. One without a record ends the game, with `place` in the message to tell the callers apart.
Actor actor_at(int index, int place);

// Moves an actor into a status, with its picture and timers. Ignored when the actor lacks that status's picture.
void newstatus(int index, int status);

// Hurts an actor, knocks over scenery that has a record, or sets off a barrel. True when this killed an actor.
bool damagesprite(int index, int damage);

// Turns the pending deaths and pains of all actors into statuses.
void apply_pending_damage();

// Sets a sprite bobbing and drifting on the water.
void start_floating(int index);

bool isanandroid(int index);
bool isahologram(int index);

// The player whose sprite this is, if any.
std::optional<int> playerhit(int index);

// An actor has walked into another sector, which it operates; a vehicle runs it over.
void enemynewsector(int index);
