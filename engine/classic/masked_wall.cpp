// Masked walls: the see-through overlay across a portal's opening.
#include "engine/classic/classic.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/sprites.h"
#include "engine/classic/walls.h"
#include "engine/scene/pick.h"

namespace classic {

namespace {

// Fills `uwall` and `dwall` with the opening: from the lower of the two ceilings to the higher of the two floors.
void trace_opening(int scan, int front, int back) {
    // The planes of both sectors are traced over the same columns; uplc and dplc only hold the
    // back sector's lines until they are merged into uwall and dwall.
    const Columns columns = scan_projection[scan].columns();
    wallmost(uwall, scan, front, Plane::Ceiling);
    wallmost(uplc, scan, back, Plane::Ceiling);
    keep_below(uwall, uplc, columns);
    wallmost(dwall, scan, front, Plane::Floor);
    wallmost(dplc, scan, back, Plane::Floor);
    keep_above(dwall, dplc, columns);
}

WallTexture overlay_texture(const wallrec& edge, const sectorrec& front, const sectorrec& back) {
    // Heights grow downward, so the larger ceiling z is the lower ceiling and the smaller floor z
    // the higher floor. With ceilings at -8192 and -4096, a top-aligned overlay hangs from -4096.
    const int32_t anchor_z =
        edge.cstat & kWallAlignBottom ? std::min(front.floorz, back.floorz) : std::max(front.ceilingz, back.ceilingz);
    const int tile = current_frame(edge.overpicnum);
    return wall_texture({edge, tile, vertical_shift(tile), edge.yrepeat, anchor_z}, front);
}

}  // namespace

void draw_masked_wall(int index) {
    // `index` counts masked walls, not scans or map walls. The wall must be a portal, because
    // nextsector is used as a sector index unchecked.
    const int scan = maskwall[index];
    const wallrec& edge = wall[thewall[scan]];
    const Columns columns = scan_projection[scan].columns();

    trace_opening(scan, thesector[scan], edge.nextsector);
    const WallTexture texture = overlay_texture(edge, sector[thesector[scan]], sector[edge.nextsector]);
    // A snapshot may cut the columns it shares with this wall only if its own wall is in front;
    // any other answer from wallfront cuts nothing.
    const bool visible = clip_by_snapshots(columns, [scan](const Snapshot& snapshot, Columns shared) {
        return wallfront(snapshot.scan, scan) == kFirstInFront ? shared : kNoColumns;
    });
    if (!visible) return;

    // Comes after the clipping, so a wall that is wholly hidden is never picked.
    if (cursor_within(columns, BottomRow::Included)) record_pick(kPickMaskedWall, thesector[scan], thewall[scan]);
    prepwall(scan_projection[scan], edge);
    see_through_wallscan(see_through_ink(edge.cstat & kWallTranslucent, edge.cstat & kWallReverseBlend), texture,
                         columns);
}

}  // namespace classic
