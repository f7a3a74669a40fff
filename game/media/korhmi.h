// Songs in the HMI MIDI-P layout, which is how the song bank stores them.
#pragma once

#include <optional>

#include "engine/base/bytes.h"

// The song as a Standard MIDI File, which is always the shorter of the two. None when the song is damaged.
std::optional<Bytes> convert_hmi_song(ByteSpan song);
