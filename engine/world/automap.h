// What the overhead map shows. Every map load clears it.
#pragma once

#include <cstdint>

#include "engine/base/bit_array.h"
#include "engine/world/records.h"

extern BitArray<kMaxSectors> show2dsector;
extern BitArray<kMaxWalls> show2dwall;
extern BitArray<kMaxSprites> show2dsprite;
extern uint8_t automapping;  // while 1, the renderers add whatever they draw

void clear_automap();
