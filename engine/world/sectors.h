// The geometry of sectors: which one holds a point, how high its planes are there, and the order of its walls.
#pragma once

#include <cstdint>

#include "engine/world/records.h"

enum class Plane { Ceiling, Floor };

struct Heights {
    int32_t ceiling, floor;
};

// 1 when the sector holds the point, 0 when not, and -1 when there is no such sector.
int inside(int32_t x, int32_t y, int sectnum);

// Finds a sector that holds the point, trying `sectnum` and its neighbours first; -1 when there is none.
void updatesector(int32_t x, int32_t y, int16_t& sectnum);

// The same, but z must also lie between the sector's ceiling and floor.
void updatesectorz(int32_t x, int32_t y, int32_t z, int16_t& sectnum);

// The heights of a sector's planes at a point, slopes included.
Heights getzsofslope(int sectnum, int32_t x, int32_t y);
int32_t getceilzofslope(int sectnum, int32_t x, int32_t y);
int32_t getflorzofslope(int sectnum, int32_t x, int32_t y);

// Tilt a plane about the sector's first wall so that it passes through the point, unless that lies on the wall's line.
void alignceilslope(int sectnum, int32_t x, int32_t y, int32_t z);
void alignflorslope(int sectnum, int32_t x, int32_t y, int32_t z);

enum class Toward { Up, Down };

// The neighbour whose unsloped ceiling or floor is the nearest strictly above or below z; -1 when there is none.
int nextsectorneighborz(int sectnum, int32_t z, Plane plane, Toward direction);

// The wall before this one in its loop; the wall itself when the loop does not close.
int lastwall(int wallnum);

// The sector that owns a wall, or -1.
int sectorofwall(int wallnum);

// Which of the sector's loops holds the wall, counting from 0; -1 for a wall of another sector.
int loopnumofsector(int sectnum, int wallnum);

// Renumbers a sector's walls so that this one comes first and becomes the hinge of its slopes. The wall's loop becomes
// the first loop even when it is an inner one.
void setfirstwall(int sectnum, int wallnum);

// Moves a wall's vertex, and with it every wall joined to that vertex through portals.
void dragpoint(int wallnum, int32_t x, int32_t y);
