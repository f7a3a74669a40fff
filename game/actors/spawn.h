// Making the short-lived sprites of play: shots, effects and dropped items.
#pragma once

#include <cstdint>

#include "engine/world/records.h"
#include "game/level/korsprite.h"

// Added to `owner`, so that the number cannot be taken for a plain sprite or player number.
inline constexpr int16_t kOwnerSpawnedBy = 4096;
inline constexpr int16_t kOwnerShotBy = 16384;  // conveyors leave such sprites alone

inline constexpr int32_t kPuffDrop = 2048;    // from where a shot ends down to the foot of its puff
inline constexpr int16_t kSinkingSpeed = 30;  // the `zvel` that most effects start with
inline constexpr int kMaxSprayFrames = 8;     // a splash or a spurt of blood shows no more of its animation

// What all sprites of one kind start with.
struct SpriteKind {
    int16_t status = 0;
    int16_t picnum = 0;
    int16_t cstat = 0;
    int8_t shade = 0;
    uint8_t clipdist = kDefaultClipDistance;
    uint8_t repeat = 0;
    int16_t lotag = 0;  // for most kinds, the clock units that it lasts
};

// Returns the new sprite, or null when no slot is free or there is no such sector.
spriterec* spawn(const SpriteKind& kind, int sectnum, Point3 place);

// The same at height z over another sprite, facing its way, and owned by it.
spriterec* spawn_from(int source, const SpriteKind& kind, int32_t z);

// Gives a sprite the gentle speed, along its angle, of something let fall.
void set_drifting(spriterec& body);

inline int index_of(const spriterec& body) {
    return static_cast<int>(&body - sprite.data());
}
