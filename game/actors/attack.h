// Enemies attacking, and the alarm that gunfire spreads.
#pragma once

#include <cstdint>

#include "game/actors/actor.h"

// Starts an attack on a living player who is within the actor's range.
void attackifclose(const Actor& actor, int player, int32_t distance);

// The blow or the shot at the start of an attack, aimed at the record's target. An android's blow is its end.
void enemyshootgun(int index);

// Hurts a player as that weapon does. `attacker` is a sprite.
void enemywoundplayer(int player, int attacker, int weapon);

// What an enemy's weapon does to another sprite.
int korgundamage(int weapon);

// One tic of an enemy's projectile.
void run_enemy_shot(int index);

// A gun has gone off: bystanders within earshot take fright. Guards mind only a player's.
void enemygunshot(int index);
void playergunshot(int player);
