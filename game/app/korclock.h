// Game time. The engine's `totalclock` counts real ticks; the world advances only in tics of 3 ticks.
#pragma once

#include <cstdint>

inline constexpr int kTicksPerSecond = 120;
inline constexpr int kTicksPerTic = 3;
inline constexpr int kTicsPerSecond = kTicksPerSecond / kTicksPerTic;
inline constexpr int32_t kWholeTic = 65536;  // as a 16.16 fraction of a tic

extern int32_t lockclock;            // the game clock in ticks: 3 more with every tic that is run
extern int32_t ototalclock;          // `totalclock` at the last input sample
extern int32_t gotlastpacketclock;   // `totalclock` when the last tic was queued
extern int32_t masterslavetexttime;  // `lockclock` when a network game last changed its master
extern bool ready2send;              // tics are made only while this is set

// Time played, as the status display shows it.
extern int32_t hours, minutes, seconds;
extern int32_t fortieth;  // tics within the second

// Advances the time played and ages the message line. Once per queued tic.
void kortime();

// Sets `totalclock` to 0.
void resettiming();

// A span of ticks as a 16.16 fraction of a tic, at most one whole.
int32_t fraction_of_tic(int32_t ticks);
