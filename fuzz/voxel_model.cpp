// The three voxel formats, read and meshed for OpenGL.
#include "engine/polygon/models/voxel_model.h"

#include "fuzz/support/fuzz_target.h"
#include "tests/support/model_files.h"
#include "tools/sampledata/kit/palette.h"
#include "tools/sampledata/kit/voxel_file.h"

namespace {

constexpr size_t kMostCellsMeshed = 1 << 12;  // meshing visits every cell six times, which would starve the readers

uint8_t chequered(Point3 at) {
    return (at.x + at.z) % 3 == 0 ? sampledata::kClearIndex : at.y;
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    const Point3 size = {3, 2, 5};
    const ByteSpan palette_bytes = sampledata::sample_palette();
    return {vox_file(size, chequered, palette_bytes), kv6_file(size, chequered, palette_bytes),
            sampledata::voxel_file(size, 1, chequered)};
}

void fuzz_one(ByteSpan input) {
    for (const char* name : {"a.vox", "a.kvx", "a.kv6"}) {
        const std::optional<VoxelGrid> grid = voxel_reader_for(name)(input);
        if (grid && grid->solid.size() <= kMostCellsMeshed) mesh_voxels(*grid);
    }
}
