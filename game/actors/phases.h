// One tic of each timed phase that an actor passes through between its behaviours.
#pragma once

#include <cstdint>

#include "game/actors/actor.h"

inline constexpr int kFrameShift = 4;           // a frame of a crouch or a death lasts 16 units of its timer
inline constexpr int16_t kSquatTime = 47;       // of all three frames
inline constexpr int16_t kShortSquatTime = 31;  // starts at the second

// Takes one tic off a timer. True once it has run out, which leaves it at 0.
bool runs_out(int16_t& timer);

// Sends an actor back to its base status when it is in a sector where none may linger.
void move_on_if_loitering(const Actor& actor);

void run_about_to_attack(const Actor& actor);
void run_attack(const Actor& actor);
void run_squat(const Actor& actor);
void run_stand_up(const Actor& actor);
void run_cower(const Actor& actor);
void run_rise_to_flee(const Actor& actor);
void run_pain(const Actor& actor);
void run_dying(const Actor& actor);
