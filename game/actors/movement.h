// Moving sprites with collision, and the headings they take when they bump into something.
//
// A move's x and y are in 1/16384 units. Each move returns a hit code, 0 when nothing was in the way; take it apart
// with hit_kind and hit_index. `cliptype` is kClipMovement for bodies and kClipShots for what is shot or thrown.
#pragma once

#include <cstdint>

#include "engine/world/clipping.h"
#include "engine/world/records.h"

// Walking and flying straight. An actor follows the floor, wades in water, and is stopped by too high a step; anything
// else moves by delta.z while that keeps it between ceiling and floor.
int32_t movesprite(int index, Point3 delta, uint32_t cliptype);

// Something thrown: as movesprite, but without the rules for actors.
int32_t yommovesprite(int index, Point3 delta, uint32_t cliptype);

// Keeps its height.
int32_t floatmovesprite(int index, Point2 delta, uint32_t cliptype);

// Keeps midway between ceiling and floor, unless it is a pinball.
int32_t flymovesprite(int index, Point2 delta, uint32_t cliptype);

// Finds what is over and under a sprite, and leaves that in globhiz, globhihit, globloz and globlohit. Of the moves,
// all but floatmovesprite do so too, when they need to.
void find_room_around(spriterec& body, uint32_t cliptype);

// One tic's move at the sprite's own speed along its angle, with `boost` added to that speed.
Point2 step_of(const spriterec& body, int boost = 0);

// Moves a sprite back to where it was, in whichever sector that is.
void put_back(int index, Point3 place);

// Stops a rise or a fall at height z, and sends the sprite back at half the speed.
void bounce_at(spriterec& body, int32_t z);

// The direction of a wall, and the direction that it faces.
int wallangle(int wallnum);
int wallnormal(int wallnum);

// The heading after bouncing off a wall, 0..2047.
int walldeflect(int wallnum, int angle);

// The heading after bumping into a sprite: back from something that stays put, else along with it.
int spritedeflect(int obstacle, int angle);

// A random heading, in sixteenths of a turn.
int arbitraryangle();

// Gives a sprite a new heading away from what it hit. Nothing for a hit code of 0.
void turn_from(spriterec& body, int32_t hit);

// Whether the sprite faces the player and nothing stands between them.
bool isvisible(int index, int player);

// Spreads a body that has finished dying, and gives it a last push.
void tweakdeathdist(int index);
