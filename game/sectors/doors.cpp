// Doors and floor elevators: their preparation, and the states they go through.
#include "game/sectors/doors.h"

#include "common/map_tags.h"
#include "engine/world/automap.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korclock.h"
#include "game/level/kormission.h"
#include "game/level/tiles.h"
#include "game/sectors/door_sounds.h"
#include "game/sectors/sector_effects.h"
#include "game/sectors/sector_tools.h"

// Runs doors, platforms and elevators as small state machines, one record for each sector.
// clear_doors has to come first, then prepare_door for the sectors, after which doorxref leads
// from a sector to its record. toggle_door only changes the state, and movedoors acts on it tic by
// tic: a start state plays the sound and fixes the goals, a moving state steps toward them, and an
// arrival state settles the door. Doors go on to Idle or Waiting from there, while elevators rest
// in Opened or Closed.
std::array<doorrecord, kMaxDoors> doortype;
int32_t numdoors = 0;
std::array<elevatorrecord, kMaxSectors> elevator;

namespace {

constexpr int kPointsPerPanel = 4;

constexpr struct {
    int16_t lotag;
    int32_t speed;
} kDoorKinds[] = {
    {SectorTag::CeilingDoor, 128}, {SectorTag::FloorLiftDoor, 128}, {SectorTag::SplitDoor, 128},
    {SectorTag::SlidingDoor, 4},   {SectorTag::Platform, 256},      {SectorTag::BoxPlatform, 256},
    {SectorTag::Elevator, 256},    {SectorTag::BoxElevator, 256},   {SectorTag::DropPlatform, 256},
};

// Which of a split door's goals is whose. Every other door with a moving plane has only the first.
constexpr int kGoal = 0;
constexpr int kSplitFloorGoal = 2;

// A zero would name door 0, so the array is of use only once clear_doors has filled it with -1.
std::array<int32_t, kMaxSectors> doorxref;  // each sector's door, or -1

// 0 for a lotag that is not a door's.
int32_t usual_speed(int lotag) {
    for (const auto& kind : kDoorKinds)
        if (kind.lotag == lotag) return kind.speed;
    return 0;
}

bool is_elevator(int type) {
    return type == SectorTag::Elevator || type == SectorTag::BoxElevator;
}

bool is_platform(int type) {
    return type == SectorTag::Platform || type == SectorTag::BoxPlatform || type == SectorTag::DropPlatform;
}

// The goal searches. With no such neighbour the goal is `fallback`, where the moving plane is already.

int32_t next_ceiling_above(int sectnum, int32_t z, int32_t fallback) {
    const int found = nextsectorneighborz(sectnum, z, Plane::Ceiling, Toward::Up);
    return found < 0 ? fallback : sector[found].ceilingz;
}

int32_t next_floor_below(int sectnum, int32_t z, int32_t fallback) {
    const int found = nextsectorneighborz(sectnum, z, Plane::Floor, Toward::Down);
    return found < 0 ? fallback : sector[found].floorz;
}

// A panel is its tagged leading wall and the walls to either side: two points in front, two at its root.
void prepare_panel(doorrecord& door, int panel, int leading) {
    // The order matters: slide_panels gives each successive pair of points one goal, so the two
    // front points must come first and the two root points second.
    const std::array<int, kPointsPerPanel> points = {leading, wall_after(leading), wall_after(leading, 2),
                                                     lastwall(leading)};
    std::copy(points.begin(), points.end(), &door.walls[panel * kPointsPerPanel]);

    // The front and root on one side share an x when the panel lies along y, and then y is the
    // coordinate that slides. Opening brings the front to where the root is now, and the root to
    // the next point beyond it. With the front at y 512, the root at 256 and the next point at
    // 192, the goals are 256 and 192.
    const auto axis = wall[points[3]].x == wall[leading].x ? &wallrec::y : &wallrec::x;
    door.open_goal[panel * 2] = wall[points[2]].*axis;
    door.open_goal[panel * 2 + 1] = wall[wall_after(points[2])].*axis;
}

bool has_panels(const doorrecord& door) {
    // Without panels all eight entries stay 0, so the two leading points compare equal.
    return door.walls[0] != door.walls[kPointsPerPanel];
}

bool slides_along_y(const doorrecord& door) {
    // The same test as in prepare_panel, made on the first panel for both. Sliding along y leaves
    // the x coordinates equal, so the answer holds throughout the travel.
    return wall[door.walls[0]].x == wall[door.walls[3]].x;
}

// Goals are worked out anew at each opening, so they follow neighbours that have moved since.
// Heights grow downward: a ceiling rises toward smaller z.
void aim_open(doorrecord& door) {
    const sectorrec& room = sector[door.sector];
    switch (door.type) {
        case SectorTag::CeilingDoor:
            // The search starts at the floor, because a closed door's own ceiling hangs low and is
            // no guide to the opening.
            door.goal[kGoal] = next_ceiling_above(door.sector, room.floorz, room.ceilingz);
            break;
        case SectorTag::FloorLiftDoor:
        case SectorTag::DropPlatform:
            // Starting at the ceiling mirrors the ceiling door: a closed floor lift door has its
            // floor up there.
            door.goal[kGoal] = next_floor_below(door.sector, room.ceilingz, room.floorz);
            break;
        case SectorTag::SplitDoor:
            door.goal[kGoal] = next_ceiling_above(door.sector, room.ceilingz, room.ceilingz);
            door.goal[kSplitFloorGoal] = next_floor_below(door.sector, room.floorz, room.floorz);
            break;
        case SectorTag::SlidingDoor: door.goal = door.open_goal; break;
        case SectorTag::Elevator:
        case SectorTag::BoxElevator: door.goal[kGoal] = elevator[door.sector].lower_z; break;
        default: break;  // the other platforms always head for height 0
    }
}

void aim_closed(doorrecord& door) {
    const sectorrec& room = sector[door.sector];
    switch (door.type) {
        case SectorTag::CeilingDoor:
            // The ceiling comes down to a neighbour's floor, not to the door's own, and stays put
            // when no neighbour has a floor below it.
            door.goal[kGoal] = next_floor_below(door.sector, room.ceilingz, room.ceilingz);
            break;
        case SectorTag::FloorLiftDoor: door.goal[kGoal] = room.ceilingz; break;
        // Both planes meet at the middle height measured at preparation, not at the middle of
        // where they are now.
        case SectorTag::SplitDoor: door.goal[kGoal] = door.goal[kSplitFloorGoal] = door.centre_z; break;
        case SectorTag::SlidingDoor: {
            const int32_t middle = slides_along_y(door) ? door.centre_y : door.centre_x;
            // The fronts of both panels meet at the door's centre, and each root returns to
            // open_goal[0] or open_goal[2], the place it had at preparation. In the example of
            // prepare_panel the root goes from 192 back to 256.
            door.goal = {middle, door.open_goal[0], middle, door.open_goal[2]};
            break;
        }
        case SectorTag::Elevator:
        case SectorTag::BoxElevator: door.goal[kGoal] = elevator[door.sector].upper_z; break;
        default: break;
    }
}

void reset_switch_picture(int16_t& picnum) {
    if (picnum == Tile::RedSwitchOpen) picnum = Tile::RedSwitchLocked;
    if (picnum == Tile::SwitchOn) picnum = Tile::SwitchOff;
}

void reset_switches(int hitag) {
    // A hitag of 0 links to nothing. Without this test, closing an untagged door would reset the
    // switches that have no tag either.
    if (hitag <= 0) return;
    for (spriterec& body : sprite)
        if (body.hitag == hitag) reset_switch_picture(body.picnum);
    for (wallrec& edge : in_use(wall, numwalls))
        if (edge.hitag == hitag) reset_switch_picture(edge.picnum);
}

// Moves a height or a coordinate for one tic. Returns whether it has arrived.
bool stepdoor(const doorrecord& door, int32_t& value, int32_t goal) {
    // Arrival is an exact comparison, so the step has to end on the goal rather than pass it.
    value = move_toward(value, goal, door.speed * kTicksPerTic);
    return value == goal;
}

// The door has arrived as soon as any of its points has.
bool slide_panels(const doorrecord& door) {
    // A sliding door without panels counts as arrived at once, so it still runs through its states
    // instead of hanging in Opening.
    if (!has_panels(door)) return true;

    const auto axis = slides_along_y(door) ? &Point2::y : &Point2::x;
    bool arrived = false;
    for (size_t point = 0; point < door.walls.size(); ++point) {
        Point2 place = wall[door.walls[point]].xy();
        // Points 0 and 1 use goal 0, points 2 and 3 goal 1, and the second panel's points goals 2
        // and 3. The |= does not short-circuit, so the remaining points still take their step
        // after one has arrived.
        arrived |= stepdoor(door, place.*axis, door.goal[point / 2]);
        drag_to(door.walls[point], place);
    }
    return arrived;
}

bool move_parts(const doorrecord& door) {
    sectorrec& room = sector[door.sector];
    switch (door.type) {
        case SectorTag::CeilingDoor: return stepdoor(door, room.ceilingz, door.goal[kGoal]);
        case SectorTag::SplitDoor:
            stepdoor(door, room.ceilingz, door.goal[kGoal]);
            return stepdoor(door, room.floorz, door.goal[kSplitFloorGoal]);
        case SectorTag::SlidingDoor: return slide_panels(door);
        case SectorTag::BoxPlatform:
        case SectorTag::BoxElevator: {
            // Taken before the floor moves, so that the box keeps its inner height. With the
            // ceiling at 0 and the floor going from 8192 to 7168, the ceiling follows to -1024.
            const int32_t height = room.floorz - room.ceilingz;
            const bool arrived = stepdoor(door, room.floorz, door.goal[kGoal]);
            room.ceilingz = room.floorz - height;
            return arrived;
        }
        default: return stepdoor(door, room.floorz, door.goal[kGoal]);
    }
}

void travel(doorrecord& door, DoorState on_arrival) {
    if (!move_parts(door)) return;
    // The same value serves two purposes: wait_open counts it down, and rest_elevator reads it as
    // an arrival not yet announced.
    door.hold = kOpenTime;
    door.state = on_arrival;
}

void close_further(doorrecord& door) {
    // A platform therefore stays in Closing without moving, and toggle_door takes it from there to
    // StartOpening.
    if (is_platform(door.type)) return;  // they never come back

    // Tested on each tic before the panels move, so a body that enters midway sends them back. The
    // other kinds go on closing over whatever is inside.
    if (door.type == SectorTag::SlidingDoor && (headspritesect[door.sector] >= 0 || is_player_in(door.sector))) {
        door.state = DoorState::StartOpening;
    } else {
        travel(door, DoorState::Closed);
    }
}

void wait_open(doorrecord& door) {
    if (!sectoreffect[door.sector].has(EffectTag::DoorStaysOpen)) {
        door.hold -= kTicksPerTic;
    } else if (mission != kMatrixMission) {
        door.hold = 0;
    }
    if (door.hold > 0) return;

    // This relies on the numeric order of the tags: only types below Platform are held open by a
    // player, and each time for another full kOpenTime.
    const bool held_open = door.type < SectorTag::Platform && is_player_in(door.sector);
    door.hold = held_open ? kOpenTime : 0;
    if (!held_open) door.state = DoorState::StartClosing;
}

void showwall2d(int wallnum, bool shown) {
    if (shown) {
        show2dwall.set(wallnum);
    } else {
        show2dwall.reset(wallnum);
    }
}

// Sets each portal of a sector on the overhead map, from both its sides.
void show_portals(int sectnum, auto is_shown) {
    for (const int wallnum : walls_of(sectnum)) {
        const wallrec& portal = wall[wallnum];
        // Walls with no sector behind them keep whatever the map shows for them.
        if (portal.nextwall < 0 || portal.nextsector < 0) continue;
        showwall2d(wallnum, is_shown(portal));
        // The far side gets the answer computed for this side, so the two halves of a portal
        // cannot disagree.
        showwall2d(portal.nextwall, is_shown(portal));
    }
}

// Shows only the portals that are a step from a floor at z.
void showsect2d(int sectnum, int32_t z) {
    show_portals(sectnum, [z](const wallrec& portal) { return sector[portal.nextsector].floorz != z; });
}

void showsect2dtoggle(int sectnum, bool shown) {
    show_portals(sectnum, [shown](const wallrec&) { return shown; });
}

// An elevator stays in the state of its arrival until it is used again; `hold` makes it announce that only once.
void rest_elevator(doorrecord& door) {
    // travel sets hold on arrival, and clearing it here turns the later calls of the same rest
    // into no-ops.
    if (door.hold == 0) return;
    door.hold = 0;
    play_elevator_stop(door);
    showsect2d(door.sector, door.goal[kGoal]);
}

void finish_travel(doorrecord& door) {
    // Returning before the state changes is what leaves an elevator in Opened or Closed, which
    // toggle_door reads to choose the next direction.
    if (is_elevator(door.type)) return rest_elevator(door);

    const bool closed = door.state == DoorState::Closed;
    play_door_stop(door);
    if (door.type == SectorTag::CeilingDoor || is_platform(door.type)) {
        showsect2d(door.sector, door.goal[kGoal]);
    } else {
        // The remaining doors have their portals drawn while closed and hidden while open.
        showsect2dtoggle(door.sector, closed);
    }
    // An opened door starts Waiting with the hold that travel has just given it.
    door.state = closed ? DoorState::Idle : DoorState::Waiting;
}

}  // namespace

bool is_door_tag(int lotag) {
    // Speed 0 stands for no door, so each entry of kDoorKinds needs a speed other than 0.
    return usual_speed(lotag) != 0;
}

void clear_doors() {
    doortype.fill({});
    numdoors = 0;
    doorxref.fill(-1);
    elevator.fill({});
}

void prepare_door(int sectnum) {
    const sectorrec& room = sector[sectnum];
    // Done before the limit test, so an elevator has its heights even when no record is left. The
    // floor's height at preparation becomes the upper end, and with no lower neighbour both ends
    // are equal.
    if (is_elevator(room.lotag)) elevator[sectnum] = {room.floorz, next_floor_below(sectnum, room.floorz, room.floorz)};
    // Stops at 199 records. Sectors that come later keep -1 in doorxref, and door_in gives null
    // for them.
    if (numdoors >= kMaxDoors - 1) return;

    const Point2 centre = centroid_of(sectnum);
    doorrecord door{.type = room.lotag,
                    .sector = sectnum,
                    .speed = usual_speed(room.lotag),
                    .centre_x = centre.x,
                    .centre_y = centre.y,
                    .centre_z = (room.ceilingz + room.floorz) / 2};
    if (const auto panels = find_panels(sectnum)) {
        prepare_panel(door, 0, (*panels)[0]);
        prepare_panel(door, 1, (*panels)[1]);
    }
    doorxref[sectnum] = numdoors;
    doortype[numdoors++] = door;
}

doorrecord* door_in(int sectnum) {
    // The pointer leads into a fixed array, so preparing further doors does not move the record.
    return doorxref[sectnum] < 0 ? nullptr : &doortype[doorxref[sectnum]];
}

// Only a request: the sound, the goals and the movement follow when movedoors next handles the
// door. A door caught midway turns round from where it is.
void toggle_door(doorrecord& door) {
    switch (door.state) {
        case DoorState::Idle:
        case DoorState::StartClosing:
        case DoorState::Closing:
        case DoorState::Closed: door.state = DoorState::StartOpening; break;
        default:
            // A drop platform that is opening or open ignores the request.
            if (door.type != SectorTag::DropPlatform) door.state = DoorState::StartClosing;
    }
}

void movedoors(doorrecord& door) {
    switch (door.state) {
        case DoorState::Idle: break;
        case DoorState::StartOpening:
            // The sound comes before the change of state, since it tells opening from closing by
            // StartOpening. The goals must be set before Opening, whose first step already uses
            // them.
            play_door_start(door);
            aim_open(door);
            door.state = DoorState::Opening;
            break;
        case DoorState::StartClosing:
            play_door_start(door);
            aim_closed(door);
            // Linked switches flip back as the closing begins, not when it ends. This applies to
            // an elevator's upward journey too.
            reset_switches(sector[door.sector].hitag);
            door.state = DoorState::Closing;
            break;
        case DoorState::Opening: travel(door, DoorState::Opened); break;
        case DoorState::Closing: close_further(door); break;
        case DoorState::Waiting: wait_open(door); break;
        case DoorState::Closed:
        // A resting elevator comes through here on each tic.
        case DoorState::Opened: finish_travel(door); break;
    }
}

bool sectorblocked(int sectnum) {
    // Sprites count only inside the sector itself, while the loop below looks in the neighbours
    // for players alone.
    if (headspritesect[sectnum] >= 0 || is_player_in(sectnum)) return true;
    for (const int wallnum : walls_of(sectnum))
        if (wall[wallnum].nextsector >= 0 && is_player_in(wall[wallnum].nextsector)) return true;
    return false;
}
