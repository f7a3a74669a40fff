// A voxel object as its file describes it: a grid of cells, with z pointing down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/polygon/models/model_head.h"

using VoxelCell = std::array<int32_t, kAxes>;

// From the high byte down: the palette index (0 in a file without a palette), red, green and blue.
using VoxelColour = uint32_t;
inline constexpr int kVoxelIndexShift = 24;

struct VoxelGrid {
    VoxelCell size = {};
    std::array<float, kAxes> pivot = {};  // in cells
    bool indexed = false;                 // its colours are palette indexes
    std::vector<bool> solid;              // by index_of

    // By index_of. Files leave out the colours of cells that they take to be hidden.
    std::unordered_map<uint32_t, VoxelColour> colours;

    uint32_t index_of(const VoxelCell& cell) const {
        return (cell[kAxisX] * size[kAxisY] + cell[kAxisY]) * size[kAxisZ] + cell[kAxisZ];
    }

    // False outside the grid.
    bool is_solid(const VoxelCell& cell) const {
        for (int axis = 0; axis < kAxes; ++axis) {
            if (cell[axis] < 0 || cell[axis] >= size[axis]) return false;
        }
        return solid[index_of(cell)];
    }
};

// Gives none for a damaged file.
using VoxelReader = std::optional<VoxelGrid> (*)(ByteSpan file);

// The reader for a name that ends in ".vox", ".kvx" or ".kv6", in either case; null for any other.
VoxelReader voxel_reader_for(std::string_view filename);
