// The four kinds of sprite, and what they have in common.
#pragma once

#include <cstdint>

#include "engine/classic/walls.h"
#include "engine/world/records.h"

namespace classic {

// An entry of the draw list, with everything looked up.
struct VisibleSprite {
    spriterec& entry;
    const sectorrec& room;
    int32_t column;  // of its position, 24.8
    int32_t depth;   // of its position, in view space
    int tile;        // the frame to show
    Point2 size;     // the tile's, in texels
    Point2 offset;   // of the tile's centre from the position, in texels
    const uint8_t* lookup;
    Ink ink;

    bool has(int16_t flag) const { return (entry.cstat & flag) != 0; }

    // The offset of a picture that is mirrored together with its centre.
    Point2 flipped_offset() const {
        return {has(kSpriteFlipX) ? -offset.x : offset.x, has(kSpriteFlipY) ? -offset.y : offset.y};
    }

    Shading shading(int32_t visibility_factor) const {
        return {lookup, entry.shade, sector_visibility(visibility_factor, room.visibility)};
    }
};

// Each returns false when it gives up early, the sprite being out of view or hidden.
bool draw_face_sprite(const VisibleSprite& seen);
bool draw_wall_sprite(const VisibleSprite& seen);
bool draw_floor_sprite(const VisibleSprite& seen);
bool draw_voxel_sprite(const VisibleSprite& seen, int slot);

// ---- Upright sprites

struct HeightRange {
    int32_t top, bottom;
};
HeightRange upright_heights(const VisibleSprite& seen, int32_t y_offset);
WallTexture upright_texture(const VisibleSprite& seen, HeightRange heights);

// ---- Sprites that are no deeper than their position: face sprites and voxels

// How much the window magnifies at the sprite's depth.
inline int32_t magnification(const VisibleSprite& seen) {
    return divshl(xdimenscale, seen.depth, 19);
}

// The rows between the sector's ceiling and floor at that depth. Slopes and skies do not cut a sprite off.
Rows rows_within_room(const VisibleSprite& seen);

// Whether a scan's wall is in front of the sprite's position.
bool wall_hides_position(const VisibleSprite& seen, int scan);

// Sets `uwall` and `dwall` to the rows that the window allows as well.
void limit_to_rows(Columns columns, Rows rows);

// Whether `uwall` and `dwall` leave any row to draw.
bool any_row_left(Columns columns);

// ---- Picking

enum class BottomRow { Excluded, Included };

// Whether a pick is being made, at a pixel between `uwall` and `dwall` in these columns.
bool cursor_within(Columns columns, BottomRow bottom);

void pick_sprite(const VisibleSprite& seen);

}  // namespace classic
