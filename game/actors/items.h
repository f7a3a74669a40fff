// Items: taken by touch, carried and tossed, or dropped by the dead.
#pragma once

#include "engine/base/maths.h"

// Gives the player whatever he touches in this sector and has a use for.
void checktouchsprite(int player, int sectnum);

// Takes a sprite out of the world into `pickup`. False when the hands are full, and in a network game.
bool pickupsprite(int index);

// Throws the carried item, if there is one.
void toss(int player);

// Scatters the guns and ammunition of a player who died in a network game.
void playerdropitems(int player);

// Drops an item, each in another direction than the one before.
void dropit(Point3 place, int sectnum, int picnum);

// Drops the key card or the clip of an actor who is dying.
void deathdropitem(int index);
