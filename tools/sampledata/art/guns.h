// The guns as sculptures, for the player's hands, the actors' and the floor. The grip is at the origin.
#pragma once

#include "tools/sampledata/art/sculpture.h"

namespace sampledata {

struct GunModel {
    Sculpture body;
    Vec muzzle;
    uint32_t flash;  // its colour
};

GunModel pistol();
GunModel shrike();

// A burst of flame that points ahead from the origin.
Sculpture muzzle_flash(float size, uint32_t colour, int variation);

}  // namespace sampledata
