// The DEBUG trace, and the game's random numbers, which it records.
//
// Two runs that are fed the same input write the same trace, so the first line that differs shows where they parted.
#pragma once

#include <cstdint>
#include <string_view>

// The game's only source of random numbers: 0..65535. `tag`, 8 characters, names the caller in the trace.
int32_t krand_intercept(const char* tag);

// Starts "DEBUG.000" in the current folder.
void open_trace();
void close_trace();

// Writes one line with the player's state. After 2001 lines the trace goes on in the next numbered file.
void debugout(int player);

// Writes the text as it stands. Does nothing when no trace is open.
void write_trace(std::string_view text);
