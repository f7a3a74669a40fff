// Sending a player to another sector in an instant: by a warp sector, or by a teleport effect.
#pragma once

// Puts a sprite at eye height over the middle of a sector. False, with nothing changed, when that is outside the map.
bool korwarp(int index, int sectnum);

// The same for a player, who keeps the angle of his sprite.
void teleport_player(int player, int sectnum);

// Where a warp sector leads: to the next one that has its hitag, or back to itself.
int warp(int sectnum);
