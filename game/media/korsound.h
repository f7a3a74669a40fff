// Sound effects: the samples of the "sounds" bank, played in 16 slots.
#pragma once

#include <cstdint>

#include "engine/base/maths.h"
#include "game/app/koroptions.h"
#include "game/level/sounds.h"

// Flags of playsound.
inline constexpr uint16_t kSoundUnpositioned = 0x01;  // heard at full volume wherever the player is
inline constexpr uint16_t kSoundPositioned = 0x02;    // the default, spelled out
inline constexpr uint16_t kSoundFixedPan = 0x04;      // placed once; does not move as the player does
inline constexpr uint16_t kSoundUnique = 0x08;        // not started while the same sample plays
inline constexpr uint16_t kSoundAmbient = 0x20;       // acts as kSoundUnique
inline constexpr uint16_t kSoundSingular = 0x40;      // acts as kSoundUnique
inline constexpr uint16_t kSoundVehicle = 0x80;       // moved by updatevehiclesnds; its end is reported to the vehicles
inline constexpr uint16_t kSoundToggle = 0x100;       // stops the same sample if it plays, instead of starting

inline constexpr int kLoopForever = -1;

// Starts sound and music. A service that fails to start is logged and stays silent; a missing bank is fatal.
void initsb(SoundFormat format);
void uninitsb();

// Plays a sample at a point of the map, `loops` times over (0: once). Returns the slot, or -1 when nothing started.
int playsound(int sample, int32_t x, int32_t y, int loops, uint16_t flags);

// Plays a sample once, at a point of the map.
inline void play_at(int sample, Point2 place, uint16_t flags) {
    playsound(sample, place.x, place.y, 0, flags);
}

// Plays a sample once, from nowhere in particular.
inline void play_unpositioned(int sample) {
    playsound(sample, 0, 0, 0, kSoundUnpositioned);
}

// These three ignore a slot that is out of range or free.
void stopsound(int slot);
void stoploop(int slot);  // lets the sound play to its end
void updatevehiclesnds(int slot, int32_t x, int32_t y);

// Whether the slot plays this sample. A slot number that has been kept for a while may hold another by now.
bool slot_plays(int slot, int sample);

// Stops a kept slot if it still plays the sample, and forgets it.
inline void stop_kept_sound(int32_t& slot, int sample) {
    if (slot_plays(slot, sample)) stopsound(slot);
    slot = -1;
}

void stopallsounds();

// Pans the positioned sounds for where the player now is. Once per frame.
void updatesounds(int player);

// `level` is 0..16.
void soundmastervolume(int level);
