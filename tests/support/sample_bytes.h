// Repeatable data for the compressors' tests, benchmarks and fuzz seeds.
#pragma once

#include <cstddef>
#include <span>

#include "engine/base/bytes.h"

// Incompressible bytes.
Bytes random_bytes(size_t size, unsigned seed = 1);

// Stretches of prose, binary records, flat runs and noise, as an archive of game data has them.
Bytes mixed_bytes(size_t size, unsigned seed = 1);

// A raw DEFLATE stream made by zlib, with its level (0..9) and strategy.
Bytes zlib_deflated(ByteSpan bytes, int level, int strategy = 0);

// zlib's reading of a raw DEFLATE stream, into `out` as far as it goes: returns how many bytes it wrote.
size_t zlib_inflate(ByteSpan packed, std::span<uint8_t> out);
