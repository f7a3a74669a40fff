// Turns a grid of voxels into quads. In each slice of the grid, equal runs of exposed faces in neighbouring rows
// merge into one rectangle, whatever their colours: those go into the atlas.
#include <algorithm>
#include <new>

#include "engine/polygon/models/voxel_model.h"
#include "engine/resource/resource_file.h"

namespace {

constexpr VoxelColour kUnknownColour = 0x808080;
constexpr int kBorder = 1;  // texels that repeat a quad's edge, so that no sample strays into its neighbour

// One of the six ways in which a face can look.
struct Facing {
    int slice_axis, outward;
    int row_axis, run_axis;
    bool rows_reversed, runs_reversed;  // so that the corners go round clockwise, seen from outside
};

constexpr Facing kFacings[] = {
    {kAxisY, -1, kAxisX, kAxisZ, true, false}, {kAxisY, 1, kAxisX, kAxisZ, false, false},
    {kAxisZ, 1, kAxisX, kAxisY, false, true},  {kAxisZ, -1, kAxisX, kAxisY, false, false},
    {kAxisX, 1, kAxisY, kAxisZ, true, false},  {kAxisX, -1, kAxisY, kAxisZ, false, false},
};

VoxelCell cell_at(const Facing& facing, int slice, int row, int position) {
    VoxelCell cell;
    cell[facing.slice_axis] = slice;
    cell[facing.row_axis] = row;
    cell[facing.run_axis] = position;
    return cell;
}

// From `begin` up to, but not including, `end`.
struct Extent {
    int begin = 0, end = 0;

    int length() const { return end - begin; }
    int edge(int steps, bool reversed) const { return reversed ? end - steps : begin + steps; }
    int cell(int steps, bool reversed) const { return reversed ? end - 1 - steps : begin + steps; }
    bool operator==(const Extent&) const = default;
};

struct FaceRectangle {
    const Facing* facing;
    int slice;
    Extent rows, run;

    // In the atlas its longer side lies along u.
    bool rows_along_u() const { return rows.length() >= run.length(); }
};

// ---- Finding the rectangles

void merge_slice(const VoxelGrid& grid, const Facing& facing, int slice, std::vector<FaceRectangle>& found) {
    const auto exposed = [&](int row, int position) {
        return grid.is_solid(cell_at(facing, slice, row, position)) &&
               !grid.is_solid(cell_at(facing, slice + facing.outward, row, position));
    };
    const int rows = grid.size[facing.row_axis], positions = grid.size[facing.run_axis];

    // The rectangles that may still grow, each under the position at which its run ends.
    struct Growing {
        Extent run;
        int first_row = 0;
    };
    std::vector<Growing> growing(positions + 1);

    // Both loops go one past the grid, where nothing is exposed, so that every rectangle is closed.
    for (int row = 0; row <= rows; ++row) {
        for (int position = 0, run_begin = 0; position <= positions; ++position) {
            Extent ended;  // the run that ends here, if one does
            if (!exposed(row, position)) {
                if (run_begin < position) ended = {run_begin, position};
                run_begin = position + 1;
            }
            Growing& above = growing[position];
            if (above.run == ended) continue;
            if (above.run.length() > 0) found.push_back({&facing, slice, {above.first_row, row}, above.run});
            above = {ended, row};
        }
    }
}

std::vector<FaceRectangle> find_rectangles(const VoxelGrid& grid) {
    std::vector<FaceRectangle> found;
    for (const Facing& facing : kFacings) {
        for (int slice = 0; slice < grid.size[facing.slice_axis]; ++slice) merge_slice(grid, facing, slice, found);
    }
    return found;
}

// ---- Making quads of them

AtlasBlock block_for(const FaceRectangle& rectangle) {
    const int rows = rectangle.rows.length(), run = rectangle.run.length();
    return {std::max(rows, run) + 2 * kBorder, std::min(rows, run) + 2 * kBorder};
}

VoxelQuad quad_of(const FaceRectangle& rectangle, const AtlasBlock& block) {
    const Facing& facing = *rectangle.facing;
    const auto corner = [&](int row_steps, int run_steps) {
        const VoxelCell place = cell_at(facing, rectangle.slice + (facing.outward > 0 ? 1 : 0),
                                        rectangle.rows.edge(row_steps, facing.rows_reversed),
                                        rectangle.run.edge(run_steps, facing.runs_reversed));
        VoxelCorner result;
        for (int axis = 0; axis < kAxes; ++axis) result.place[axis] = static_cast<int16_t>(place[axis]);
        result.u = static_cast<uint16_t>(block.x + kBorder + (rectangle.rows_along_u() ? row_steps : run_steps));
        result.v = static_cast<uint16_t>(block.y + kBorder + (rectangle.rows_along_u() ? run_steps : row_steps));
        return result;
    };
    const int rows = rectangle.rows.length(), run = rectangle.run.length();
    return {corner(0, 0), corner(rows, 0), corner(rows, run), corner(0, run)};
}

VoxelColour colour_behind(const VoxelGrid& grid, const FaceRectangle& rectangle, int u, int v) {
    const Facing& facing = *rectangle.facing;
    const int row = rectangle.rows.cell(rectangle.rows_along_u() ? u : v, facing.rows_reversed);
    const int position = rectangle.run.cell(rectangle.rows_along_u() ? v : u, facing.runs_reversed);
    const auto found = grid.colours.find(grid.index_of(cell_at(facing, rectangle.slice, row, position)));
    return found == grid.colours.end() ? kUnknownColour : found->second;
}

void paint(const VoxelGrid& grid, const FaceRectangle& rectangle, const AtlasBlock& block, VoxelAtlas& atlas) {
    const auto inside = [](int texel, int side) { return std::clamp(texel - kBorder, 0, side - 2 * kBorder - 1); };
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            atlas.texels[(block.y + y) * atlas.size.width + block.x + x] =
                colour_behind(grid, rectangle, inside(x, block.width), inside(y, block.height));
        }
    }
}

}  // namespace

std::optional<voxmodel> mesh_voxels(const VoxelGrid& grid) {
    const std::vector<FaceRectangle> rectangles = find_rectangles(grid);
    std::vector<AtlasBlock> blocks;
    for (const FaceRectangle& rectangle : rectangles) blocks.push_back(block_for(rectangle));
    const std::optional<AtlasSize> size = pack_atlas(blocks);
    if (!size) return std::nullopt;

    voxmodel model;
    model.size = grid.size;
    model.pivot = grid.pivot;
    model.atlas = {*size, std::vector<VoxelColour>(static_cast<size_t>(size->width) * size->height), grid.indexed};
    for (size_t i = 0; i < rectangles.size(); ++i) {
        model.quads.push_back(quad_of(rectangles[i], blocks[i]));
        paint(grid, rectangles[i], blocks[i], model.atlas);
    }
    return model;
}

std::optional<voxmodel> voxload(const std::string& filename) try {
    const VoxelReader read_grid = voxel_reader_for(filename);
    const std::optional<Bytes> file = read_grid ? read_resource(filename) : std::nullopt;
    const std::optional<VoxelGrid> grid = file ? read_grid(*file) : std::nullopt;
    return grid ? mesh_voxels(*grid) : std::nullopt;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}
