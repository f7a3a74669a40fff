// The storage of the world.
#include "engine/world/records.h"

// Holds the world in fixed arrays, all zero at start, which loads overwrite in place.
std::array<sectorrec, kMaxSectors> sector;
std::array<wallrec, kMaxWalls> wall;
std::array<spriterec, kMaxSprites> sprite;
int16_t numsectors, numwalls;

std::array<spriteextrec, kMaxSprites + kMaxScreenModels> spriteext;
int32_t guniqhudid;

int32_t editorgridextent = 131072;
