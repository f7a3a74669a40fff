// Voxel slots: small solid models that are drawn in place of a tile.
//
// A slot holds up to five mip levels, the finest first, which stay in the memory cache for good. A level is:
//     int32 x, y and z size, then the x, y and z pivot in 1/256 voxel
//     int32 column offsets [x size + 1], counted from byte 24
//     int16 cell offsets [x size][y size + 1], counted from the column's start
//     slabs, each a byte of top z, a byte of length, a byte of visible faces and `length` colours
// Every offset and slab of a loaded level has been checked to lie within it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/art/tiles.h"
#include "engine/base/bytes.h"

inline constexpr int kMaxVoxels = 4096;
inline constexpr int kVoxelLevels = 5;
inline constexpr int kVoxelHeaderSize = 24;
inline constexpr int kSlabHeaderSize = 3;

// Bits of a slab's visible faces; ".kv6" voxels use the same.
inline constexpr uint8_t kFaceLowX = 1, kFaceHighX = 2, kFaceLowY = 4, kFaceHighY = 8, kFaceTop = 16, kFaceBottom = 32;

extern std::array<std::array<uint8_t*, kVoxelLevels>, kMaxVoxels> voxoff;  // the levels; null when not loaded
extern std::array<int32_t, kMaxVoxels> voxscale;                           // 16.16
extern std::array<int32_t, kMaxTiles> tiletovox;                           // the slot that stands for a tile, or -1

// Console settings.
extern bool usevoxels;  // a sprite whose tile has a voxel is drawn as that voxel
extern bool novoxmips;  // the classic renderer draws the finest level at every distance

// Empties every slot, at its natural scale, and gives no tile a voxel.
void init_voxels();

// Loads a voxel file into a slot, for both renderers. 0, or -1 with the slot unchanged.
int qloadkvx(int slot, const std::string& filename);

// The same for a file already in memory, and for the classic renderer only.
bool load_voxel_image(int slot, ByteSpan image);
