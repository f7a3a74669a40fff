// Start spots, random places and the first map of a network game.
#include "game/level/korspots.h"

#include <algorithm>
#include <array>

#include "engine/art/tiles.h"
#include "engine/base/fixed_point.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/world/sectors.h"
#include "game/app/korargs.h"
#include "game/app/koroptions.h"
#include "game/app/kortrace.h"
#include "game/level/korboard.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/ui/korflash.h"

// Finds places to put things in a network game. Start spots are collected from the map's markers
// while the board is prepared and handed out at random by netstartspot. Items go to the middle of
// a randomly drawn plain sector instead, found by a search that may come back empty. All draws go
// through krand_intercept, so machines with the same seed and the same order of calls agree on
// every place.
int32_t startspotcnt = 0;

namespace {

constexpr int kMaxStartSpots = 16;
constexpr int kSearchTries = 256;
constexpr int32_t kNarrowestRoom = 256;  // a sector must be wider than this both ways to get an item

constexpr int8_t kItemShade = -8;
constexpr uint8_t kItemClipDistance = 12;
constexpr uint8_t kItemRepeat = 16;

std::array<Spot, kMaxStartSpots> startspot;

std::optional<Spot> middle_of_plain_sector(int16_t sectnum) {
    const sectorrec& room = sector[sectnum];
    // Besides keeping items out of closed, tagged or sloped sectors, this ensures at least one
    // wall, which the first corner and the division below depend on.
    if (room.floorz <= room.ceilingz || room.lotag != 0 || (room.floorstat & kPlaneSloped) || room.wallnum <= 0)
        return std::nullopt;

    Point2 least = wall[room.wallptr].xy(), most = least, sum;
    for (int wallnum : walls_of(room)) {
        const Point2 corner = wall[wallnum].xy();
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        sum = sum + corner;
    }
    if (most.x - least.x <= kNarrowestRoom || most.y - least.y <= kNarrowestRoom) return std::nullopt;

    // The average of the corners: a square from 0 to 1024 gives 2048 / 4 = 512 on each axis. In an
    // L-shaped room this point can fall outside the walls, hence the test that follows.
    const Spot middle = {sum.x / room.wallnum, sum.y / room.wallnum, room.floorz, sectnum};
    if (inside(middle.x, middle.y, sectnum) != 1) return std::nullopt;
    return middle;
}

std::optional<Spot> search_for_spot(const char* trace_tag) {
    // The limit lets the search end on a map with no suitable sector. The same sector may be drawn
    // more than once.
    for (int tries = 0; tries < kSearchTries; ++tries) {
        // Scales 0..65535 to a sector number: with 100 sectors, 32768 gives 50 and 65535 gives 99,
        // so the result stays below numsectors.
        const auto sectnum = static_cast<int16_t>(mulshr(krand_intercept(trace_tag), numsectors, 16));
        if (const std::optional<Spot> spot = middle_of_plain_sector(sectnum)) return spot;
    }
    return std::nullopt;
}

}  // namespace

void add_start_spot(const Spot& spot) {
    // Spots beyond the sixteenth are dropped.
    if (startspotcnt < kMaxStartSpots) startspot[startspotcnt++] = spot;
}

Spot netstartspot() {
    const int choice = krand_intercept("PREP 564") % kMaxStartSpots;
    // A draw past the spots in use falls back on the first: with three spots, draws 3 to 15 all
    // give spot 0.
    return startspot[choice < startspotcnt ? choice : 0];
}

std::optional<Spot> findrandomspot() {
    return search_for_spot("PREP 521");
}

void placerandompic(int picnum) {
    const std::optional<Spot> spot = search_for_spot("PREP 585");
    const int spritenum = spot ? rqinsertsprite(spot->sectnum, Status::Inanimate) : -1;
    // Covers both failures, no spot found and no free sprite; the item is then simply left out.
    if (spritenum < 0) return;

    spriterec& item = sprite[spritenum];
    item.x = spot->x;
    item.y = spot->y;
    item.z = spot->z;
    item.shade = kItemShade;
    item.clipdist = kItemClipDistance;
    item.xrepeat = item.yrepeat = kItemRepeat;
    remember_sprite_position(spritenum);
    // Heights grow downward, so subtracting lifts the item: a tile 0 of 64 rows would give 64 * 16
    // * 2 = 2048.
    item.z -= tilesizy[0] * item.yrepeat * 2;  // every item floats alike, by half the height of tile 0
    item.picnum = static_cast<int16_t>(picnum);
}

void kornetpickmap() {
    // The flag and the map name must be settled before prepareboard, whose filters read the one
    // and whose actor records come from the other.
    if (!coopmode) noenemiesflag = true;
    if (switchlevelsflag) boardfilename = "NET1.MAP";
    setgamemode(fullscreen, xdimgame, ydimgame, bppgame);
    initpaletteshifts();
    prepareboard(boardfilename);
    clearview(0);
    fadein();
}
