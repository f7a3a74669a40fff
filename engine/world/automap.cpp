// The storage of the overhead map's marks.
#include "engine/world/automap.h"

BitArray<kMaxSectors> show2dsector;
BitArray<kMaxWalls> show2dwall;
BitArray<kMaxSprites> show2dsprite;
uint8_t automapping;
int16_t pointhighlight = -1, linehighlight = -1, highlightcnt;

void clear_automap() {
    show2dsector.clear();
    show2dwall.clear();
    show2dsprite.clear();
}
