// The mixer's reverb: each new buffer starts as a quieter copy of what was mixed a moment earlier.
#pragma once

#include <cstdint>
#include <span>

void MV_SetReverb(int level);        // the echo's level, 0 (off) to 255
void MV_SetFastReverb(int shift);    // an echo halved `shift` times, 0 (off) to 16
void MV_SetReverbDelay(int frames);  // from one buffer up to the whole ring
int MV_GetReverbDelay();             // in frames; 0 while the mixer is stopped
int MV_GetMaxReverbDelay();          // likewise

// Overwrites `page`, one buffer of `ring`, with the echo. Returns false, leaving it alone, when reverb is off.
bool write_echo(std::span<const uint8_t> ring, std::span<uint8_t> page);
