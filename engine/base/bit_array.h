// One bit for each of N things, kept as plain bytes (bit i & 7 of byte i >> 3) so that it can be saved as it lies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

template <size_t N>
struct BitArray {
    std::array<uint8_t, (N + 7) / 8> bytes{};

    bool test(int index) const { return bytes[index >> 3] & mask(index); }
    void set(int index) { bytes[index >> 3] |= mask(index); }
    void reset(int index) { bytes[index >> 3] &= ~mask(index); }
    void set_all() { bytes.fill(0xFF); }
    void clear() { bytes.fill(0); }

private:
    static constexpr int mask(int index) { return 1 << (index & 7); }
};
