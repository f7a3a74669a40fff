// Map files of every version. A map that is accepted must also bear every query and edit.
#include "engine/world/map_file.h"

#include <algorithm>
#include <cstdlib>

#include "engine/art/tiles.h"
#include "engine/base/files.h"
#include "engine/world/sectors.h"
#include "engine/world/sight.h"
#include "engine/world/sprite_lists.h"
#include "fuzz/support/fuzz_target.h"
#include "tools/sampledata/kit/map_builder.h"

namespace {

// Loads each input as a map, first with the current loader and then with the old one, and explores
// the map if either accepts it. Exploring runs the sight, collision and movement queries between
// the start and the first few sprites and walls, with edits in between, so later queries meet a
// map that earlier steps have altered.
constexpr int kMostProbes = 8;  // of walls and of sprites, to keep each run short

// The position and sector are copies, so a call that moves them does not disturb the caller's.
void run_queries(Point3 from, int16_t sectnum, Point3 toward, int angle) {
    const Point3 direction = {toward.x - from.x, toward.y - from.y, toward.z - from.z};
    const Clearance clearance = {128, 1024, 1024};
    hitscan(from, sectnum, direction, kClipShots);
    cansee(from, sectnum, toward, 0);
    neartag(from, sectnum, angle, 1024, kSearchLotag | kSearchHitag);
    getzrange(from.x, from.y, from.z, sectnum, clearance.walldist, kClipMovement);
    clipmove(from.x, from.y, from.z, sectnum, direction.x << kMoveShift, direction.y << kMoveShift, clearance,
             kClipMovement);
    pushmove(from.x, from.y, from.z, sectnum, clearance, kClipMovement);
}

void explore(const MapStart& start) {
    const Point3 origin = {start.x, start.y, start.z};
    // Stops at the first unused slot, even if sprites follow it.
    for (int s = 0; s < kMostProbes && sprite[s].in_use(); ++s) {
        run_queries(origin, start.sectnum, sprite[s].xyz(), start.ang);
        run_queries(sprite[s].xyz(), sprite[s].sectnum, origin, sprite[s].ang);
        setspritez(s, origin.x, origin.y, origin.z);
    }
    for (int w = 0; w < std::min<int>(numwalls, kMostProbes); ++w) {
        run_queries(origin, start.sectnum, {wall[w].x, wall[w].y, 0}, start.ang);
        // Looked up afresh for each wall, as setfirstwall below may reorder the walls. A wall that
        // no sector owns skips the edits.
        const int owner = sectorofwall(w);
        if (owner < 0) continue;
        nextsectorneighborz(owner, origin.z, Plane::Floor, Toward::Down);
        alignflorslope(owner, origin.x, origin.y, origin.z);
        setfirstwall(owner, w);
    }
    // Wall 0 exists only if the map has walls.
    if (numwalls > 0) dragpoint(0, origin.x, origin.y);
}

sampledata::MapBuilder furnished_map() {
    using namespace sampledata;
    MapBuilder map;
    map.add_room(rectangle(0, 0, 2048, 2048));
    // The rooms meet along x = 2048, from y = 512 to 1536.
    map.slope_floor(map.add_room(rectangle(2048, 512, 3072, 1536)), -1024);
    map.room(1).lotag = 1;
    for (const int kind : {kSpriteFace, kSpriteWall, kSpriteFloor})
        map.add_sprite({600 + 40 * kind, 1024}, 0).cstat = kind | kSpriteBlocking | kSpriteHitscan;
    // The start is 248 units short of the tagged room, well within the 1024 that neartag searches.
    map.set_start({1800, 900}, 0);
    return map;
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    set_tile_size(0, 32, 64);
    const sampledata::MapBuilder map = furnished_map();
    // Must be set before saveoldboard, which writes the installed map in this old version.
    mapversion = 5;
    if (saveoldboard("five.map", map.install()) != 0) std::abort();

    ByteWriter four;  // one sector with one wall, and one sprite
    four(4, 0, 0, 0, std::array<int16_t, 7>{0, 0, 1, 1, 1, 0, 1});
    four.pad(28 + 32 + 40);
    return {four.release(), read_file("five.map").value_or(Bytes{}), map.file(6), map.file(7), map.file(8)};
}

void fuzz_one(ByteSpan input) {
    MapStart start;
    // Zero means accepted, so the old loader runs only when the first has refused.
    if (load_map_image(input, start) == 0 || load_old_map_image(input, start) == 0) explore(start);
}
