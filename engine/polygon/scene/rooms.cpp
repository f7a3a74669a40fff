// Draws a view: opens the window in the span clipper, then scans sectors and draws their bunches, nearest first.
#include "engine/polygon/scene/rooms.h"

#include <utility>

#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/draw_calls.h"
#include "engine/polygon/gl/state.h"
#include "engine/polygon/scene/span_clipper.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/pick.h"
#include "engine/scene/scans.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"

using namespace polygon;

namespace {

constexpr double kBesideEye = 1e32;            // the column of a wall's end that is not ahead
constexpr double kScanNearDepth = 1.0 / 4096;  // walls are scanned far nearer than they are drawn
constexpr double kCloseDistanceSquared = 260;

std::array<double, kMaxScans> dxb1, dxb2;  // each scan's left and right column

// ---- Scanning

bool is_ahead(const spriterec& candidate) {
    return dot(offset_of(candidate.xy()), {polyview.gcosang, polyview.gsinang}) > 0;
}

// A portal this close to the eye may be cut away with the near depth, so it cannot be left to lead to its sector.
bool is_close_portal(const wallrec& edge, Vec2 start, Vec2 end) {
    if (edge.nextsector < 0 || (edge.cstat & kWallOneWay) || gotsector.test(edge.nextsector)) return false;
    const double area = cross(start, end);
    return area * area <= dot(end - start, end - start) * kCloseDistanceSquared;
}

// With the camera's rounded sines, as `wallfront` and the sprite sort see it.
Vec2 to_scan_space(Vec2 offset) {
    constexpr double kToViewUnits = 1 / (kViewUnit * (1 << kSineShift));
    return Vec2{offset.y * cosglobalang - offset.x * singlobalang,
                offset.x * cosviewingrangeglobalang + offset.y * sinviewingrangeglobalang} *
           kToViewUnits;
}

void scan_wall(int wallnum, int sectnum) {
    const wallrec& edge = wall[wallnum];
    const Vec2 start = offset_of(edge.xy()), end = offset_of(wall_end(edge));
    if (is_close_portal(edge, start, end)) push_border_sector(edge.nextsector);

    const Vec2 from = to_scan_space(start), to = to_scan_space(end);
    if ((from.y < kScanNearDepth && to.y < kScanNearDepth) || cross(from, to) >= 0) return;
    const double left = from.y >= kScanNearDepth ? column_of(from) : -kBesideEye;
    const double right = to.y >= kScanNearDepth ? column_of(to) : kBesideEye;
    const int scan = left < right ? add_scan(wallnum, sectnum) : -1;
    if (scan < 0) return;
    dxb1[scan] = left;
    dxb2[scan] = right;
}

void scan_one_sector(int sectnum) {
    collect_sprites(sectnum, is_ahead);
    gotsector.set(sectnum);

    const int first_scan = numscans;
    int loop_start = numscans;
    for (const int wallnum : walls_of(sectnum)) {
        scan_wall(wallnum, sectnum);
        if (wall[wallnum].point2 >= wallnum) continue;
        close_scan_loop(loop_start);
        loop_start = numscans;
    }
    close_scan_loop(loop_start);  // a sector that the editor is still drawing may end in an open loop
    form_bunches(first_scan, [](int scan, int next_scan) { return dxb1[next_scan] < dxb2[scan]; });
}

// The bunch's first scan that ends right of a column, which the bunch must do.
int scan_reaching(int bunch, double column) {
    int scan = bunchfirst[bunch];
    while (dxb2[scan] <= column) scan = p2[scan];
    return scan;
}

// ---- The view

// The view window, with a margin, as it lies on the level screen; less what a steep pitch puts behind the eye.
Convex<Vec2> window_on_level_screen() {
    constexpr double kMarginBefore = 1, kMarginAfter = 2;
    const double right = xdimen + kMarginAfter, bottom = ydimen + kMarginAfter;
    const Vec2 centre = {polyview.ghalfx, polyview.ghoriz};

    Convex<Ray> rays;
    for (const Vec2 corner :
         {Vec2{-kMarginBefore, -kMarginBefore}, {right, -kMarginBefore}, {right, bottom}, {-kMarginBefore, bottom}})
        rays.push_back(ray_through(corner));

    Convex<Vec2> window;
    for (const Ray& ray : clipped(rays, [](const Ray& corner) { return corner.ahead - 1; }))
        window.push_back(ray.aside * (polyview.ghalfx / ray.ahead) + centre);
    return window;
}

void draw_bunches() {
    // The mirror itself is the first bunch. Seen from behind it would hide everything, so it is not put in order.
    if (std::exchange(inpreparemirror, false) && numbunches > 0) {
        polyrend_drawalls(0);
        remove_bunch(0);
    }
    while (numbunches > 0) {
        const int nearest = nearest_bunch(polyrend_bunchfront);
        polyrend_drawalls(nearest);
        automap_bunch(nearest);
        remove_bunch(nearest);
    }
}

}  // namespace

void polyrend_scansector(int sectnum) {
    if (!is_valid_sector(sectnum)) return;
    if (automapping) show2dsector.set(sectnum);
    sectorbordercnt = 0;
    push_border_sector(sectnum);
    while (sectorbordercnt > 0) scan_one_sector(sectorborder[--sectorbordercnt]);
}

int polyrend_bunchfront(int bunch1, int bunch2) {
    const int first1 = bunchfirst[bunch1], first2 = bunchfirst[bunch2];
    if (dxb1[first1] >= dxb2[bunchlast[bunch2]] || dxb1[first2] >= dxb2[bunchlast[bunch1]]) return kNoOrder;
    if (dxb1[first1] < dxb1[first2]) return wallfront(scan_reaching(bunch1, dxb1[first2]), first2);
    return wallfront(first1, scan_reaching(bunch2, dxb1[first1]));
}

bool polyrend_scan_covers(int scan, double column) {
    return dxb1[scan] <= column && column <= dxb2[scan];
}

void polyrend_drawrooms() {
    if (rendmode == kRenderClassic) return;
    if (rendmode == kRenderOpenGl) begin_opengl_view();
    set_polygon_view();

    const Convex<Vec2> window = window_on_level_screen();
    if (window.size() < 3) return;
    open_spans(window);

    locate_camera_sector();
    if (searchit == kSearchWanted) pick_under_cursor();
    numbunches = numscans = 0;
    polyrend_scansector(globalcursectnum);
    draw_bunches();

    if (rendmode == kRenderOpenGl) use_sprite_depth_test();
}
