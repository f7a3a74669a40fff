// Voxel files. Each level that is accepted is walked as the drawer walks it, trusting every offset.
#include "tools/sampledata/kit/voxel_file.h"

#include "engine/art/voxels.h"
#include "fuzz/support/fuzz_target.h"

namespace {

volatile uint8_t last_colour;  // so that the reads are not optimised away

void walk(const Bytes& level) {
    const auto xsize = load_unaligned<int32_t>(&level[0]), ysize = load_unaligned<int32_t>(&level[4]);
    const uint8_t* const columns = level.data() + kVoxelHeaderSize;
    const uint8_t* cell = columns + 4 * (xsize + ptrdiff_t{1});
    for (ptrdiff_t x = 0; x < xsize; ++x, cell += 2) {
        const uint8_t* const column = columns + load_unaligned<int32_t>(columns + 4 * x);
        for (int y = 0; y < ysize; ++y, cell += 2) {
            const uint8_t* const end = column + load_unaligned<int16_t>(cell + 2);
            for (const uint8_t* slab = column + load_unaligned<int16_t>(cell); slab != end;) {
                slab += kSlabHeaderSize + slab[1];
                last_colour = slab[-1];
            }
        }
    }
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    loadpics("tiles000.art", 16 << 20);
    const auto chequered = [](Point3 at) { return (at.x + at.z) % 3 == 0 ? kTransparentColour : at.y; };
    return {sampledata::voxel_file({2, 2, 2}, 1, chequered), sampledata::voxel_file({5, 3, 7}, 5, chequered)};
}

void fuzz_one(ByteSpan input) {
    if (!load_voxel_image(0, input)) return;

    // Within the cache an overrun would go unseen, so each level gets an allocation of its own.
    ByteReader file(input);
    for (const uint8_t* level : voxoff[0])
        if (level) walk(Bytes(level, level + file.take(file.read<uint32_t>()).size()));
}
