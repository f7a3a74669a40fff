// Draws voxel models, from the levels that engine/art/voxels.h describes.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/maths.h"
#include "engine/classic/materials.h"

namespace classic {

// One mip level of a slot.
class VoxelLevel {
public:
    // None when the slot or the level is empty, or the model is too large to draw.
    static std::optional<VoxelLevel> of(int slot, int level);

    Point3 size;   // in voxels
    Point3 pivot;  // in 1/256 voxel

    // The slabs that stand on one cell of the ground plan, top first.
    ByteSpan slabs(int x, int y) const;

private:
    const uint8_t* tables_ = nullptr;
};

struct VoxelPlacement {
    Point3 position;
    int angle;
    int32_t xrepeat, yrepeat;
    int slot;
    Shading shading;
};

// Draws a model between `uwall` and `dwall`, which must be set over the whole window.
void drawvox(const VoxelPlacement& placement);

}  // namespace classic
