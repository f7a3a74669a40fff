// The actors that are not people.
#pragma once

#include "tools/sampledata/art/cast.h"

namespace sampledata {

// For Actor::Rat and the actors after it.
ActorPictures creature_pictures(Actor actor);

}  // namespace sampledata
