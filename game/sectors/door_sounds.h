// The sounds of doors and floor elevators.
#pragma once

#include <cstdint>

#include "game/sectors/doors.h"

// The slots of the two looping sounds that all doors share; -1 while silent.
extern int32_t loopinsound;  // elevators
extern int32_t baydoorloop;

// For a door in the state StartOpening or StartClosing.
void play_door_start(const doorrecord& door);

// For a door, and for an elevator, that has arrived at either end.
void play_door_stop(const doorrecord& door);
void play_elevator_stop(const doorrecord& door);
