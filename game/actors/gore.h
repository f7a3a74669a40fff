// Blood and body parts.
#pragma once

#include <cstdint>

#include "engine/world/sight.h"

// Bursts a person into flying parts; removing the body is up to the caller. False with gore off, and for anything
// that is not flesh.
bool korexplodebody(int index);

// Makes a spurt of blood at height z on an actor. False when the actor does not bleed.
bool spewblood(int index, int32_t z);

// Stains the wall that a shot met, if a wall stands close behind the victim as seen along `angle`.
void bloodonwall(const Hit& hit, int victim, int angle);
