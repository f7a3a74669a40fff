// One tic of each thing that an actor does when left alone. Most of them rest while no player is near.
#pragma once

#include "game/actors/actor.h"

void run_ambush(const Actor& actor);    // waits until it sees the player or is triggered
void run_stalk(const Actor& actor);     // closes in, twice as fast while unseen
void run_chase(const Actor& actor);     // pursues and attacks; flees when badly hurt
void run_guard(const Actor& actor);     // keeps to its sector, and warns before it shoots
void run_flee(const Actor& actor);      // runs while the player's gun is drawn
void run_stroll(const Actor& actor);    // a bystander, frightened by guns
void run_fly(const Actor& actor);       // keeps midway between floor and ceiling
void run_rodent(const Actor& actor);    // scurries toward the player
void run_standing(const Actor& actor);  // pauses, then returns to its base status
void run_pinball(const Actor& actor);   // bounces about blindly, as do actors on fire
