// Drag sectors: rafts that drift to and fro inside the sector around them while their floor bobs.
#pragma once

#include <cstdint>
#include <optional>

struct DragSector {
    int16_t sector = 0;
    int16_t dragxdir = 0, dragydir = 0;                      // the step of one tic
    int32_t dragx1 = 0, dragy1 = 0, dragx2 = 0, dragy2 = 0;  // the range of its handle point
    int32_t dragfloorz = 0;                                  // the height it bobs around
};

// None for a sector that has no handle wall, or no sector behind its first wall.
std::optional<DragSector> prepare_drag_sector(int sectnum);

// One tic, which carries the players on it along.
void move_drag_sector(DragSector& drag);
