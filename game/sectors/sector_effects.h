// What effect markers give a sector: changing light, panning textures, conveyors, damage and teleports.
#pragma once

#include <array>
#include <cstdint>

#include "common/map_tags.h"
#include "engine/world/records.h"

struct sectoreffectrecord {
    uint32_t bits = 0;                // the effects present, as effect_bit
    int32_t step = 0;                 // of a pulsing light's shade
    int32_t low = 0, high = 0;        // a light's two shades; for a sound switch, `low` is the hitag it switches
    int32_t timer = 0, interval = 0;  // clock units
    int32_t angle = 0;                // of panning and conveyors
    int32_t hitag = 0;                // of a light; anything but 0 stills all the sector's running effects
    int32_t teleport_sector = -1;
    int32_t sine = 0, cosine = 0;  // of the angle
    int16_t damage = 0;

    // Saved games hold the bits counted from the top.
    static constexpr uint32_t effect_bit(int tag) { return 0x80000000U >> (tag - EffectTag::First); }
    bool has(int tag) const { return (bits & effect_bit(tag)) != 0; }
};

extern std::array<sectoreffectrecord, kMaxSectors> sectoreffect;  // by sector
extern std::array<int32_t, kMaxSectors> sexref;                   // the sectors that have effects
extern int32_t secnt;                                             // how many do

void clear_sector_effects();

// Takes over and deletes an effect marker. The doors must have been prepared.
void prepare_effect_marker(int index);

// One tic of every sector's effects.
void run_sector_effects();
