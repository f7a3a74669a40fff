// Things that live: every kind of actor, with its strength, its weapon and its habits.
#pragma once

#include "tools/sampledata/art/cast.h"
#include "tools/sampledata/levels/level.h"

namespace sampledata {

// A trigger that has fired is left with the channel 0, and would then wake every actor of that channel.
inline constexpr int16_t kNoCue = 999;

// Enemies wait until they see the player, or until he enters a SectorTag::ActorTrigger whose hitag is `cue`.
Fitting actor(Actor who, int16_t cue = kNoCue);

// An enemy who leaves the blue card behind.
Fitting card_bearer(Actor who);

// Nothing, until the cue calls up one actor out of thin air.
Fitting spawner(Actor who, int16_t cue);

}  // namespace sampledata
