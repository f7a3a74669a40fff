// What the overhead map shows. Every map load clears it.
#pragma once

#include <cstdint>

#include "engine/base/bit_array.h"
#include "engine/world/records.h"

extern BitArray<kMaxSectors> show2dsector;
extern BitArray<kMaxWalls> show2dwall;
extern BitArray<kMaxSprites> show2dsprite;
extern uint8_t automapping;  // while 1, the renderers add whatever they draw

// What the editor's overhead view has singled out.
extern int16_t pointhighlight;  // the wall whose vertex, or 16384 + the sprite, under the cursor; -1 for none
extern int16_t linehighlight;   // the wall nearest to the cursor; -1 for none
extern int16_t highlightcnt;    // how many vertices and sprites are selected

// Unmarks every sector, wall and sprite.
void clear_automap();
