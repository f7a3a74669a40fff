/*
 * Works through the data byte by byte with a table of 256 remainders. The running value stays with
 * the caller, so several checksums can be under way at once; they share only the table, which is
 * built on first need.
 */
#include "engine/base/crc32.h"

#include <array>
#include <span>

namespace {

constexpr uint32_t kPolynomial = 0xedb88320;

std::array<uint32_t, 256> crc32table;

}  // namespace

void initcrc32table() {
    for (uint32_t byte = 0; byte < crc32table.size(); ++byte) {
        uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ (remainder & 1 ? kPolynomial : 0);
        crc32table[byte] = remainder;
    }
}

uint32_t crc32once(const void* data, size_t length) {
    uint32_t state = 0;
    crc32init(&state);
    crc32block(&state, data, length);
    return crc32finish(&state);
}

void crc32init(uint32_t* state) {
    if (state) *state = 0xffffffff;
}

uint32_t crc32block(uint32_t* state, const void* data, size_t length) {
    // A finished table ends in a non-zero entry, so a zero there means it has not been built.
    if (crc32table.back() == 0) initcrc32table();
    uint32_t crc = *state;
    for (const uint8_t byte : std::span(static_cast<const uint8_t*>(data), length)) {
        crc = crc32table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    }
    return *state = crc;
}

uint32_t crc32finish(uint32_t* state) {
    return *state = ~*state;
}
