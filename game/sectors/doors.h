// Doors and floor elevators: sectors whose planes or panels travel between two positions when operated.
//
// Doors open, wait and close again. Elevators travel once for each use and stay where they arrive.
#pragma once

#include <array>
#include <cstdint>

#include "engine/world/records.h"

enum class DoorState : int32_t { Idle, StartOpening, StartClosing, Opening, Closing, Waiting, Closed, Opened };

struct doorrecord {
    int32_t type = 0;  // the sector's lotag
    DoorState state = DoorState::Idle;
    int32_t sector = 0;
    int32_t speed = 0;                   // units per clock unit
    int32_t hold = 0;                    // clock units left to wait
    std::array<int32_t, 4> goal{};       // heights; for a sliding door, a coordinate for each pair of points
    std::array<int32_t, 4> open_goal{};  // sliding door: the goals that open it
    std::array<int32_t, 8> walls{};      // sliding door: the points that move, four for each panel
    int32_t centre_x = 0, centre_y = 0, centre_z = 0;
    int32_t style = 0;  // ceiling door: one of DoorStyle, or 0
};

// The two floor heights between which an elevator travels.
struct elevatorrecord {
    int32_t upper_z = 0, lower_z = 0;
};

inline constexpr int kMaxDoors = 200;  // the last slot is never used

extern std::array<doorrecord, kMaxDoors> doortype;
extern int32_t numdoors;
extern std::array<elevatorrecord, kMaxSectors> elevator;  // by sector

bool is_door_tag(int lotag);

void clear_doors();

// Gives a sector whose lotag is a door's its record, while there are any.
void prepare_door(int sectnum);

// The door of a sector, or null.
doorrecord* door_in(int sectnum);

// Asks a door that is closed or closing to open, and any other to close.
void toggle_door(doorrecord& door);

// One tic of a door.
void movedoors(doorrecord& door);

// Whether a player stands in or next to the sector, or a sprite is in it.
bool sectorblocked(int sectnum);
