// The sprite statuses that both programs name: those that the editor offers for a sprite's status list in a map and
// for the `basestat` that an extension record wakes its actor into. The list a sprite is on decides what it does in
// each tic; the game gives many more statuses of its own while it runs.
//
// The numbers are stored in maps and saved games.
#pragma once

#include <cstdint>

namespace Status {

inline constexpr int16_t Inanimate = 0;   // scenery, and items at rest
inline constexpr int16_t Inactive = 100;  // a dormant actor, a body on land, a scorch mark

// What an actor does when left alone.
inline constexpr int16_t Standing = 201;
inline constexpr int16_t Ambush = 202;
inline constexpr int16_t Guard = 203;
inline constexpr int16_t Stalk = 204;
inline constexpr int16_t Flee = 205;
inline constexpr int16_t Chase = 206;
inline constexpr int16_t Patrol = 207;  // no list runs it
inline constexpr int16_t Crawl = 208;   // no list runs it
inline constexpr int16_t Stroll = 209;
inline constexpr int16_t Pinball = 403;
inline constexpr int16_t Fly = 500;
inline constexpr int16_t Rodent = 502;

}  // namespace Status
