// Draws the overhead map: portals first, then sprites, then solid walls on top.
#include "game/ui/kormap.h"

#include "engine/art/tiles.h"
#include "engine/frame/drawing.h"
#include "engine/scene/outline.h"
#include "engine/scene/scans.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/player/korplayer.h"
#include "game/ui/korscreen.h"

namespace {

constexpr uint8_t kPortalColour = 232;
constexpr uint8_t kSolidWallColour = 239;
constexpr uint8_t kOwnSpriteColour = 31;
constexpr uint8_t kBlockingSpriteColour = 248;
constexpr uint8_t kOtherSpriteColour = 56;

// Below this scale draw_picture leaves face sprites out altogether.
constexpr int32_t kSmallestScaleForPictures = 193;

// From the map to the screen.
struct Projection {
    // The caller gives only the first three members. The others are worked out from them in order
    // of declaration, so `turn` has to stay below `scale` and `angle`, and `stretched_turn` below
    // `turn`.
    Point2 centre;
    int32_t scale;
    int angle;
    bool textured = dimensionmode[screenpeek] == ViewMode::MapOnly;

    // A rotation and the scale in one, chosen so that a vector along `angle` ends up pointing to
    // the top of the screen. At angle 0, x is 0 and y is negative, so a map vector (1, 0) gets a
    // negative screen y.
    Point2 turn = {sine(-angle) * scale, sine(-angle - kQuarterTurn) * scale};
    Point2 stretched_turn = {stretched(turn.x), stretched(turn.y)};

    // Corrects a vertical length for the shape of the pixels.
    static int32_t stretched(int32_t length) { return mulshr(length, yxaspect, 16); }

    // A vector on a screen of square pixels.
    Point2 turned(Point2 vector) const {
        // The result is in subpixels, like that of to_screen, but it is not yet stretched and has
        // no screen position.
        return {mulshr(vector.x, turn.x, 16) - mulshr(vector.y, turn.y, 16),
                mulshr(vector.x, turn.y, 16) + mulshr(vector.y, turn.x, 16)};
    }

    Point2 to_screen(Point2 point) const {
        const Point2 offset = point - centre;
        // The height uses the factors that are stretched already, so only x can come from
        // turned().
        const int32_t y = mulshr(offset.x, stretched_turn.y, 16) + mulshr(offset.y, stretched_turn.x, 16);
        // Shifting by one bit less than a whole pixel needs adds half the screen's size, which
        // puts `centre` in the middle.
        return {turned(offset).x + (xdim << (kSubpixelBits - 1)), y + (ydim << (kSubpixelBits - 1))};
    }
};

// Takes subpixels on the screen, whereas draw_line takes map coordinates and converts them.
void draw_screen_line(Point2 from, Point2 to, uint8_t colour) {
    drawline256(from.x, from.y, to.x, to.y, colour);
}

void draw_line(const Projection& map, Point2 from, Point2 to, uint8_t colour) {
    draw_screen_line(map.to_screen(from), map.to_screen(to), colour);
}

// ---- Walls

bool is_shut(const sectorrec& room) {
    return room.floorz == room.ceilingz;
}

// Whether a portal marks anything that the map does not show already.
bool is_worth_a_line(const Projection& map, const sectorrec& near, const wallrec& portal) {
    const sectorrec& far = sector[portal.nextsector];
    // The flags of either side count, since a picture may be set on just one of the two walls.
    const bool has_picture = (portal.cstat | wall[portal.nextwall].cstat) & (kWallMasked | kWallOneWay);
    const bool plain_and_level = !has_picture && near.floorz == far.floorz;
    // With the same floor, the same ceiling and no picture, walking through changes nothing, so
    // neither map mode draws a line.
    if (plain_and_level && near.ceilingz == far.ceilingz) return false;
    if (!map.textured) return true;
    // On the textured map a difference in the ceiling alone is not shown, unless one of the rooms
    // is shut.
    if (plain_and_level && !is_shut(near) && !is_shut(far)) return false;
    // Where the floors differ in picture or shade, the textures already show the edge. A line is
    // needed only where they look the same.
    return near.floorpicnum == far.floorpicnum && near.floorshade == far.floorshade;
}

// A portal is two walls, one in each room, so this loop comes to it twice and must draw it once at
// most.
void draw_portals(const Projection& map) {
    for (const sectorrec& room : std::span(sector).first(numsectors)) {
        for (int wallnum : walls_of(room)) {
            const wallrec& portal = wall[wallnum];
            // This also keeps negative numbers out of the array lookups below and in
            // is_worth_a_line.
            if (portal.nextwall < 0 || portal.nextsector < 0 || !show2dwall.test(wallnum)) continue;
            // The higher-numbered wall draws when both are known. Of walls 10 and 25, 10 leaves it
            // to 25; if 25 is not known, 10 draws the line itself.
            const bool drawn_from_other_side = portal.nextwall > wallnum && show2dwall.test(portal.nextwall);
            if (!drawn_from_other_side && is_worth_a_line(map, room, portal))
                draw_line(map, portal.xy(), wall_end(portal), kPortalColour);
        }
    }
}

// Needs no rooms, so it goes straight through the walls. Those with a neighbour belong to
// draw_portals.
void draw_solid_walls(const Projection& map) {
    for (int wallnum = 0; wallnum < numwalls; ++wallnum) {
        const wallrec& solid = wall[wallnum];
        if (solid.nextwall < 0 && show2dwall.test(wallnum) && tile_has_picture(tile_or_default(solid.picnum)))
            draw_line(map, solid.xy(), wall_end(solid), kSolidWallColour);
    }
}

// ---- Sprites

// A sprite as this frame shows it.
struct Marker {
    // A reference into the sprite array, so a marker is for use at once and not for keeping.
    const spriterec& thing;
    int tile;
    // Use this and not the sprite's own position, which may be a step ahead of what the frame
    // shows.
    Point2 place;
    uint8_t colour;
    bool is_viewer;

    // The centre's offset within the picture, in texels.
    int x_offset() const { return (picanm[tile].xoffset() + thing.xoffset) * (thing.cstat & kSpriteFlipX ? -1 : 1); }
    // The tile's offset and the sprite's are added before the flip changes the sign: 3 and 2 make
    // 5, or -5 when flipped.
    int y_offset() const { return (picanm[tile].yoffset() + thing.yoffset) * (thing.cstat & kSpriteFlipY ? -1 : 1); }
};

Marker marker_for(int spritenum) {
    const spriterec& thing = sprite[spritenum];
    Marker marker = {thing, tile_or_default(thing.picnum), thing.xy(), kOtherSpriteColour,
                     spritenum == playersprite[screenpeek]};
    // Only sprites of these statuses are placed between their old position in osprite and the
    // present one; the rest stand where they are.
    if (is_interpolated_status(thing.statnum))
        marker.place = {interpolate(osprite[spritenum].x, thing.x), interpolate(osprite[spritenum].y, thing.y)};
    if (thing.cstat & kSpriteBlocking) marker.colour = kBlockingSpriteColour;
    // Tested last, so that the viewer's colour wins over the blocking one.
    if (marker.is_viewer) marker.colour = kOwnSpriteColour;
    return marker;
}

// 128 map units from its middle to its head.
void draw_arrow(const Projection& map, const Marker& marker) {
    const int angle = marker.thing.ang;
    // The viewer looks straight up the map, so no rotation is needed: 128 units turned upwards
    // come to -32 times the scale, the same length as for the others.
    const Point2 heading =
        marker.is_viewer ? Point2{0, -32 * map.scale} : map.turned({cosine(angle) >> 7, sine(angle) >> 7});
    const Point2 along = {heading.x, Projection::stretched(heading.y)};
    // A quarter turn is right only on square pixels, so it is made from `heading` and stretched
    // afterwards, not made from `along`.
    const Point2 across = {-heading.y, Projection::stretched(heading.x)};
    const Point2 middle = map.to_screen(marker.place);
    // The shaft and the two barbs all end at the head.
    for (const Point2 tail : {middle - along, middle + across, middle - across})
        draw_screen_line(tail, middle + along, marker.colour);
}

void draw_picture(const Projection& map, const Marker& marker) {
    const spriterec& thing = marker.thing;
    if (map.scale < kSmallestScaleForPictures || !gotsector.test(thing.sectnum)) return;

    const Point2 middle = map.to_screen(marker.place);
    // From subpixels to the 16.16 position that rotatesprite takes.
    Point2 anchor = {middle.x << (16 - kSubpixelBits), middle.y << (16 - kSubpixelBits)};
    int angle = (thing.ang - map.angle) & kAngleMask;
    if (marker.is_viewer) {  // held still, 64 pixels behind the centre, or it would shiver as the view turns
        // yxaspect is a 16.16 ratio, so 64 times it is already 64 stretched pixels in the form
        // needed here.
        anchor = {xdim << 15, (ydim << 15) + yxaspect * 64};
        angle = 0;
    }
    // One zoom serves both directions, so only the horizontal repeat affects the size.
    rotatesprite(anchor.x, anchor.y, Projection::stretched(map.scale * thing.xrepeat), angle, thing.picnum, thing.shade,
                 thing.pal, thing.cstat & kSpriteTranslucent ? kScreenTranslucent : 0, windowx1, windowy1, windowx2,
                 windowy2);
}

// `direction` is a sine and a cosine; `length` is texels times the repeat.
Point2 along(Point2 direction, int32_t length) {
    // A sine of 1 is 16384, so the shift by 16 also divides by 4, which turns texels times repeat
    // into map units: 64 texels at a repeat of 64 are 4096, or 1024 units.
    return {mulshr(direction.x, length, 16), mulshr(direction.y, length, 16)};
}

void draw_wall_sprite(const Projection& map, const Marker& marker) {
    const spriterec& thing = marker.thing;
    const int width = tilesizx[marker.tile];
    // At right angles to the way the sprite faces, so the line runs along its picture.
    const Point2 direction = {sine(thing.ang), sine(thing.ang - kQuarterTurn)};
    // The end is measured from the start by the full width, so an odd width loses nothing to the
    // halving: 65 texels lie 32 before the middle and 33 after it.
    const Point2 start = marker.place - along(direction, thing.xrepeat * (width / 2 + marker.x_offset()));
    draw_line(map, start, start + along(direction, thing.xrepeat * width), marker.colour);
}

void draw_floor_sprite(const Projection& map, const Marker& marker) {
    const spriterec& thing = marker.thing;
    const int width = tilesizx[marker.tile];
    const int height = tilesizy[marker.tile];
    const Point2 facing = {cosine(thing.ang), sine(thing.ang)};
    // The same quarter turn as the direction of a wall sprite, made here by swapping the parts of
    // the vector.
    const auto sideways = [facing](int32_t length) {
        const Point2 ahead = along(facing, length);
        return Point2{ahead.y, -ahead.x};
    };

    // This corner is half the picture to the side and half ahead; the other three are found by
    // going back from it.
    const Point2 corner = marker.place + sideways(thing.xrepeat * (width / 2 + marker.x_offset())) +
                          along(facing, thing.yrepeat * (height / 2 + marker.y_offset()));
    const Point2 across = sideways(thing.xrepeat * width);
    const Point2 down = along(facing, thing.yrepeat * height);
    const Point2 corners[] = {corner, corner - across, corner - across - down, corner - down};
    // The remainder joins the fourth corner to the first and closes the outline.
    for (int i = 0; i < 4; ++i) draw_line(map, corners[i], corners[(i + 1) % 4], marker.colour);
}

// The textured map has drawn the floor sprites itself.
void draw_sprite(const Projection& map, const Marker& marker) {
    const int kind = marker.thing.kind();
    if (kind == kSpriteFace && map.textured) draw_picture(map, marker);
    if (kind == kSpriteFace && !map.textured) draw_arrow(map, marker);
    if (kind == kSpriteWall) draw_wall_sprite(map, marker);
    if (kind == kSpriteFloor && !map.textured) draw_floor_sprite(map, marker);
}

void draw_sprites(const Projection& map) {
    // The viewer's own sprite is on the map even if nothing else has marked it as known. A
    // negative number means there is none to mark.
    if (playersprite[screenpeek] >= 0) show2dsprite.set(playersprite[screenpeek]);
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
        for (int spritenum : sprites_in_sector(sectnum))
            if (show2dsprite.test(spritenum)) draw_sprite(map, marker_for(spritenum));
    }
}

}  // namespace

void drawoverheadmap(int32_t x, int32_t y, int32_t scale, int angle) {
    // Built once and shared by the three passes, so their lines agree.
    const Projection map = {{x, y}, scale, angle};
    draw_portals(map);
    draw_sprites(map);
    draw_solid_walls(map);
}
