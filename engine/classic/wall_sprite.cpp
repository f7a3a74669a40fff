// Wall sprites: upright rectangles that stand across their angle, projected and textured much as walls are.
#include <utility>

#include "engine/classic/snapshots.h"
#include "engine/classic/sprites.h"

namespace classic {

namespace {

struct Segment {
    Point2 start, end;

    // Positive in front, 0 on the line. The products wrap beyond about 46000 units.
    int32_t side_of(Point2 point) const { return cross(end - start, point - start); }
};

// The sprite's foot on the map, as seen from its front.
Segment footprint(const VisibleSprite& seen) {
    const spriterec& entry = seen.entry;
    const Point2 texel{entry.xrepeat * sine(entry.ang), entry.xrepeat * sine(entry.ang - kQuarterTurn)};
    const auto texels = [&](int32_t count) { return Point2{mulshr(texel.x, count, 16), mulshr(texel.y, count, 16)}; };
    const Point2 start = entry.xy() - texels((seen.size.x >> 1) + seen.flipped_offset().x);
    return {start, start + texels(seen.size.x)};
}

// Fills `lwall`: exact at every fourth column, and interpolated between.
void map_texture_columns(const Projection& where, int32_t width, bool reversed) {
    const int32_t from_centre = where.xb1 - halfxdimen;
    const int32_t top_step = -mulshr(where.ry1, width, 10);
    const int32_t bottom_step = (where.ry2 - where.ry1) >> 8;
    int32_t top = ((mulshr(where.rx1, xdimen, 10) - mulshr(from_centre, where.ry1, 9)) * width) >> 3;
    int32_t bottom = mulshr(where.rx1 - where.rx2, xdimen, 11) + mulshr(from_centre, bottom_step, 2);

    int32_t u = mulshr(top, krecip(bottom), 20);  // 24.8
    lwall[where.xb1] = u >> 8;
    for (int x = where.xb1 + 4; x <= where.xb2 + 3; x += 4) {
        top += top_step;
        bottom += bottom_step;
        const int32_t previous = std::exchange(u, mulshr(top, krecip(bottom), 20));
        const int32_t middle = (previous + u) >> 1;
        lwall[x - 3] = (previous + middle) >> 9;
        lwall[x - 2] = middle >> 8;
        lwall[x - 1] = (middle + u) >> 9;
        lwall[x] = u >> 8;
    }

    lwall[where.xb1] = std::max(lwall[where.xb1], 0);
    lwall[where.xb2] = std::min(lwall[where.xb2], width - 1);
    if (reversed) {
        for (int x = where.xb1; x <= where.xb2; ++x) lwall[x] = width - 1 - lwall[x];
    }
}

// Fills `swall` from the magnification, which changes evenly across the screen.
void map_distances(const Projection& where) {
    int32_t scale = divshl(xdimenscale, where.yb1, 19);
    const int32_t step = (divshl(xdimenscale, where.yb2, 19) - scale) / where.columns().count();
    for (int x = where.xb1; x <= where.xb2; ++x, scale += step) swall[x] = krecip(scale) << 2;
}

// The columns in which a wall that the sprite passes through is in front of it.
Columns beyond_crossing(const Segment& foot, const Segment& edge, Columns shared) {
    const int32_t start_side = foot.side_of(edge.start);
    const int32_t span = start_side - foot.side_of(edge.end);
    const Point2 along = edge.end - edge.start;
    const Point2 crossing =
        from_eye(edge.start) + Point2{muldiv(along.x, start_side, span), muldiv(along.y, start_side, span)};
    const int32_t depth = dmulshr(crossing.x, cosglobalang, crossing.y, singlobalang, 14);
    if (depth <= 0) return kNoColumns;
    const int32_t column = column_of({dmulshr(crossing.y, cosglobalang, -crossing.x, singlobalang, 14), depth});
    return shared.within(start_side < 0 ? Columns{column, shared.last} : Columns{shared.first, column});
}

// The columns in which a scan's wall is in front of the sprite.
Columns hidden_part(const VisibleSprite& seen, const Segment& foot, const Projection& where, int scan, Columns shared) {
    const auto all_if = [&](bool hidden) { return hidden ? shared : kNoColumns; };
    if (where.farthest() <= scan_projection[scan].nearest()) return kNoColumns;
    if (where.nearest() > scan_projection[scan].farthest()) return shared;

    const wallrec& blocker = wall[thewall[scan]];
    const Segment edge{blocker.xy(), wall_end(blocker)};
    if (const int32_t a = edge.side_of(foot.start), b = edge.side_of(foot.end); (a ^ b) >= 0) return all_if(a + b < 0);
    if (const int32_t a = foot.side_of(edge.start), b = foot.side_of(edge.end); (a ^ b) >= 0)
        return all_if(-(a + b) < 0);
    // A sprite hung right on a portal belongs to the sector that it is filed under.
    if (edge.side_of(seen.entry.xy()) == 0) return all_if(blocker.nextsector == seen.entry.sectnum);
    return beyond_crossing(foot, edge, shared);
}

HeightRange cut_by_room(HeightRange heights, const sectorrec& room) {
    if (!(room.ceilingstat & kPlaneParallax)) heights.top = std::max(heights.top, room.ceilingz);
    if (!(room.floorstat & kPlaneParallax)) heights.bottom = std::min(heights.bottom, room.floorz);
    return heights;
}

}  // namespace

bool draw_wall_sprite(const VisibleSprite& seen) {
    Segment foot = footprint(seen);
    Point2 left = to_view_space(from_eye(foot.start));
    Point2 right = to_view_space(from_eye(foot.end));
    if (left.y <= 0 && right.y <= 0) return false;
    const bool from_behind = !faces_eye(left, right);
    if (from_behind) {
        if (seen.has(kSpriteOneSided)) return false;
        std::swap(left, right);
        std::swap(foot.start, foot.end);
    }
    const std::optional<Projection> where = project_wall(left, right);
    if (!where) return false;

    const HeightRange heights = upright_heights(seen, seen.flipped_offset().y);
    const HeightRange shown = cut_by_room(heights, seen.room);
    owallmost(uwall, *where, shown.top - globalposz);
    owallmost(dwall, *where, shown.bottom - globalposz);
    const bool visible = clip_by_snapshots(where->columns(), [&](const Snapshot& snapshot, Columns shared) {
        return hidden_part(seen, foot, *where, snapshot.scan, shared);
    });
    if (!visible) return false;
    if (cursor_within(where->columns(), BottomRow::Included)) pick_sprite(seen);

    map_texture_columns(*where, seen.size.x, from_behind != seen.has(kSpriteFlipX));
    map_distances(*where);
    see_through_wallscan(seen.ink, upright_texture(seen, heights), where->columns());
    return true;
}

}  // namespace classic
