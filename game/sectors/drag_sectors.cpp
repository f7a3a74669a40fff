// Drag sectors: rafts that drift to and fro inside the sector around them.
#include "game/sectors/drag_sectors.h"

#include "common/map_tags.h"
#include "game/app/korclock.h"
#include "game/player/korplayer.h"
#include "game/sectors/sector_tools.h"

namespace {

constexpr int16_t kDriftPerTic = 16;
constexpr int kBobPeriod = 128;  // clock units

// It sets off toward the side that its handle is on.
int16_t first_direction(int32_t handle, int32_t low, int32_t high) {
    if (handle == high) return kDriftPerTic;
    return handle == low ? -kDriftPerTic : 0;
}

void turn_at_edges(int16_t& direction, int32_t position, int32_t low, int32_t high) {
    if (position + direction < low) direction = kDriftPerTic;
    if (position + direction > high) direction = -kDriftPerTic;
}

}  // namespace

std::optional<DragSector> prepare_drag_sector(int sectnum) {
    std::optional<Point2> handle;
    for (const int wallnum : walls_of(sectnum))
        if (wall[wallnum].lotag == WallTag::DragHandle) handle = wall[wallnum].xy();
    if (!handle) return std::nullopt;
    const int surrounding = wall[sector[sectnum].wallptr].nextsector;
    if (surrounding < 0) return std::nullopt;

    const Box raft = bounding_box(sectnum);
    const Box pool = bounding_box(surrounding);
    const Point2 low = *handle - raft.low + pool.low;
    const Point2 high = *handle - raft.high + pool.high;
    return DragSector{.sector = static_cast<int16_t>(sectnum),
                      .dragxdir = first_direction(handle->x, raft.low.x, raft.high.x),
                      .dragydir = first_direction(handle->y, raft.low.y, raft.high.y),
                      .dragx1 = low.x,
                      .dragy1 = low.y,
                      .dragx2 = high.x,
                      .dragy2 = high.y,
                      .dragfloorz = sector[sectnum].floorz};
}

void move_drag_sector(DragSector& drag) {
    sectorrec& raft = sector[drag.sector];
    if (raft.wallnum == 0) return;

    // The range is that of the handle but is tested on the first wall, so a map should make them the same.
    const Point2 first = wall[raft.wallptr].xy();
    turn_at_edges(drag.dragxdir, first.x, drag.dragx1, drag.dragx2);
    turn_at_edges(drag.dragydir, first.y, drag.dragy1, drag.dragy2);
    const Point2 drift{drag.dragxdir, drag.dragydir};
    for (const int wallnum : walls_of(raft)) drag_to(wallnum, wall[wallnum].xy() + drift);

    const int32_t old_floor_z = raft.floorz;
    raft.floorz = drag.dragfloorz + (sine(lockclock * (kFullTurn / kBobPeriod)) >> 3);
    for (const int player : connected_players())
        if (cursectnum[player] == drag.sector) carry_player(player, {drift.x, drift.y, raft.floorz - old_floor_z});
}
