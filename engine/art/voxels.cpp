// Voxel files: up to five levels, each an int32 byte count and that many bytes, and last a palette that only the
// polygon renderer reads.
#include "engine/art/voxels.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/art/art_hooks.h"
#include "engine/resource/cache.h"
#include "engine/resource/resource_file.h"

std::array<std::array<uint8_t*, kVoxelLevels>, kMaxVoxels> voxoff;
std::array<int32_t, kMaxVoxels> voxscale;
std::array<int32_t, kMaxTiles> tiletovox;
bool usevoxels = true;
bool novoxmips = false;

namespace {

constexpr size_t kPaletteSize = 768;
constexpr int32_t kNaturalScale = 65536;

std::array<std::array<uint8_t, kVoxelLevels>, kMaxVoxels> voxlock;  // the levels' cache locks

// Whether whole slabs fill the bytes from `begin` to `end`.
bool slabs_fit(ByteSpan level, int64_t begin, int64_t end) {
    if (begin < 0 || end > std::ssize(level)) return false;
    while (begin + kSlabHeaderSize <= end) begin += kSlabHeaderSize + level[begin + 1];
    return begin == end;
}

// The drawer follows a level's offsets without looking, so every one of them is tried here.
bool level_is_well_formed(ByteSpan level) {
    ByteReader columns(level);
    int32_t xsize = 0, ysize = 0, zsize = 0;
    columns(xsize, ysize, zsize);
    columns.seek(kVoxelHeaderSize);
    if (xsize < 1 || ysize < 1 || zsize < 0) return false;

    ByteReader cells = columns;
    cells.pad(sizeof(int32_t) * (xsize + size_t{1}));
    for (int x = 0; x < xsize && cells.ok(); ++x) {
        const int64_t column = kVoxelHeaderSize + int64_t{columns.read<int32_t>()};
        int16_t begin = cells.read<int16_t>();
        for (int y = 0; y < ysize && cells.ok(); ++y) {
            const auto end = cells.read<int16_t>();
            if (column < 0 || begin < 0 || !slabs_fit(level, column + begin, column + end)) return false;
            begin = end;
        }
    }
    return cells.ok();
}

// Empty for a damaged file.
std::vector<ByteSpan> split_into_levels(ByteSpan image) {
    std::vector<ByteSpan> levels;
    ByteReader reader(image);
    do {
        levels.push_back(reader.take(reader.read<uint32_t>()));
        if (!level_is_well_formed(levels.back())) return {};
    } while (reader.remaining() > kPaletteSize && levels.size() < kVoxelLevels);
    return levels;
}

}  // namespace

void init_voxels() {
    voxoff.fill({});
    voxscale.fill(kNaturalScale);
    tiletovox.fill(-1);
}

bool load_voxel_image(int slot, ByteSpan image) {
    if (slot < 0 || slot >= kMaxVoxels) return false;
    const std::vector<ByteSpan> levels = split_into_levels(image);
    if (levels.empty()) return false;

    for (const uint8_t* old_level : voxoff[slot])
        if (old_level) suckcache(old_level);
    voxlock[slot].fill(kLockHeld);
    for (size_t i = 0; i < levels.size(); ++i) {
        allocache(&voxoff[slot][i], levels[i].size(), &voxlock[slot][i]);
        std::ranges::copy(levels[i], voxoff[slot][i]);
    }
    return true;
}

int qloadkvx(int slot, const std::string& filename) {
    const std::optional<Bytes> image = read_resource(filename);
    if (!image || !load_voxel_image(slot, *image)) return -1;
    art_hooks.voxel_loaded(slot, filename);
    return 0;
}
