// The writer of voxel files.
#pragma once

#include <functional>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace sampledata {

// A model of `size` voxels with its pivot in the middle, followed by the sample palette. Each of its `levels` is half
// as fine as the one before. index_at gives a voxel's colour, or the clear index for empty space.
Bytes voxel_file(Point3 size, int levels, const std::function<uint8_t(Point3)>& index_at);

}  // namespace sampledata
