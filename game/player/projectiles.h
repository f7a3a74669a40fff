// The flight of the players' projectiles. A projectile's `owner` is the player who fired it.
#pragma once

// One tic of every projectile and flying body part. It comes after the pending deaths, so its kills fall a tic later.
void gunstatuslistcode();
