#include "editor/geometry/texture_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/art/tiles.h"
#include "engine/base/bit_array.h"
#include "engine/base/fixed_point.h"
#include "engine/world/sectors.h"

namespace {

using VisitedWalls = BitArray<kMaxWalls>;

// False for a portal without an upper or a lower step.
bool shows_texture(int wallnum) {
    const wallrec& edge = wall[wallnum];
    const int owner = sectorofwall(wallnum);
    if (!is_valid_sector(edge.nextsector) || !is_valid_sector(owner)) return true;
    const Heights own = getzsofslope(owner, edge.x, edge.y);
    const Heights beyond = getzsofslope(edge.nextsector, edge.x, edge.y);
    return beyond.floor < own.floor || beyond.ceiling > own.ceiling;
}

// Tries the walls that start where `current` ends, turning through portals, and goes on from each that takes the
// texture. The steps of a portal are a branch of their own.
void continue_texture(int current, VisitedWalls& visited) {
    const int tile = wall[current].picnum;
    int candidate = wall[current].point2;
    while (!visited.test(candidate)) {
        visited.set(candidate);
        if (candidate == wall[current].nextwall) return;

        const int other_side = wall[candidate].nextwall;
        if (wall[candidate].picnum == tile && shows_texture(candidate)) {
            AlignWalls(current, GetWallZPeg(current), candidate, tile);
            if (other_side < 0) {
                current = candidate;
                candidate = wall[current].point2;
                continue;
            }
            continue_texture(candidate, visited);
        }
        if (other_side < 0) return;
        candidate = wall[other_side].point2;
    }
}

}  // namespace

uint8_t fitted_xrepeat(Point2 along, uint8_t yrepeat) {
    // Not ksqrt: the square of a wall across the whole grid passes 32 bits.
    const int32_t length = to_int32(std::sqrt(double(along.x) * along.x + double(along.y) * along.y));
    return static_cast<uint8_t>(std::clamp(mulshr(length, yrepeat, 10), 1, 255));
}

void fixrepeats(int wallnum) {
    wallrec& edge = wall[wallnum];
    edge.xrepeat = fitted_xrepeat(wall_vector(edge), edge.yrepeat);
}

int32_t GetWallZPeg(int wallnum) {
    const int owner = sectorofwall(wallnum);
    if (!is_valid_sector(owner)) return 0;
    const wallrec& edge = wall[wallnum];
    const sectorrec& own = sector[owner];
    const bool other_end = edge.cstat & kWallAlignBottom;

    if (!is_valid_sector(edge.nextsector)) return other_end ? own.floorz : own.ceilingz;
    if (other_end) return own.ceilingz;
    const sectorrec& beyond = sector[edge.nextsector];
    if (beyond.floorz < own.floorz) return beyond.floorz;
    if (beyond.ceilingz > own.ceilingz) return beyond.ceilingz;
    return 0;
}

void AlignWalls(int first, int32_t z0, int second, int tile) {
    const wallrec& from = wall[first];
    wallrec& to = wall[second];
    const int width = is_valid_tile(tile) ? tilesizx[tile] : 0;
    const int height = is_valid_tile(tile) ? tilesizy[tile] : 0;

    to.cstat &= ~(kWallFlipX | kWallFlipY);
    if (width > 0) to.xpanning = static_cast<uint8_t>((from.xpanning + from.xrepeat * kTexelsPerRepeat) % width);

    // A y panning of 256 is the tile's height, rounded up to a power of two.
    int height_log2 = 1;
    while ((1 << height_log2) < height) ++height_log2;
    to.yrepeat = from.yrepeat;
    to.ypanning = static_cast<uint8_t>(from.ypanning + mulshr(GetWallZPeg(second) - z0, to.yrepeat, height_log2 + 3));
}

void AutoAlignWalls(int wallnum) {
    VisitedWalls visited;
    visited.set(wallnum);
    continue_texture(wallnum, visited);
}
