// Reads the three voxel formats. All store the grid column by column, y changing faster than x.
#include <algorithm>

#include "engine/art/palette.h"
#include "engine/art/voxels.h"
#include "engine/base/text.h"
#include "engine/polygon/models/voxel_grid.h"

namespace {

constexpr int32_t kLongestSide = INT16_MAX;  // a quad's corners have 16 bits
constexpr int64_t kMostCells = 1 << 26;      // 512 x 512 x 256; a file of a few bytes can claim any size

// An empty grid of the size that comes next in the file.
std::optional<VoxelGrid> read_grid_size(ByteReader& reader) {
    VoxelGrid grid;
    reader(grid.size);
    int64_t cells = 1;
    for (const int32_t side : grid.size) {
        if (side <= 0 || side > kLongestSide) return std::nullopt;
        cells *= side;
    }
    if (cells > kMostCells) return std::nullopt;
    grid.solid.resize(cells);
    return grid;
}

// The two indexed formats end with their palette. The body is empty when the file is too short for one.
struct IndexedFile {
    explicit IndexedFile(ByteSpan file) {
        if (file.size() < colours.size()) return;
        body = file.first(file.size() - colours.size());
        ByteReader(file.subspan(body.size()))(colours);
    }

    VoxelColour colour_of(uint8_t index) const {
        VoxelColour colour = index;
        for (int part = 0; part < 3; ++part) colour = colour << 8 | static_cast<uint8_t>(colours[3 * index + part] * 4);
        return colour;
    }

    ByteSpan body;
    PaletteBytes colours = {};
};

// Fills one column of a grid from the top down.
class ColumnFiller {
public:
    ColumnFiller(VoxelGrid& grid, int x, int y) : grid_(grid), top_(grid.index_of({x, y, 0})) {}

    // Moves to a run of `length` cells, filling the gap above it unless its top is visible. False outside the grid.
    bool start_run(int z, int length, uint8_t faces) {
        if (z + length > grid_.size[kAxisZ]) return false;
        const auto column = grid_.solid.begin() + top_;
        if (!(faces & kFaceTop) && next_ < z) std::fill(column + next_, column + z, true);
        next_ = z;
        return true;
    }

    void add(VoxelColour colour) {
        grid_.solid[top_ + next_] = true;
        grid_.colours[top_ + next_++] = colour;
    }

private:
    VoxelGrid& grid_;
    uint32_t top_;
    int next_ = 0;  // the z below the last cell added
};

// ---- ".vox": the size, a palette index for every cell, and the palette

bool is_buried(const VoxelGrid& grid, const VoxelCell& cell) {
    for (int axis = 0; axis < kAxes; ++axis) {
        for (const int step : {-1, 1}) {
            VoxelCell neighbour = cell;
            neighbour[axis] += step;
            if (!grid.is_solid(neighbour)) return false;
        }
    }
    return true;
}

std::optional<VoxelGrid> read_vox(ByteSpan bytes) {
    const IndexedFile file(bytes);
    ByteReader reader(file.body);
    std::optional<VoxelGrid> grid = read_grid_size(reader);
    if (!grid) return std::nullopt;
    const ByteSpan cells = reader.take(grid->solid.size());
    if (!reader.ok()) return std::nullopt;

    grid->indexed = true;
    for (int axis = 0; axis < kAxes; ++axis) grid->pivot[axis] = static_cast<float>(grid->size[axis]) / 2;
    for (size_t i = 0; i < cells.size(); ++i) grid->solid[i] = cells[i] != kTransparentColour;

    const auto [width, depth, height] = grid->size;
    for (int i = 0; i < width * depth * height; ++i) {
        if (grid->solid[i] && !is_buried(*grid, {i / height / depth, i / height % depth, i % height}))
            grid->colours[i] = file.colour_of(cells[i]);
    }
    return grid;
}

// ---- ".kvx": see engine/art/voxels.h. Only the finest level is read.

constexpr float kPivotUnitsPerCell = 256;

bool read_slabs(ByteReader slabs, const IndexedFile& file, ColumnFiller column) {
    while (slabs.remaining() > 0) {
        uint8_t top = 0, length = 0, faces = 0;
        slabs(top, length, faces);
        if (!column.start_run(top, length, faces)) return false;
        for (const uint8_t index : slabs.take(length)) column.add(file.colour_of(index));
    }
    return slabs.ok();
}

std::optional<VoxelGrid> read_kvx(ByteSpan bytes) {
    const IndexedFile file(bytes);
    ByteReader reader(file.body);
    reader.pad(sizeof(int32_t));  // the level's length
    std::optional<VoxelGrid> grid = read_grid_size(reader);
    if (!grid) return std::nullopt;
    grid->indexed = true;
    for (float& pivot : grid->pivot) pivot = static_cast<float>(reader.read<int32_t>()) / kPivotUnitsPerCell;

    // The slabs follow one another, so the offsets are needed only for each column's length.
    const size_t width = grid->size[kAxisX], depth = grid->size[kAxisY];
    reader.pad(sizeof(int32_t) * (width + 1));
    ByteReader offsets(reader.take(sizeof(uint16_t) * width * (depth + 1)));
    for (int x = 0; x < grid->size[kAxisX] && reader.ok(); ++x) {
        auto begin = offsets.read<uint16_t>();
        for (int y = 0; y < grid->size[kAxisY]; ++y) {
            const auto end = offsets.read<uint16_t>();
            if (end < begin || !read_slabs(ByteReader(reader.take(end - begin)), file, {*grid, x, y}))
                return std::nullopt;
            begin = end;
        }
    }
    if (!reader.ok()) return std::nullopt;
    return grid;
}

// ---- ".kv6": "Kvxl", the size, the pivot, the visible voxels, and how many of them each x and each column has

constexpr VoxelColour kRedGreenBlue = 0xFFFFFF;

struct Kv6Voxel {
    VoxelColour colour;
    uint16_t z;
    uint8_t faces, normal;
};

void fields(auto& io, Kv6Voxel& voxel) {
    io(voxel.colour, voxel.z, voxel.faces, voxel.normal);
}

std::optional<VoxelGrid> read_kv6(ByteSpan file) {
    ByteReader reader(file);
    if (reader.text(4) != "Kvxl") return std::nullopt;
    std::optional<VoxelGrid> grid = read_grid_size(reader);
    if (!grid) return std::nullopt;
    reader(grid->pivot);
    ByteReader voxels(reader.take(reader.read<uint32_t>() * sizeof(Kv6Voxel)));
    reader.pad(sizeof(int32_t) * grid->size[kAxisX]);

    for (int x = 0; x < grid->size[kAxisX] && reader.ok(); ++x) {
        for (int y = 0; y < grid->size[kAxisY]; ++y) {
            ColumnFiller column(*grid, x, y);
            for (int left = reader.read<uint16_t>(); left > 0; --left) {
                const auto voxel = voxels.read<Kv6Voxel>();
                if (!voxels.ok() || !column.start_run(voxel.z, 1, voxel.faces)) return std::nullopt;
                column.add(voxel.colour & kRedGreenBlue);
            }
        }
    }
    if (!reader.ok()) return std::nullopt;
    return grid;
}

}  // namespace

VoxelReader voxel_reader_for(std::string_view filename) {
    if (ends_with_ignoring_case(filename, ".vox")) return read_vox;
    if (ends_with_ignoring_case(filename, ".kvx")) return read_kvx;
    if (ends_with_ignoring_case(filename, ".kv6")) return read_kv6;
    return nullptr;
}
