// The sounds of doors and floor elevators.
#pragma once

#include "game/sectors/doors.h"

// For a door in the state StartOpening or StartClosing.
void play_door_start(const doorrecord& door);

// For a door, and for an elevator, that has arrived at either end.
void play_door_stop(const doorrecord& door);
void play_elevator_stop(const doorrecord& door);
