// Finds what lies under the editor's cursor by shooting a ray through that pixel.
#include "engine/polygon/scene/rooms.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"
#include "engine/world/sight.h"

namespace polygon {
namespace {

constexpr int16_t kOverlaid = kWallMasked | kWallOneWay;
constexpr uint32_t kEverySpriteAndOverlay = 0xFFFF0000 | kOverlaid;

Point3 direction_through(Vec2 pixel) {
    const Ray ray = ray_through(pixel);
    const Vec2 forward = to_vec2({cosglobalang, singlobalang});
    // The field of view and the aspect shape the ray as they shape the view, so it meets what shows under the cursor.
    const Vec2 level = forward * ray.ahead + forward.turned_right() * (ray.aside.x * viewingrange / kFixedOne);
    const double down = ray.aside.y * polyview.gxyaspect * (1 << kSineShift);
    // Small enough for hitscan's products; z units are 16 times finer.
    return {to_int32(level.x) >> 12, to_int32(level.y) >> 12, to_int32(down) >> 8};
}

void pick_wall(const Hit& hit) {
    const wallrec& edge = wall[hit.wall];
    searchstat = kPickWall;
    searchwall = hit.wall;
    if (edge.nextwall < 0) return;

    const Heights beyond = getzsofslope(edge.nextsector, hit.x, hit.y);
    if (hit.z > beyond.floor) {
        if (edge.cstat & kWallSwapBottom) searchwall = edge.nextwall;
    } else if (hit.z > beyond.ceiling && (edge.cstat & kOverlaid)) {
        searchstat = kPickMaskedWall;
    }
}

void pick_plane(const Hit& hit) {
    const Heights here = getzsofslope(hit.sector, hit.x, hit.y);
    searchstat = 2 * int64_t{hit.z} >= int64_t{here.ceiling} + here.floor ? kPickFloor : kPickCeiling;
}

}  // namespace

void pick_under_cursor() {
    const Point3 direction = direction_through(to_vec2({searchx, searchy}));
    hitallsprites = 1;
    const Hit hit = hitscan({globalposx, globalposy, globalposz}, globalcursectnum, direction, kEverySpriteAndOverlay);
    hitallsprites = 0;

    searchit = kSearchOff;
    searchsector = hit.sector;
    if (hit.sector < 0) {
        searchstat = kPickNothing;
    } else if (hit.wall >= 0) {
        pick_wall(hit);
    } else if (hit.sprite >= 0) {
        searchstat = kPickSprite;
        searchwall = hit.sprite;
    } else {
        pick_plane(hit);
    }
}

}  // namespace polygon
