// Face sprites: pictures that always face the eye, and so are rectangles on the screen.
#include "engine/base/buffers.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/sprites.h"
#include "engine/scene/draw_list.h"

namespace classic {

namespace {

// In window pixels, 24.8.
struct Rectangle {
    int32_t left, top, width, height;

    int32_t right() const { return left + width - 1; }
    int32_t bottom() const { return top + height - 1; }
};

// None when the picture is too small to see.
std::optional<Rectangle> project(const VisibleSprite& seen) {
    const int32_t scale = magnification(seen);
    // xyaspect gives this 16 more fraction bits than texel_height has, so widths are shifted down
    // by 30 where heights take 14.
    const int32_t texel_width = mulshr(seen.entry.xrepeat << 16, xyaspect, 16);
    const int32_t texel_height = seen.entry.yrepeat;
    const int32_t width = mulshr(scale, texel_width * seen.size.x, 30);
    const int32_t height = mulshr(scale, texel_height * seen.size.y, 14);
    // A width of zero must not get through, because map_columns divides by it. A tile 64 texels
    // tall needs a height of 130, just over half a pixel.
    if (seen.size.x >> 11 >= width || seen.size.y >= height >> 1) return std::nullopt;

    int32_t left = seen.column - (width >> 1);
    // Half a texel, so that an odd tile starts on a whole one: 5 texels wide, it begins 2 to the
    // left of its position, not 2.5.
    if (seen.size.x & 1) left += mulshr(scale, texel_width, 31);
    const int32_t shift = mulshr(scale, texel_width * seen.offset.x, 30);
    left += seen.has(kSpriteFlipX) ? shift : -shift;

    // The sprite's z is the foot of the picture, hence the whole height comes off; a centred
    // sprite gets half of it back.
    int32_t top = (globalhoriz << 8) + mulshr(seen.entry.z - globalposz, scale, 16) -
                  mulshr(scale, texel_height * seen.offset.y, 14) - height;
    if (seen.has(kSpriteCentred)) top += (height >> 1) + (seen.size.y & 1 ? mulshr(scale, texel_height, 15) : 0);
    return Rectangle{left, top, width, height};
}

// The walls come farthest first, and the intervals only ever narrow: once a wall has limited the sprite's whole width
// from one side, the nearer ones have nothing to add there.
bool clip_by_nearer_walls(const VisibleSprite& seen, Columns columns) {
    bool top_settled = false;
    bool bottom_settled = false;
    return clip_by_snapshots(columns, [&](const Snapshot& snapshot, Columns shared) {
        if (!wall_hides_position(seen, snapshot.scan)) return kNoColumns;
        if (snapshot.cover == Cover::Everything) return shared;
        bool& settled = snapshot.cover == Cover::RowsAbove ? top_settled : bottom_settled;
        if (settled) return kNoColumns;
        // A wall that covers columns 10 to 20 of a sprite spanning 10 to 30 leaves this side
        // unsettled, so nearer walls still count.
        settled = shared == columns;
        return shared;
    });
}

void map_columns(const VisibleSprite& seen, const Rectangle& box, Columns columns) {
    const bool flipped = seen.has(kSpriteFlipX);
    // In 16.16 texels for each pixel: 64 texels over a width of 32768, which is 128 pixels, give
    // 32768, half a texel.
    const int32_t step = divshl(seen.size.x, box.width, 24) * (flipped ? -1 : 1);
    // When flipped, the distance from the right edge and the step are both negative, so the
    // texture column still counts up from 0.
    const int32_t first = mulshr((columns.first << 8) - (flipped ? box.right() : box.left), step, 8);
    qinterpolatedown16(&lwall[columns.first], columns.count(), first, step);
    std::fill_n(&swall[columns.first], columns.count(), mulshr(seen.depth, xdimscale, 19));
}

}  // namespace

bool draw_face_sprite(const VisibleSprite& seen) {
    if (seen.depth <= kNearestSpriteDepth) return false;
    const std::optional<Rectangle> box = project(seen);
    if (!box) return false;
    // Starting one past the column that holds the left edge keeps the first texture position from
    // falling before the tile.
    const Columns columns = window_columns().within({(box->left >> 8) + 1, box->right() >> 8});
    // Lines store rows as int16_t, and the box of a near sprite can exceed that.
    const Rows rows = rows_within_room(seen).within({box->top >> 8, box->bottom() >> 8}).within({INT16_MIN, INT16_MAX});
    if (columns.empty() || rows.empty()) return false;

    limit_to_rows(columns, rows);
    if (!clip_by_nearer_walls(seen, columns) || !any_row_left(columns)) return false;
    if (cursor_within(columns, BottomRow::Excluded)) pick_sprite(seen);

    map_columns(seen, *box, columns);
    see_through_wallscan(seen.ink, upright_texture(seen, upright_heights(seen, seen.offset.y)), columns);
    return true;
}

}  // namespace classic
