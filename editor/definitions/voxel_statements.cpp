// The statements that fill the engine's voxel slots, which both renderers draw.
#include <algorithm>

#include "editor/definitions/statements.h"
#include "engine/art/voxels.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"

namespace definitions {
namespace {

constexpr int32_t kNoSlot = -1;
constexpr double kNaturalScale = 65536;

int32_t lastvoxid = kNoSlot;  // the slot that tiles are now given

enum class VoxelWord { Tile, FirstTile, LastTile, Scale };
constexpr Keyword<VoxelWord> voxeltokens[] = {
    {"tile", VoxelWord::Tile},
    {"tile0", VoxelWord::FirstTile},
    {"tile1", VoxelWord::LastTile},
    {"scale", VoxelWord::Scale},
};

// The slots are given out in turn and a failed load leaves its slot to the next, so the next slot is the first empty
// one. Asking the engine which that is lets the reader start from the first again once the engine has emptied them.
int first_free_slot() {
    const auto is_empty = [](const std::array<uint8_t*, kVoxelLevels>& levels) { return levels[0] == nullptr; };
    return static_cast<int>(std::ranges::find_if(voxoff, is_empty) - voxoff.begin());
}

// Reads a file name, and loads that file into the next slot.
bool load_voxel(const Statement& statement) {
    std::string filename;
    if (!statement.text(filename)) return false;

    lastvoxid = kNoSlot;
    if (const int slot = first_free_slot(); slot == kMaxVoxels) {
        wrenkputs("Maximum number of voxels already defined.\n");
    } else if (qloadkvx(slot, filename) != 0) {
        wrenkprintf("Failure loading voxel file \"%s\"\n", filename.c_str());
    } else {
        lastvoxid = slot;
    }
    return lastvoxid != kNoSlot;
}

void assign_tile(const Statement& statement) {
    int32_t tile = 0;
    if (!statement.symbol(tile)) return;
    if (!is_valid_tile(tile)) return statement.report("Invalid tile number");
    tiletovox[tile] = lastvoxid;
}

void assign_range(const Statement& statement, TileRange range) {
    if (!range.is_valid()) return statement.report("Invalid tile range");
    if (lastvoxid == kNoSlot) return wrenkputs("Warning: Ignoring voxel tiles definition.\n");
    std::fill(tiletovox.begin() + range.first, tiletovox.begin() + range.last + 1, lastvoxid);
}

void set_scale(const Statement& statement) {
    double scale = 1;
    if (!statement.fraction(scale)) scale = 1;
    voxscale[lastvoxid] = to_int32(scale * kNaturalScale);
}

}  // namespace

void read_definevoxel(const Statement& statement) {
    load_voxel(statement);
}

void read_definevoxeltiles(const Statement& statement) {
    TileRange range;
    if (statement.integer(range.first) && statement.integer(range.last))
        assign_range(statement, statement.in_order(range));
}

void read_voxel(const Statement& statement) {
    if (!load_voxel(statement)) return;  // its block is then read as statements

    TileRange range = {.first = kMaxTiles};
    const auto read_word = [&](VoxelWord word, const Statement&) {
        switch (word) {
            case VoxelWord::Tile: assign_tile(statement); break;
            case VoxelWord::FirstTile: statement.symbol(range.first); break;
            case VoxelWord::LastTile:
                if (!statement.symbol(range.last)) break;
                range = statement.in_order(range);
                assign_range(statement, range);
                break;
            case VoxelWord::Scale: set_scale(statement); break;
        }
    };
    if (statement.block(voxeltokens, read_word)) lastvoxid = kNoSlot;
}

}  // namespace definitions
