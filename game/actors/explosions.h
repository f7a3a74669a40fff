// Explosions, splashes and scorch marks. Each appears at the sprite that it is given, and leaves that sprite alone.
#pragma once

// A small barrel: only noise and light.
void genexplosion1(int index);

// A large barrel or a grenade: also flashes the sector, and does the damage of checkblastarea.
void genexplosion2(int index);

void androidexplosion(int index);
void bombexplosion(int index);

// A force ball bursts into debris.
void forceexplosion(int index);

// Scorches the floor under a large barrel; nothing for any other sprite.
void blastmark(int index);

void splash(int index);

// Hurts the players near a sprite, walls or no walls, and kills whatever is near it in its own sector.
void checkblastarea(int index);

// Starts a sector's light flickering for four tics, unless another sector's does already.
void sectorflash(int sectnum);

// One tic of that flash.
void dosectorflash();

// Forgets the flash, without touching its sector: for a new level.
void clear_sector_flash();
