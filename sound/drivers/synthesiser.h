// The General MIDI synthesiser. This is the only part of the sound library that knows FluidSynth.
//
// It has no thread and no lock of its own. While it is not open, events are dropped and it renders silence.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sound/drivers/drivers.h"

namespace synthesiser {

// Opens it, without instruments, for stereo output at `rate` Hz. Failures are logged, here and below.
bool open(int rate);
void close();

bool load_bank(const std::string& path);
bool load_system_bank();  // the General MIDI bank that the system has installed

// Adds the next frames to the stereo samples in `mix`, saturating. Events take effect at the next 64-frame block.
void render_into(std::span<int16_t> mix);

// The functions that send it events and set its volume.
midi_outfuncs inputs();

}  // namespace synthesiser
