// Prepares an entry of the draw list and hands it to the drawer of its kind.
#include "engine/classic/sprites.h"

#include "engine/art/voxels.h"
#include "engine/classic/classic.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/pick.h"
#include "engine/world/automap.h"

namespace classic {

namespace {

// The voxel slot that the sprite names, or that stands in for its tile.
std::optional<int> voxel_slot(const spriterec& entry) {
    if (entry.kind() == kSpriteVoxel) return entry.picnum;
    const int32_t stand_in = tiletovox[tile_or_default(entry.picnum)];
    if (!usevoxels || stand_in == -1 || (spriteext[entry.owner].flags & kSpriteExtNoModel)) return std::nullopt;
    return stand_in;
}

bool draw_flat_kind(const VisibleSprite& seen) {
    switch (seen.entry.kind()) {
        case kSpriteWall: return draw_wall_sprite(seen);
        case kSpriteFloor: return draw_floor_sprite(seen);
        // Any kind other than wall and floor is drawn as a face sprite.
        default: return draw_face_sprite(seen);
    }
}

}  // namespace

void draw_sprite(int index) {
    spriterec& entry = *tspriteptr[index];
    const std::optional<int> slot = voxel_slot(entry);
    // A model needs no picture, so its tile may be blank, but the tile still has to be a valid
    // index for the size and offset tables below.
    const int tile = slot ? tile_or_default(entry.picnum) : current_frame(entry.picnum);
    // Zero repeats must stop here, because upright_texture divides by yrepeat.
    if ((!slot && !tile_has_picture(tile)) || entry.xrepeat == 0 || entry.yrepeat == 0) return;

    // `entry` is held by reference, so a drawer that moves the sprite, as the voxel one does with
    // z, changes the draw list's entry itself.
    const VisibleSprite seen{
        .entry = entry,
        .room = sector[entry.sectnum],
        .column = spritesx[index],
        .depth = spritesy[index],
        .tile = tile,
        .size = {tilesizx[tile], tilesizy[tile]},
        .offset = {picanm[tile].xoffset() + entry.xoffset, picanm[tile].yoffset() + entry.yoffset},
        .lookup = use_palette(entry.pal),
        .ink = see_through_ink(entry.cstat & kSpriteTranslucent, entry.cstat & kSpriteReverseBlend),
    };
    const bool drawn = slot ? draw_voxel_sprite(seen, *slot) : draw_flat_kind(seen);
    // A sprite that its drawer gave up on is not marked on the map.
    if (drawn && automapping == 1) show2dsprite.set(entry.owner);
}

HeightRange upright_heights(const VisibleSprite& seen, int32_t y_offset) {
    const int32_t texel = seen.entry.yrepeat * 4;  // in z units
    int32_t bottom = seen.entry.z - y_offset * texel;
    // z grows downward, so adding lowers the sprite. At yrepeat 64 a texel is 256 units: a tile 32
    // high at z 0 spans -8192 to 0, or -4096 to 4096 when centred. An odd height puts the extra
    // texel below.
    if (seen.has(kSpriteCentred)) bottom += (seen.size.y + 1) / 2 * texel;
    return {bottom - seen.size.y * texel, bottom};
}

WallTexture upright_texture(const VisibleSprite& seen, HeightRange heights) {
    const int shiftval = vertical_shift(seen.tile);
    const int32_t yscale = shift_up(512, shiftval - 19) / seen.entry.yrepeat;
    const bool flipped = seen.has(kSpriteFlipY);
    // `zd` is the texture position level with the eye, measured from the sprite's top. A flipped
    // sprite measures from its bottom with the scale negated, so the texture runs upward from
    // there.
    return {.tile = seen.tile,
            .shiftval = shiftval,
            .yscale = flipped ? -yscale : yscale,
            .zd = ((flipped ? heights.bottom - globalposz : globalposz - heights.top) * yscale) << 8,
            .xpanning = 0,
            .horizon = globalhoriz,
            .shading = seen.shading(globalvisibility)};
}

Rows rows_within_room(const VisibleSprite& seen) {
    constexpr int16_t kNotLevel = kPlaneParallax | kPlaneSloped;
    const auto row_at = [&](int32_t z) { return globalhoriz + mulshr(magnification(seen), z - globalposz, 24); };
    // A sloped or parallax plane leaves its side open. A level one is given a row of slack: a
    // ceiling at row 40 yields 39, a floor at row 160 yields 161.
    return {seen.room.ceilingstat & kNotLevel ? 0 : row_at(seen.room.ceilingz) - 1,
            seen.room.floorstat & kNotLevel ? INT32_MAX : row_at(seen.room.floorz) + 1};
}

bool wall_hides_position(const VisibleSprite& seen, int scan) {
    const Projection& where = scan_projection[scan];
    if (seen.depth <= where.nearest()) return false;
    // For a wall spanning depths 1000 to 3000, a sprite at 900 is in front and one at 3500 is
    // hidden; only those between need the test against the wall itself.
    return seen.depth > where.farthest() || !spritewallfront(seen.entry, thewall[scan]);
}

void limit_to_rows(Columns columns, Rows rows) {
    for (int x = columns.first; x <= columns.last; ++x) {
        // Limiting to the window comes before the narrowing to 16 bits, since `rows` may reach
        // INT32_MAX. Earlier contents of both arrays are lost, so any clipping by walls must come
        // afterwards.
        const Rows allowed = window_rows(x).within(rows);
        uwall[x] = static_cast<int16_t>(allowed.top);
        dwall[x] = static_cast<int16_t>(allowed.bottom);
    }
}

bool any_row_left(Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) {
        // `dwall` is exclusive here, so equal values mean an empty column.
        if (uwall[x] < dwall[x]) return true;
    }
    return false;
}

bool cursor_within(Columns columns, BottomRow bottom) {
    // The column test must precede the lookup, which uses searchx as an index.
    if (searchit <= kSearchOff || !columns.contains(searchx) || searchy < uwall[searchx]) return false;
    // With `dwall` at 20, a cursor on row 20 counts only when the bottom row is included.
    return bottom == BottomRow::Included ? searchy <= dwall[searchx] : searchy < dwall[searchx];
}

void pick_sprite(const VisibleSprite& seen) {
    // The pick names the owner, the sprite's index in `sprite`, not its place in the draw list.
    record_pick(kPickSprite, seen.entry.sectnum, seen.entry.owner);
}

}  // namespace classic
