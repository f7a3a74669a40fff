// Floor doors: two panels that close over a pit at level start and slide apart, for good, when operated.
#pragma once

#include <array>
#include <cstdint>

#include "engine/world/records.h"

enum class FloorDoorState : int32_t { Closed, Opening, Open };

struct floordoorrecord {
    FloorDoorState state = FloorDoorState::Closed;
    int32_t sector = 0;
    std::array<int32_t, 2> panel_wall{};
    std::array<int32_t, 2> distance_left{};
    int32_t direction = 0;  // of the first panel: 0 north (-y), 1 east, 2 south, 3 west
};

inline constexpr int kMaxFloorDoors = 25;
inline constexpr int kFloorDoorDirections = 4;

extern std::array<floordoorrecord, kMaxFloorDoors> floordoor;
extern int32_t numfloordoors;
extern std::array<int32_t, kMaxSectors> fdxref;  // each sector's floor door, or -1

void clear_floor_doors();
void prepare_floor_door(int sectnum);

// Starts the floor door of a sector, if it has one.
void open_floor_door(int sectnum);

// Whether the sector is a floor door that has not started to open.
bool covered_by_floor_door(int sectnum);

// One tic of a floor door.
void movefloordoor(floordoorrecord& door);
