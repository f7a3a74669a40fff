// Swinging and revolving doors.
#include "game/sectors/hinged_doors.h"

#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "game/sectors/sector_tools.h"

namespace {

// Turns door sectors by moving their wall points about a fixed pivot. The prepare functions store
// the points as the map draws them; each tic the movers change an angle and place the points
// afresh from that stored layout, so rounding errors do not build up. A swinging door turns unit
// by unit while swinganginc is nonzero and backs off from a connected player it touches. A
// revolving door turns on every call and tests for no player.
constexpr int kTurnPerTic = 12;  // angle units, for both kinds
constexpr int kLeafWalls = 4;
constexpr int32_t kPlayerRadius = 128;
constexpr int kLongestRetreat = 256;  // angle units

// Whether either sector has a portal into the other.
bool testneighborsectors(int a, int b) {
    // Portals are mutual, so either sector can be searched for the other; the one with fewer walls
    // is quicker.
    if (sector[b].wallnum < sector[a].wallnum) std::swap(a, b);
    for (const int wallnum : walls_of(a))
        if (wall[wallnum].nextsector == b) return true;
    return false;
}

Point2 rest_point(const SwingingDoor& door, int point) {
    return {door.swingx[point], door.swingy[point]};
}

void place_leaf(const SwingingDoor& door) {
    for (int point = 1; point < kLeafWalls; ++point)
        drag_to(door.swingwall[point], rotatepoint(rest_point(door, 0), rest_point(door, point), door.swingang));
}

void stop_at_either_end(SwingingDoor& door) {
    // Only an exact match stops the door, so the angle has to move one unit at a time. A full turn
    // that a mask can wrap is a power of two, and a quarter of that is no multiple of 12: steps of
    // a whole tic would jump over the end.
    if (door.swingang == door.swingangclosed || door.swingang == door.swingangopen) door.swinganginc = 0;
}

void turn_one_unit(SwingingDoor& door) {
    // The mask lets a free-standing door open downward from 0: the first unit gives kFullTurn - 1,
    // and it stops at kFullTurn - kQuarterTurn.
    door.swingang = (door.swingang + door.swinganginc) & kAngleMask;
    stop_at_either_end(door);
}

bool touches(const SwingingDoor& door, int player) {
    // A door that grows out of a wall lists its points backward, which puts its walls one entry further on.
    const int first = door.swingangopendir > 0 ? 1 : 0;
    // In a backward list the wall that starts at entry 1 ends at entry 0, so entries 1 to 4 are
    // the four sides. Entry 4 serves this test alone.
    for (int entry = first; entry < first + kLeafWalls; ++entry)
        if (clipinsidebox(posx[player], posy[player], door.swingwall[entry], kPlayerRadius) != 0) return true;
    return false;
}

void give_way(SwingingDoor& door, int player, int16_t angle_before) {
    const int sectnum = cursectnum[player];
    if (!is_valid_sector(sectnum)) return;
    if (sectnum != door.swingsector && !testneighborsectors(sectnum, door.swingsector)) return;

    for (int tries = 0; tries < kLongestRetreat && door.swinganginc != 0 && touches(door, player); ++tries) {
        // The first try takes back this tic's turn and reverses the door; each later one retreats
        // a further unit. A door that went from 24 to 36 is put at 24, then 23, 22 and so on,
        // until the player is clear, an end is reached or the tries run out.
        if (tries == 0) {
            door.swinganginc = -door.swinganginc;
            door.swingang = angle_before;
            stop_at_either_end(door);
        } else {
            turn_one_unit(door);
        }
        place_leaf(door);
    }
}

}  // namespace

SwingingDoor prepare_swinging_door(int sectnum, int hinge_wall) {
    SwingingDoor door{.swingsector = static_cast<int16_t>(sectnum)};
    // Four walls that lead back to the hinge point form a leaf of their own. Otherwise the leaf is
    // part of a longer loop, and its points are taken backward from the far end of the hinge wall.
    const bool free_standing = wall[wall_after(hinge_wall, kLeafWalls)].xy() == wall[hinge_wall].xy();
    if (free_standing) {
        for (int entry = 0; entry < kLeafWalls; ++entry) door.swingwall[entry] = wall_after(hinge_wall, entry);
        door.swingangopen = kFullTurn - kQuarterTurn;
        door.swingangopendir = -1;
    } else {
        door.swingwall[0] = wall_after(hinge_wall);
        for (int entry = 1; entry <= kLeafWalls; ++entry) door.swingwall[entry] = lastwall(door.swingwall[entry - 1]);
        door.swingangopen = kQuarterTurn;
        door.swingangopendir = 1;
    }
    // These points stand for angle 0, so the map has to show the door closed.
    for (int point = 0; point < kLeafWalls; ++point) {
        door.swingx[point] = wall[door.swingwall[point]].x;
        door.swingy[point] = wall[door.swingwall[point]].y;
    }
    return door;
}

void operate_swinging_door(SwingingDoor& door) {
    if (door.swinganginc != 0) {
        door.swinganginc = -door.swinganginc;
    } else {
        door.swinganginc = door.swingang == door.swingangclosed ? door.swingangopendir : -door.swingangopendir;
    }
}

void move_swinging_door(SwingingDoor& door) {
    if (door.swinganginc == 0) return;

    const int16_t angle_before = door.swingang;
    for (int unit = 0; unit < kTurnPerTic && door.swinganginc != 0; ++unit) turn_one_unit(door);
    place_leaf(door);

    if (door.swinganginc == 0) return play_at(Sound::SwingDoorStop, rest_point(door, 0), kSoundPositioned);
    for (const int player : connected_players()) give_way(door, player, angle_before);
}

std::optional<RevolvingDoor> prepare_revolving_door(int sectnum) {
    const IndexRange walls = walls_of(sectnum);
    if (walls.count == 0 || walls.count > kMaxRevolvingPoints) return std::nullopt;

    const Point2 pivot = centroid_of(sectnum);
    RevolvingDoor door{
        .revolvesector = static_cast<int16_t>(sectnum), .revolvepivotx = pivot.x, .revolvepivoty = pivot.y};
    for (int point = 0; point < walls.count; ++point) {
        door.revolvex[point] = wall[walls.first + point].x;
        door.revolvey[point] = wall[walls.first + point].y;
    }
    return door;
}

void move_revolving_door(RevolvingDoor& door) {
    door.revolveang = (door.revolveang - kTurnPerTic) & kAngleMask;
    const Point2 pivot{door.revolvepivotx, door.revolvepivoty};
    const IndexRange walls = walls_of(door.revolvesector);
    for (int point = 0; point < std::min(walls.count, kMaxRevolvingPoints); ++point)
        drag_to(walls.first + point, rotatepoint(pivot, {door.revolvex[point], door.revolvey[point]}, door.revolveang));
}
