// The walk through the sectors: finds the walls that face the eye, and has them drawn nearest first.
#include "engine/classic/rooms.h"

#include "engine/classic/classic.h"
#include "engine/classic/materials.h"
#include "engine/classic/projection.h"
#include "engine/classic/snapshots.h"
#include "engine/classic/view_tables.h"
#include "engine/scene/draw_list.h"
#include "engine/world/automap.h"

namespace classic {

bool globparaceilclip, globparaflorclip;

namespace {

bool is_ahead(const spriterec& candidate) {
    return dot(from_eye(candidate.xy()), {cosglobalang, singlobalang}) > 0;
}

// Whether the wall's line passes within sqrt(32) units of the eye. Such a portal may be cut off by the near plane and
// never become a scan, although the sector behind it fills the view.
bool eye_touches(Point2 start, Point2 end) {
    constexpr int32_t kLargestArea = 1 << 18;
    const int32_t area = cross(start, end);
    const Point2 along = end - start;
    return area >= -kLargestArea && area < kLargestArea && mulshr(area, area, 5) <= dot(along, along);
}

void scan_wall(int wallnum, int sectnum) {
    const wallrec& edge = wall[wallnum];
    const Point2 start = from_eye(edge.xy());
    const Point2 end = from_eye(wall_end(edge));
    if (edge.nextsector >= 0 && !(edge.cstat & kWallOneWay) && !gotsector.test(edge.nextsector) &&
        eye_touches(start, end))
        push_border_sector(edge.nextsector);

    const Point2 left = to_view_space(start);
    const Point2 right = to_view_space(end);
    if ((left.y < kNearDepth && right.y < kNearDepth) || !faces_eye(left, right)) return;
    const std::optional<Projection> projection = project_wall(left, right);
    if (!projection) return;
    if (const int scan = add_scan(wallnum, sectnum); scan >= 0) scan_projection[scan] = *projection;
}

void scan_walls(int sectnum) {
    const int first_scan = numscans;
    int first_of_loop = numscans;
    for (const int wallnum : walls_of(sectnum)) {
        scan_wall(wallnum, sectnum);
        if (wall[wallnum].point2 < wallnum) {
            close_scan_loop(first_of_loop);
            first_of_loop = numscans;
        }
    }
    close_scan_loop(first_of_loop);  // in case the map's last loop does not close
    form_bunches(first_scan, [](int scan, int next) { return scan_projection[scan].xb2 >= scan_projection[next].xb1; });
}

// The first scan of a bunch that reaches a column.
int scan_reaching(int bunch, int32_t column) {
    int scan = bunchfirst[bunch];
    while (scan_projection[scan].xb2 < column) scan = p2[scan];
    return scan;
}

void check_eye_height() {
    const Heights heights = getzsofslope(globalcursectnum, globalposx, globalposy);
    globparaceilclip = globalposz >= heights.ceiling;
    globparaflorclip = globalposz <= heights.floor;
}

}  // namespace

void scansector(int sectnum) {
    if (sectnum < 0) return;
    if (automapping) show2dsector.set(sectnum);
    sectorbordercnt = 0;
    push_border_sector(sectnum);
    while (sectorbordercnt > 0) {
        const int next = sectorborder[--sectorbordercnt];
        collect_sprites(next, is_ahead);
        gotsector.set(next);
        scan_walls(next);
    }
}

int bunchfront(int bunch1, int bunch2) {
    const int32_t left1 = scan_projection[bunchfirst[bunch1]].xb1;
    const int32_t left2 = scan_projection[bunchfirst[bunch2]].xb1;
    if (scan_projection[bunchlast[bunch2]].xb2 < left1 || scan_projection[bunchlast[bunch1]].xb2 < left2)
        return kNoOrder;
    const int32_t first_shared = std::max(left1, left2);
    return wallfront(scan_reaching(bunch1, first_shared), scan_reaching(bunch2, first_shared));
}

void draw_rooms() {
    aim_drawers();
    update_view_tables();
    open_all_columns();
    withdraw_snapshots(0);

    locate_camera_sector();
    if (is_valid_sector(globalcursectnum)) {
        check_eye_height();
        scansector(globalcursectnum);
    }
    if (inpreparemirror) {
        inpreparemirror = false;
        draw_mirror_opening();
    }
    while (numbunches > 0 && numhits > 0) {
        const int bunch = nearest_bunch(bunchfront);
        drawalls(bunch);
        automap_bunch(bunch);
        remove_bunch(bunch);
    }
}

}  // namespace classic
