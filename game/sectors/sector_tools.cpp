// Small things that several kinds of machinery do with sectors, and with the players in them.
#include "game/sectors/sector_tools.h"

#include "common/map_tags.h"
#include "engine/base/fixed_point.h"
#include "engine/world/sectors.h"
#include "game/player/korplayer.h"

// Answers questions about a sector's shape and changes its walls, shade or riders, keeping no
// state of its own. The shape functions walk the sector's walls; a sector without walls gives an
// inverted box that contains nothing.
Box bounding_box(int sectnum) {
    Box box;
    for (const int wallnum : walls_of(sectnum)) box.include(wall[wallnum].xy());
    return box;
}

Point2 centroid_of(int sectnum) {
    // Summed in 64 bits, since a few large coordinates could overflow 32.
    int64_t x = 0;
    int64_t y = 0;
    for (const int wallnum : walls_of(sectnum)) {
        x += wall[wallnum].x;
        y += wall[wallnum].y;
    }
    const int count = sector[sectnum].wallnum;
    return {static_cast<int32_t>(safe_divide(x, count)), static_cast<int32_t>(safe_divide(y, count))};
}

std::optional<std::array<int, 2>> find_panels(int sectnum) {
    std::array<int, 2> panels{};
    int count = 0;
    // A third panel finds the array full and is dropped, so the count stops at 2.
    for (const int wallnum : walls_of(sectnum))
        if (wall[wallnum].lotag == WallTag::Panel) append(panels, count, wallnum);
    return count == 2 ? std::optional(panels) : std::nullopt;
}

// Follows point2, not wall numbers, so it wraps around the loop. With 0 places it returns the wall
// itself.
int wall_after(int wallnum, int places) {
    for (; places > 0; --places) wallnum = wall[wallnum].point2;
    return wallnum;
}

void drag_to(int wallnum, Point2 point) {
    dragpoint(wallnum, point.x, point.y);
}

void shade_sector(int sectnum, int8_t shade) {
    sector[sectnum].ceilingshade = sector[sectnum].floorshade = shade;
    for (const int wallnum : walls_of(sectnum)) wall[wallnum].shade = shade;
}

bool is_player_in(int sectnum) {
    for (const int player : connected_players())
        if (cursectnum[player] == sectnum) return true;
    return false;
}

// Adds the step without any collision test and leaves cursectnum alone.
void carry_player(int player, Point3 step) {
    posx[player] += step.x;
    posy[player] += step.y;
    posz[player] += step.z;
    place_player_sprite(player);
    frameinterpolate = false;  // the walls move in whole tics, and the view must keep with them
}
