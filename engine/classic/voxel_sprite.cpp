// Voxel sprites: finds what the walls leave of the window, places the model, and answers a pick.
#include "engine/art/voxels.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/sprites.h"
#include "engine/classic/voxel_model.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/pick.h"

namespace classic {

namespace {

// A voxel sprite is picked as if it were a face sprite of about its size. `scale` is its repeats in 16.16.
bool cursor_on_model(const VisibleSprite& seen, Point3 size, Point2 scale) {
    if (seen.depth <= kNearestSpriteDepth || !cursor_within(window_columns(), BottomRow::Excluded)) return false;
    const int32_t zoom = magnification(seen);
    const int32_t voxel_width = mulshr(scale.x, xyaspect, 16);
    const int32_t voxels_across = (size.x + size.y) >> 1;
    const int32_t width = mulshr(zoom, voxel_width * voxels_across, 30);
    const int32_t height = mulshr(zoom, scale.y * size.z, 30);
    if (voxels_across >> 11 >= width || size.z >= height >> 1) return false;

    int32_t left = seen.column - (width >> 1);
    if (voxels_across & 1) left += mulshr(zoom, voxel_width, 31);
    const int32_t shift = mulshr(zoom, voxel_width * seen.offset.x, 30);
    left += seen.has(kSpriteFlipX) ? shift : -shift;
    const int32_t top = (globalhoriz << 8) + mulshr(seen.entry.z - globalposz, zoom, 16) - height + (height >> 1);

    const Rows rows = rows_within_room(seen).within({top >> 8, (top + height - 1) >> 8});
    return Columns{(left >> 8) + 1, (left + width - 1) >> 8}.contains(searchx) && searchy >= rows.top &&
           searchy < rows.bottom;
}

}  // namespace

bool draw_voxel_sprite(const VisibleSprite& seen, int slot) {
    const std::optional<VoxelLevel> finest = VoxelLevel::of(slot, 0);
    if (!finest) return false;

    // How wide the model will be is not known yet, so the whole window is clipped.
    limit_to_rows(window_columns(), {INT16_MIN, INT16_MAX});
    const bool visible = clip_by_snapshots(window_columns(), [&](const Snapshot& snapshot, Columns shared) {
        return wall_hides_position(seen, snapshot.scan) ? shared : kNoColumns;
    });
    if (!visible || !any_row_left(window_columns())) return false;

    spriterec& entry = seen.entry;
    const Point2 scale{entry.xrepeat * voxscale[slot], entry.yrepeat * voxscale[slot]};
    if (!seen.has(kSpriteCentred)) entry.z -= mulshr(finest->pivot.z, scale.y, 22);
    entry.z -= mulshr(picanm[tile_or_default(sprite[entry.owner].picnum)].yoffset() + entry.yoffset, scale.y, 14);
    if (cursor_on_model(seen, finest->size, scale)) pick_sprite(seen);

    drawvox({.position = entry.xyz(),
             .angle = entry.ang + spriteext[entry.owner].angoff - kQuarterTurn,
             .xrepeat = entry.xrepeat,
             .yrepeat = entry.yrepeat,
             .slot = slot,
             .shading = seen.shading(globalvisibility)});
    return true;
}

}  // namespace classic
