// Compressed streams of fixed-size records.
//
// The first record is stored as it is and each later one as its bytewise difference from the one before, so records
// that change slowly compress well. A stream is a run of chunks: a 16-bit length, then an LZW block of that length.
// The work buffers live in the memory cache, which must have been set up. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "engine/base/bytes.h"
#include "engine/resource/resource_file.h"

inline constexpr size_t kLzwRawLimit = 16384;    // the most bytes that one block expands to
inline constexpr size_t kLzwBlockLimit = 17408;  // the longest block

// Read `count` items and return that number; items larger than kLzwRawLimit are taken, and counted, as single bytes.
// A short or damaged stream gives -1, except that kdfread gives 0 when the first chunk is at fault.
int kdfread(void* buffer, size_t item_size, size_t count, kfilehandle handle);
int dfread(void* buffer, size_t item_size, size_t count, FILE* stream);

// Write items, counted in the same way; 0 when a write fails.
int kdfwrite(const void* buffer, size_t item_size, size_t count, int descriptor);
int dfwrite(const void* buffer, size_t item_size, size_t count, FILE* stream);

// Locks the work buffers and places those that were evicted. The two block coders need it to have been called.
void lzwallocate();

// Codes at most kLzwRawLimit bytes as one block and returns its length.
int lzwcompress(ByteSpan source, std::span<uint8_t, kLzwBlockLimit> block);

// Expands one block and returns the number of bytes, or -1 when it is damaged.
int lzwuncompress(ByteSpan block, std::span<uint8_t, kLzwRawLimit> destination);
