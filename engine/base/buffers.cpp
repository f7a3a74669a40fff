// Buffer fills, copies and ramps.
#include "engine/base/buffers.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/bytes.h"

namespace {

// Treats untyped buffers as bytes and steps through them from the lowest destination address up.
// Word operations scale their count by kWord, and the fill and copy go through the unaligned
// helpers. Both ramp functions share one template.
constexpr ptrdiff_t kWord = sizeof(int32_t);

uint8_t* bytes_at(void* buffer) {
    return static_cast<uint8_t*>(buffer);
}
const uint8_t* bytes_at(const void* buffer) {
    return static_cast<const uint8_t*>(buffer);
}

template <class T>
void fill_ramp(T* destination, int count, int32_t value, int32_t step) {
    // The shift rounds down, also below zero: from 1.5 in steps of 0.5 it gives 1, 2, 2, 3, and
    // -0.5 gives -1.
    for (int i = 0; i < count; ++i, value += step) destination[i] = static_cast<T>(value >> 16);
}

}  // namespace

void clearbuf(void* destination, int count, int32_t value) {
    for (int i = 0; i < count; ++i) store_unaligned(bytes_at(destination) + i * kWord, value);
}

void copybuf(const void* source, void* destination, int count) {
    for (int i = 0; i < count; ++i)
        store_unaligned(bytes_at(destination) + i * kWord, load_unaligned<int32_t>(bytes_at(source) + i * kWord));
}

void swapbuf4(void* a, void* b, int count) {
    // Unlike the loops, swap_ranges would run away on a negative count, hence the test.
    if (count > 0) std::swap_ranges(bytes_at(a), bytes_at(a) + count * kWord, bytes_at(b));
}

void clearbufbyte(void* destination, int count, int32_t value) {
    // The pattern starts at the destination whatever its alignment: 0x04030201 over 5 bytes gives
    // 1, 2, 3, 4, 1.
    for (int i = 0; i < count; ++i) bytes_at(destination)[i] = static_cast<uint8_t>(value >> (8 * (i % kWord)));
}

void copybufbyte(const void* source, void* destination, int count) {
    // With the destination one byte above the source, each read sees the byte just written, so the
    // first byte spreads throughout.
    for (int i = 0; i < count; ++i) bytes_at(destination)[i] = bytes_at(source)[i];
}

void copybufreverse(const void* source, void* destination, int count) {
    for (int i = 0; i < count; ++i) bytes_at(destination)[i] = bytes_at(source)[-i];
}

void qinterpolatedown16(int32_t* destination, int count, int32_t value, int32_t step) {
    fill_ramp(destination, count, value, step);
}

void qinterpolatedown16short(int16_t* destination, int count, int32_t value, int32_t step) {
    fill_ramp(destination, count, value, step);
}
