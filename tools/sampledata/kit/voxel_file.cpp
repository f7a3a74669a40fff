// Encodes a solid as columns of slabs, as engine/art/voxels.h describes.
#include "tools/sampledata/kit/voxel_file.h"

#include <vector>

#include "tools/sampledata/kit/palette.h"

namespace sampledata {
namespace {

constexpr uint8_t kAllFacesVisible = 0x3F;

// One slab for each run of solid voxels.
void write_slabs(ByteWriter& slabs, const Bytes& upright) {
    // A column of clear, 5, 5, clear, 7 gives two slabs: top 1 with length 2, and top 4 with
    // length 1. Clear voxels are stepped over one at a time.
    for (auto top = upright.begin(); top != upright.end();) {
        const auto bottom = std::find(top, upright.end(), kClearIndex);
        if (bottom != top) {
            slabs(static_cast<uint8_t>(top - upright.begin()), static_cast<uint8_t>(bottom - top), kAllFacesVisible);
            slabs.append({top, bottom});
        }
        top = bottom == top ? top + 1 : bottom;
    }
}

Bytes level_bytes(Point3 full_size, int step, const std::function<uint8_t(Point3)>& index_at) {
    // Rounds up, so that an extent of 5 at step 2 keeps 3 voxels, sampled at 0, 2 and 4, all
    // inside the model.
    const auto coarse = [=](int extent) { return (extent + step - 1) / step; };
    const Point3 size = {coarse(full_size.x), coarse(full_size.y), coarse(full_size.z)};
    // Column offsets count from the start of the tables, so they include the tables' size. For 2 x
    // 3 columns that is 12 + 16 = 28 bytes.
    const int tables_size = 4 * (size.x + 1) + 2 * size.x * (size.y + 1);

    std::vector<int32_t> columns;
    std::vector<int16_t> cells;
    ByteWriter slabs;
    for (int x = 0; x < size.x; ++x) {
        const size_t column_start = slabs.position();
        columns.push_back(tables_size + static_cast<int32_t>(column_start));
        cells.push_back(0);
        for (int y = 0; y < size.y; ++y) {
            Bytes upright(size.z);
            // Takes one voxel of each coarse cube, without averaging.
            for (int z = 0; z < size.z; ++z) upright[z] = index_at({x * step, y * step, z * step});
            write_slabs(slabs, upright);
            // Relative to the column's start, which keeps it small enough for 16 bits. Each entry
            // ends one upright and begins the next.
            cells.push_back(static_cast<int16_t>(slabs.position() - column_start));
        }
    }
    // One entry more than there are columns marks the end of the last.
    columns.push_back(tables_size + static_cast<int32_t>(slabs.position()));

    ByteWriter level;
    // The pivot is in 256ths of a voxel: 10 voxels give 1280, which is 5.
    level(size.x, size.y, size.z, size.x * 128, size.y * 128, size.z * 128, columns, cells, slabs.bytes());
    return level.release();
}

}  // namespace

Bytes voxel_file(Point3 size, int levels, const std::function<uint8_t(Point3)>& index_at) {
    ByteWriter file;
    for (int i = 0; i < levels; ++i) {
        const Bytes level = level_bytes(size, 1 << i, index_at);
        file(static_cast<int32_t>(level.size()), level);
    }
    file(sample_palette());
    return file.release();
}

}  // namespace sampledata
