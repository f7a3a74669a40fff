// Fills, copies and linear ramps over raw buffers. A count of 0 or less does nothing. Copies run in ascending
// order, so a destination that overlaps the source from above repeats the source's start.
#pragma once

#include <cstdint>

// These three count 32-bit words, which need not be aligned.
void clearbuf(void* destination, int count, int32_t value);
void copybuf(const void* source, void* destination, int count);
void swapbuf4(void* a, void* b, int count);

// Repeats the four bytes of `value`, lowest first, over `count` bytes.
void clearbufbyte(void* destination, int count, int32_t value);
void copybufbyte(const void* source, void* destination, int count);

// destination[i] = source[-i]: the source is read backwards from the given address.
void copybufreverse(const void* source, void* destination, int count);

// destination[i] = the whole part of the 16.16 number value + i x step.
void qinterpolatedown16(int32_t* destination, int count, int32_t value, int32_t step);
void qinterpolatedown16short(int16_t* destination, int count, int32_t value, int32_t step);
