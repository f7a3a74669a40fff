// Drawing the map from above.
#include "editor/overhead/map_picture.h"

#include <algorithm>
#include <vector>

#include "editor/app/camera.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/loops.h"
#include "editor/overhead/screen.h"
#include "engine/base/fixed_point.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"

namespace {

// Turns the map into lines, pixels and short texts, converting map points with the MapView it is
// handed. draw2dscreen lays down walls, vertices, sprites and the camera's arrow in that order, so
// later ones cover earlier ones; grid, start arrow, captions, stripes and pointer are separate
// calls whose order the caller picks. Colours come from an object's flags and, through blinking,
// from totalclock and the shared highlight state. The map is read and not changed, and
// drawlinepat, which the outlines alter, is put back after use.
constexpr int32_t kZoomForPoints = 256;  // from farther away, vertices and sprites are left out
constexpr int32_t kZoomForCaptions = 768;
constexpr int kMarkRadius = 2;
constexpr uint32_t kFootprintDashes = 0x99999999;
constexpr uint32_t kClippingDots = 0x11111111;

// The clock's own kBright bits are ORed in, so the colour alternates as totalclock runs, without a
// timer to keep. A colour that already has those bits would stay steady.
int blinking(int colour, bool blinks) {
    return blinks ? colour | (totalclock & kBright) : colour;
}

// Leaves room for a mark's full radius: with xdim at 640, x may run from 2 to 637. The ring's
// pixels also reach no farther than that from the centre.
bool mark_fits(Point2 pixel) {
    return pixel.x >= kMarkRadius && pixel.x < xdim - kMarkRadius && pixel.y >= kMarkRadius &&
           pixel.y < ydim16 - kMarkRadius;
}

// Pixels along an angle: 8 at the initial zoom.
Point2 heading(const MapView& view, int angle) {
    // The length grows with the zoom. For a cosine of 16384 and zoom 768, 16384 * 768 >> 11 is
    // 6144, and 6144 / 768 is 8 pixels; zoom 1536 gives 16.
    return {mulshr(cosine(angle), view.zoom, 11) / 768, mulshr(sine(angle), view.zoom, 11) / 768};
}

// Three lines leave the tip: one to the opposite end for the shaft, two to the points a quarter
// turn aside for the head. With ahead (8, 0) they end at (-8, 0), (0, -8) and (0, 8).
void draw_arrow(Point2 centre, Point2 ahead, int colour) {
    const Point2 aside = {ahead.y, -ahead.x};
    for (const Point2 tail : {-ahead, aside, -aside}) drawline16(centre + ahead, centre + tail, colour);
}

// Three pixels wide with a bright core: how a wall or sprite that stops shots is shown.
void draw_thick_line(Point2 from, Point2 to, bool steep, int colour) {
    // The flanks must shift across the line. A level line shifted along x would mostly cover
    // itself, so a steep one shifts in x and a flat one in y.
    const Point2 aside = steep ? Point2{1, 0} : Point2{0, 1};
    drawline16(from + aside, to + aside, colour);
    drawline16(from - aside, to - aside, colour);
    drawline16(from, to, colour + kBright);
}

// ---- Walls

int wall_colour(int wallnum) {
    const wallrec& edge = wall[wallnum];
    if (edge.nextwall < 0) return blinking(kGrey, wallnum == linehighlight);
    // draw2dscreen draws a portal from one of its two walls, so the highlight must also count when
    // it names the other side.
    return blinking(edge.cstat & kWallBlocking ? kMagenta : kRed,
                    wallnum == linehighlight || edge.nextwall == linehighlight);
}

void draw_wall(const MapView& view, int wallnum) {
    const wallrec& edge = wall[wallnum];
    const Point2 from = view.to_screen(edge.xy()), to = view.to_screen(wall_end(edge));
    if (edge.cstat & kWallHitscan) {
        draw_thick_line(from, to, magnitude(to.y - from.y) > magnitude(to.x - from.x), wall_colour(wallnum));
    } else {
        drawline16(from, to, wall_colour(wallnum));
    }
}

// A vertex that several walls share is drawn once for each, so one that blinks is drawn after all the steady ones.
void draw_vertices(const MapView& view) {
    for (const bool highlighted : {false, true}) {
        for (const int w : all_walls()) {
            const Point2 pixel = view.to_screen(wall[w].xy());
            // Outside a selection, show2dwall is ignored. Sprite highlights start at
            // kFirstSpriteHighlight, so a highlighted sprite does not match a wall's number here.
            if (highlighted == (w == pointhighlight || (highlightcnt > 0 && show2dwall.test(w))) && mark_fits(pixel))
                draw_square_mark(pixel, blinking(kGreen, highlighted));
        }
    }
}

// ---- Sprites

int sprite_colour(const spriterec& thing) {
    return thing.cstat & kSpriteBlocking ? kMagenta : kCyan;
}

void draw_ring(Point2 centre, int colour) {
    // Half of the offsets are enough, because each is also mirrored through the centre: eight
    // entries give 16 pixels.
    constexpr Point2 kHalfRing[] = {{-1, 2}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, -1}, {1, 1}, {1, -1}};
    for (const Point2 offset : kHalfRing) {
        draw_pixel(centre + offset, colour);
        draw_pixel(centre - offset, colour);
    }
}

void draw_outline(const MapView& view, std::span<const Point2> corners, uint32_t pattern, int colour) {
    // Two corners are one line. Treating them as a closed loop would draw it a second time
    // backwards, and the dashes could fill each other's gaps.
    const size_t sides = corners.size() == 2 ? 1 : corners.size();
    drawlinepat = pattern;
    for (size_t i = 0; i < sides; ++i)
        drawline16(view.to_screen(corners[i]), view.to_screen(corners[(i + 1) % corners.size()]), colour);
    // The pattern is global to line drawing, so leaving it set would dash whatever is drawn next.
    drawlinepat = kSolidLine;
}

void draw_extents(const MapView& view, const spriterec& thing, int colour) {
    world::Quad corners;
    if (thing.kind() == kSpriteWall) {
        const world::Segment line = world::wall_sprite_segment(thing);
        // The first two corners serve as the footprint's line. The other two repeat them in
        // reverse, so that the margins added below can open the line into a rectangle.
        corners = {line.to, line.from, line.from, line.to};  // a floor sprite without depth
        draw_outline(view, std::span(corners).first(2), kFootprintDashes, colour);
    } else if (thing.kind() == kSpriteFloor) {
        corners = world::floor_sprite_corners(thing);
        draw_outline(view, corners, kFootprintDashes, colour);
    } else {
        return;
    }
    if (showspriteextents != kExtentsAndClipping) return;
    // Margins are added in place, corner by corner, so both arrays must list the corners in the
    // same order.
    std::ranges::transform(corners, world::floor_sprite_margins(thing, yomswalldist), corners.begin(), std::plus{});
    draw_outline(view, corners, kClippingDots, colour);
}

void draw_sprite(const MapView& view, int number) {
    const spriterec& thing = sprite[number];
    const Point2 centre = view.to_screen(thing.xy());
    // The centre decides for the whole sprite: when it is off the window, an outline that would
    // reach inside is left out too.
    if (!mark_fits(centre)) return;
    const int colour = blinking(sprite_colour(thing), pointhighlight == kFirstSpriteHighlight + number ||
                                                          (highlightcnt > 0 && show2dsprite.test(number)));
    draw_ring(centre, colour);
    if (showspriteextents != kExtentsOff) draw_extents(view, thing, colour);

    const Point2 tip = centre + heading(view, thing.ang);
    if (thing.cstat & kSpriteHitscan) {
        // Tells steep from flat without the pixels. Counted in eighths of a turn, angle 0 becomes
        // 1, whose quarter bit (2) is clear, so flat; angle 2 becomes 3, whose bit is set, so
        // steep; angle 4 becomes 5, flat again.
        draw_thick_line(centre, tip, ((thing.ang + kEighthTurn) & kQuarterTurn) != 0, colour);
    } else {
        drawline16(centre, tip, colour);
    }
}

// ---- Captions

void draw_caption(const MapView& view, Point2 place, const std::string& text, int background) {
    const int width = textfonts[kFontSmall].cell_width * static_cast<int>(text.size());
    const Point2 centre = view.to_screen(place);
    const int left = centre.x - width / 2;
    // A caption is printed whole or not at all. The text's top is four rows above the centre, so a
    // centre at row 4 still starts at row 0.
    if (left >= 0 && left < xdim - width - 2 && centre.y > 3 && centre.y < ydim16 - 3)
        printext16(left, centre.y - 4, kBlack, background, text, kFontSmall);
}

// Asking for a caption costs more than finding out that it would not be seen.
bool is_in_view(const MapView& view, Point2 place) {
    // A rough test of the middle alone, made in map units. draw_caption still decides, since the
    // text's width is unknown until the text has been fetched.
    const Point2 least = view.to_map({0, 4}), most = view.to_map({xdim, ydim16 + 4});
    return place.x > least.x && place.x < most.x && place.y > least.y && place.y < most.y;
}

// ---- Stripes

// The screen columns, from 0 on, at which a sector's walls cross a level line of the map.
std::vector<int32_t> crossings(const MapView& view, int sectnum, int32_t y) {
    std::vector<int32_t> columns;
    for (const int w : walls_of(sectnum)) {
        Point2 upper = wall[w].xy(), lower = wall_end(wall[w]);
        if (upper.y > lower.y) std::swap(upper, lower);
        // The upper end counts and the lower does not, so a boundary passing through a vertex is
        // counted once there, not twice. Level walls are skipped by the same test, which keeps the
        // divisor below above 0.
        if (y < upper.y || y >= lower.y) continue;
        const int32_t column =
            view.to_screen({upper.x + muldiv(y - upper.y, lower.x - upper.x, lower.y - upper.y), y}).x;
        // Columns left of the window are dropped on purpose: fillsector reads from an odd count
        // that the row starts inside. Those beyond the right edge stay, and the result is in wall
        // order, not sorted.
        if (column >= 0) columns.push_back(column);
    }
    return columns;
}

}  // namespace

void draw2dgrid(const MapView& view, int level) {
    if (level <= 0) return;
    const Point2 corner = {editorgridextent, editorgridextent};
    const Point2 first = view.to_screen(-corner), last = view.to_screen(corner);
    Point2 previous = {-1, -1};
    // The square is symmetric, so one offset serves for a column and a row. The spacing must stay
    // above 0 for the loop to end; even kFinestGrid gives 32 units.
    for (int32_t offset = -editorgridextent; offset <= editorgridextent; offset += grid_spacing(level)) {
        const Point2 pixel = view.to_screen({offset, offset});
        // Seen from far away, several grid lines fall on the same pixel, and this draws them once.
        if (pixel.x != previous.x) drawline16(pixel.x, first.y, pixel.x, last.y, kDarkGrey);
        if (pixel.y != previous.y) drawline16(first.x, pixel.y, last.x, pixel.y, kDarkGrey);
        previous = pixel;
    }
}

void draw_start_position(const MapView& view) {
    const Point2 centre = view.to_screen({startposx, startposy});
    if (mark_fits(centre)) draw_arrow(centre, heading(view, startang), kBrown);
}

void draw2dscreen(const MapView& view, int camera_angle) {
    if (qsetmode == kVideoState3d) return;
    const bool shows_points = view.zoom >= kZoomForPoints;

    // The lower-numbered side draws a portal: of walls 4 and 9, wall 9 is skipped and wall 4 is
    // drawn. Its flags therefore set the line's colour and thickness.
    for (int w = numwalls - 1; w >= 0; --w)
        if (wall[w].nextwall < 0 || wall[w].nextwall >= w) draw_wall(view, w);  // a portal from one side only
    if (shows_points) draw_vertices(view);
    faketimerhandler();

    if (shows_points) {
        for (const int s : all_sectors())
            for (const int number : sprites_in_sector(s)) draw_sprite(view, number);
    }
    faketimerhandler();

    draw_arrow({halfxdim16, midydim16}, heading(view, camera_angle), kWhite);
}

void draw_captions(const MapView& view) {
    if (!showtags || view.zoom < kZoomForCaptions) return;
    for (const int s : all_sectors()) draw_caption(view, average_vertex({&s, 1}), ExtGetSectorCaption(s), kGrey);

    // Unlike in draw2dscreen, both sides of a portal are visited. Their captions share a middle,
    // so the lower-numbered wall's is printed last.
    for (int w = numwalls - 1; w >= 0; --w) {
        const Point2 middle = midpoint(wall[w].xy(), wall_end(wall[w]));
        if (is_in_view(view, middle)) draw_caption(view, middle, ExtGetWallCaption(w), kRed);
    }
    for (int s = 0; s < kMaxSprites; ++s)
        if (sprite[s].in_use()) draw_caption(view, sprite[s].xy(), ExtGetSpriteCaption(s), sprite_colour(sprite[s]));
}

void fillsector(const MapView& view, int sectnum, int colour) {
    constexpr int kStripePitch = 3;
    if (sectnum < 0) return;
    // An empty range to start from: if no wall widens it, the loop over the rows does not run.
    int32_t top = ydim16, bottom = -1;
    for (const int w : walls_of(sectnum)) {
        const int32_t row = view.to_screen(wall[w].xy()).y;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }

    // Changes every 4 clock ticks, which moves the stripes down: at clock 20, 5 & 3 is 1, so they
    // start one row lower. Phase 3 falls on the rows of phase 0, less the first stripe.
    const int phase = (totalclock >> 2) & 3;
    for (int row = std::max(top, 0) + phase; row <= std::min(bottom, ydim16 - 1); row += kStripePitch) {
        std::vector<int32_t> fillist = crossings(view, sectnum, view.to_map({0, row}).y);
        // Closed loops cross a level line an even number of times. Crossings at -40, 30, 90 and
        // 120 arrive as 30, 90 and 120; adding 0 gives the spans 0-30 and 90-120. Sorting must
        // come after this, and pairing leaves holes in the sector bare.
        if (fillist.size() % 2 != 0) fillist.push_back(0);  // the row begins inside the sector
        std::ranges::sort(fillist);
        for (size_t i = 0; i < fillist.size(); i += 2) drawline16(fillist[i], row, fillist[i + 1], row, colour);
    }
}

void draw_pointer(Point2 pixel) {
    const int colour = gridlock ? kLightRed : kWhite;
    // The arms stop short of pixels 0 and 1 on both axes, so the 2 x 2 block under the pointer
    // stays visible. Two lines per arm make it two pixels thick.
    const struct { int from, to; } arms[] = {{-8, -1}, {2, 9}};
    for (const int side : {0, 1}) {
        for (const auto [from, to] : arms) {
            drawline16(pixel + Point2{side, from}, pixel + Point2{side, to}, colour);
            drawline16(pixel + Point2{from, side}, pixel + Point2{to, side}, colour);
        }
    }
}

void draw_square_mark(Point2 pixel, int colour) {
    const Point2 corner = {kMarkRadius, kMarkRadius};
    draw_rectangle(pixel - corner, pixel + corner, colour);
}

void draw_cross_mark(Point2 pixel, int colour) {
    for (const Point2 corner : {Point2{kMarkRadius, kMarkRadius}, {kMarkRadius, -kMarkRadius}})
        drawline16(pixel - corner, pixel + corner, colour);
}
