// Waking the actors that wait for the player.
#pragma once

// The player has entered a sector: an actor trigger wakes those of its hitag, an off-limits sector says so.
void sectortriggersprites(int player);

// Puts a dormant actor into its base status; a spawner makes its one copy instead.
void triggersprite(int index);
