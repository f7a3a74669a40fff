// Sprite statuses. The list a sprite is on decides what it does in each tic.
//
// Those that the editor names too are in common/map_statuses.h, included here so that this header names
// every status. The numbers are stored in maps and saved games.
#pragma once

#include <cstdint>

#include "common/map_statuses.h"

namespace Status {

inline constexpr int16_t Player = 8;
inline constexpr int16_t Doomed = 999;  // deleted in the next tic

// Phases that an actor passes through.
inline constexpr int16_t Attack = 300;
inline constexpr int16_t Dying = 301;
inline constexpr int16_t Pain = 302;
inline constexpr int16_t Dead = 303;   // only a map can give it; immune
inline constexpr int16_t Morph = 304;  // no list runs it
inline constexpr int16_t Squat = 305;
inline constexpr int16_t StandUp = 306;
inline constexpr int16_t ShortSquat = 309;    // a request to newstatus, which gives Squat
inline constexpr int16_t ShortStandUp = 310;  // a request to newstatus, which gives StandUp
inline constexpr int16_t Cower = 311;
inline constexpr int16_t RiseToFlee = 312;
inline constexpr int16_t AboutToAttack = 313;

// Objects.
inline constexpr int16_t MirrorImageWest = 320;
inline constexpr int16_t MirrorImageEast = 321;
inline constexpr int16_t Floating = 322;
inline constexpr int16_t Invulnerable = 400;  // only a map can give it; immune
inline constexpr int16_t Tossed = 402;
inline constexpr int16_t Dropped = 406;
inline constexpr int16_t Fused = 602;    // a grenade counting down
inline constexpr int16_t Stacked = 610;  // at rest on another object
inline constexpr int16_t Falling = 611;
inline constexpr int16_t SmallBarrel = 800;
inline constexpr int16_t LargeBarrel = 801;

// Effects.
inline constexpr int16_t Puff = 3;
inline constexpr int16_t Explosion = 5;
inline constexpr int16_t Debris = 7;
inline constexpr int16_t ActorVirus = 250;
inline constexpr int16_t PlayerVirus = 255;
inline constexpr int16_t Spray = 407;  // blood or water
inline constexpr int16_t WallBlood = 408;
inline constexpr int16_t BodyPart = 900;

// Projectiles.
inline constexpr int16_t EnemyShot = 401;
inline constexpr int16_t ForceShot = 710;
inline constexpr int16_t OrlowShot = 712;
inline constexpr int16_t TrackedShrikeShot = 714;
inline constexpr int16_t WildShrikeShot = 716;
inline constexpr int16_t BazookaShot = 718;
inline constexpr int16_t GloveShot = 720;

}  // namespace Status
