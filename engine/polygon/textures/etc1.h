// A packer for ETC1, the block compression of OpenGL ES.
#pragma once

#include <array>
#include <cstdint>

#include "engine/image/image.h"

inline constexpr int kEtc1BlockSide = 4;

using Etc1Pixels = std::array<bgrapixel, 16>;  // row by row; alpha is ignored
using Etc1Block = std::array<uint8_t, 8>;

// `effort` is how many steps around each half's average colour are tried: 0 is fast, 2 thorough.
Etc1Block pack_etc1_block(const Etc1Pixels& pixels, int effort);
