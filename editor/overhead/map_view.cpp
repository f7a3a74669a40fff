// Between map and screen, snapping, and finding what is under the pointer.
#include "editor/overhead/map_view.h"

#include <algorithm>

#include "editor/app/camera.h"
#include "editor/geometry/loops.h"
#include "editor/overhead/screen.h"
#include "engine/base/fixed_point.h"

// Holds the 2D mode's scale and grid settings and answers what a pixel or map point refers to. A
// pixel goes through getpoint to a map point, which is then snapped or compared with walls and
// sprites; distances are measured in map units, so picking does not depend on the zoom. The
// searches return numbers into the wall and sprite arrays, which go stale when those are
// renumbered.
int32_t zoom = 768;
int16_t grid = 3;
bool gridlock = true;
bool showtags = true;
int16_t showspriteextents = kExtentsFootprint;

namespace {

constexpr uint32_t kPickRadius = 1024;  // map units, whatever the zoom

bool is_snapping() {
    return grid > 0 && gridlock;
}

Point2 within_grid_square(Point2 place) {
    return {std::clamp(place.x, -editorgridextent, editorgridextent),
            std::clamp(place.y, -editorgridextent, editorgridextent)};
}

}  // namespace

Point2 MapView::to_screen(Point2 place) const {
    // At zoom 768, a point 1024 units right of the centre lands 1024 * 768 >> 14 = 48 pixels right
    // of the middle.
    return {halfxdim16 + mulshr(place.x - centre.x, zoom, kZoomShift),
            midydim16 + mulshr(place.y - centre.y, zoom, kZoomShift)};
}

Point2 MapView::to_map(Point2 pixel) const {
    return centre +
           Point2{divshl(pixel.x - halfxdim16, zoom, kZoomShift), divshl(pixel.y - midydim16, zoom, kZoomShift)};
}

MapView current_view() {
    return {{posx, posy}, zoom};
}

Point2 getpoint(Point2 pixel) {
    // The camera is clamped and stored first, because current_view takes its centre from it.
    const Point2 camera = within_grid_square({posx, posy});
    posx = camera.x;
    posy = camera.y;
    return within_grid_square(current_view().to_map(pixel));
}

Point2 snap_to_grid(Point2 place) {
    if (!is_snapping()) return place;
    const int32_t spacing = grid_spacing(grid);
    // The mask rounds down and needs a spacing that is a power of two. With 256, 300 becomes 428 &
    // -256 = 256, and 400 becomes 512.
    return {(place.x + spacing / 2) & -spacing, (place.y + spacing / 2) & -spacing};
}

Point2 adjustmark(Point2 place, int count) {
    Point2 snapped = snap_to_grid(place);
    // A sixteenth of the spacing, so 16 units at grid 3. Without snapping it is 0, and no vertex
    // can be nearer than that.
    uint32_t radius = is_snapping() ? grid_spacing(grid) / 16 : 0;
    for (const int w : first_walls(count)) {
        const uint32_t distance = manhattan_distance(place, wall[w].xy());
        if (distance >= radius) continue;
        radius = distance;
        snapped = wall[w].xy();
    }
    return snapped;
}

int16_t getlinehighlight(Point2 place) {
    if (numwalls == 0) return -1;
    int nearest = 0;
    uint32_t least_distance = UINT32_MAX;
    for (const int w : all_walls()) {
        const uint32_t distance = manhattan_distance(place, getclosestpointonwall(place, w));
        if (distance > least_distance) continue;
        least_distance = distance;
        nearest = w;
    }
    const wallrec& edge = wall[nearest];
    // The two sides of a portal lie at the same distance, so the side is chosen by the cross
    // product's sign.
    const bool faces_point = wide_cross(wall_vector(edge), place - edge.xy()) > 0;
    return static_cast<int16_t>(edge.nextwall < 0 || faces_point ? nearest : edge.nextwall);
}

// A later candidate wins a tie, so a sprite wins against a vertex.
int16_t getpointhighlight(Point2 place) {
    if (numwalls == 0) return -1;
    int nearest = -1;
    // With the grid off, a vertex or sprite is picked only when the point is exactly on it.
    uint32_t radius = grid > 0 ? kPickRadius : 0;
    const auto consider = [&](Point2 candidate, int highlight) {
        const uint32_t distance = manhattan_distance(place, candidate);
        if (distance > radius) return;
        radius = distance;
        nearest = highlight;
    };
    for (const int w : all_walls()) consider(wall[w].xy(), w);
    for (int s = 0; s < kMaxSprites; ++s)
        if (sprite[s].in_use()) consider(sprite[s].xy(), kFirstSpriteHighlight + s);
    return static_cast<int16_t>(nearest);
}
