// Blood and body parts.
#pragma once

#include <cstdint>

// Bursts a person into flying parts; removing the body is up to the caller. False with gore off, and for anything
// that is not flesh.
bool korexplodebody(int index);

// Makes a spurt of blood at height z on an actor. False when the actor does not bleed.
bool spewblood(int index, int32_t z);

// Stains the wall that a shot met at (x, y, z), if the wall stands close behind the victim as seen along `angle`.
void bloodonwall(int wallnum, int victim, int angle, int32_t x, int32_t y, int32_t z);

// One tic of a flying body part.
void run_body_part(int index);
