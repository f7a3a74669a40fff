// Floor doors: two panels over a pit.
//
// The map draws the door open. Its sector is the gap, and each panel is the sector behind one of its two tagged walls.
#include "game/sectors/floor_doors.h"

#include <cstdlib>

#include "game/media/korsound.h"
#include "game/sectors/sector_tools.h"

std::array<floordoorrecord, kMaxFloorDoors> floordoor;
int32_t numfloordoors = 0;
std::array<int32_t, kMaxSectors> fdxref;

namespace {

constexpr int32_t kSlidePerTic = 12;
constexpr int32_t kRemainingWidth = 50;  // of an open panel

enum Direction { kNorth, kEast, kSouth, kWest };
constexpr std::array<Point2, kFloorDoorDirections> kDirectionVectors = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

Direction direction_away(Point2 first, Point2 second) {
    if (first.x == second.x) return second.y <= first.y ? kSouth : kNorth;
    return first.x < second.x ? kWest : kEast;
}

// Brings a corner of the first panel and the facing one of the second together, one unit apart.
void close_corners(int first, int second) {
    const Point2 a = wall[first].xy();
    const Point2 b = wall[second].xy();
    const Point2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    drag_to(first, middle);
    drag_to(second, middle - kDirectionVectors[direction_away(a, b)]);
}

// From a closed panel's edge to just short of its far side.
int32_t travel_of(int panel_wall, Direction direction) {
    const Point2 width = wall[wall_after(wall[panel_wall].nextwall, 2)].xy() - wall[panel_wall].xy();
    const bool along_y = direction == kNorth || direction == kSouth;
    return std::abs(along_y ? width.y : width.x) - kRemainingWidth;
}

void slide_panel(int panel_wall, int32_t& distance_left, Point2 direction) {
    if (distance_left <= 0) return;
    const int32_t distance = std::min(distance_left, kSlidePerTic);
    distance_left -= distance;
    for (const int corner : {panel_wall, wall_after(panel_wall)})
        drag_to(corner, wall[corner].xy() + Point2{direction.x * distance, direction.y * distance});
}

}  // namespace

void clear_floor_doors() {
    floordoor.fill({});
    numfloordoors = 0;
    fdxref.fill(-1);
}

void prepare_floor_door(int sectnum) {
    const auto panels = find_panels(sectnum);
    if (!panels || numfloordoors >= kMaxFloorDoors) return;
    const int first = (*panels)[0];
    const int second = (*panels)[1];
    if (wall[first].nextwall < 0 || wall[second].nextwall < 0) return;

    const Direction direction = direction_away(wall[first].xy(), wall_end(wall[second]));
    close_corners(first, wall_after(second));
    close_corners(wall_after(first), second);

    fdxref[sectnum] = numfloordoors;
    floordoor[numfloordoors++] = {.sector = sectnum,
                                  .panel_wall = {first, second},
                                  .distance_left = {travel_of(first, direction), travel_of(second, direction)},
                                  .direction = direction};
}

void open_floor_door(int sectnum) {
    if (fdxref[sectnum] < 0) return;
    floordoor[fdxref[sectnum]].state = FloorDoorState::Opening;
    play_unpositioned(Sound::FloorDoor);
}

bool covered_by_floor_door(int sectnum) {
    return fdxref[sectnum] >= 0 && floordoor[fdxref[sectnum]].state == FloorDoorState::Closed;
}

void movefloordoor(floordoorrecord& door) {
    if (door.state != FloorDoorState::Opening) return;
    const Point2 direction = kDirectionVectors[door.direction];
    slide_panel(door.panel_wall[0], door.distance_left[0], direction);
    slide_panel(door.panel_wall[1], door.distance_left[1], -direction);
    if (door.distance_left[0] <= 0 && door.distance_left[1] <= 0) door.state = FloorDoorState::Open;
}
