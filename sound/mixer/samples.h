// Single samples: fetching them from memory of any alignment, and scaling them through a volume row.
#pragma once

#include <cstdint>

#include "engine/base/bytes.h"
#include "sound/mixer/tables.h"

inline constexpr uint8_t kSilence8Bit = 0x80;

inline int load_sample16(const uint8_t* bytes) {
    return load_unaligned<int16_t>(bytes);
}

// Keeps the low 16 bits.
inline void store_sample16(uint8_t* bytes, int value) {
    store_unaligned(bytes, static_cast<int16_t>(value));
}

// Scales a 16-bit sample's high byte only.
inline int scale_high_byte(const VolumeRow& row, const uint8_t* sample) {
    return row[sample[1] ^ kSilence8Bit];
}

// Scales a 16-bit sample byte by byte. A row centres its byte on zero, which the low byte is not, and adding
// kSilence8Bit back makes up for that exactly at full volume. At lower volumes, even 0, it is left over as an inaudible
// offset.
inline int scale_sample16(const VolumeRow& row, const uint8_t* sample) {
    return scale_high_byte(row, sample) + (row[sample[0]] >> 8) + kSilence8Bit;
}
