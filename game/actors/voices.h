// What actors call out. Who says what is decided by the actor's pictures; most actors say nothing.
#pragma once

#include "engine/base/maths.h"
#include "game/actors/actor.h"

// An ambusher leaps out. Once per actor.
void ambushyell(const Actor& actor);

// A guard near the player tells him off. Once, until the guard relaxes.
void givewarning(const Actor& actor);

// A bystander cowers, or runs. Having done so, they are half as likely to again.
void hideplea(const Actor& actor);
void fleescream(const Actor& actor);

// A gunman gloats over a hit. No behaviour does so at present.
void rubitinsound(const Actor& actor);

// The cry, or the crash, that goes with a death animation.
void deathsounds(int deathpic, Point2 place);

// The cry of a bystander under a vehicle.
void run_over_cry(int index);
