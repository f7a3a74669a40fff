// Sending a player to another sector in an instant: by a warp sector, or by a teleport effect.
#pragma once

// Puts a sprite at eye height over the middle of a sector. False, with nothing changed, when that is outside the map.
bool korwarp(int index, int sectnum);

// The same from a warp sector, which leads to the next one that has its hitag, or back to itself.
bool warpsprite(int index);

// Brings a player's eye to where his sprite has been sent.
void follow_warped_sprite(int player);
