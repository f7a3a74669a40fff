// Input sampling: turns the keyboard, the mouse and the joystick into the local player's input for one tic.
#pragma once

#include <cstdint>

#include "game/app/kortic.h"

extern SyncRecord loc;          // the latest local sample
extern SyncRecord oloc;         // the one that a network slave last sent
extern int32_t locselectedgun;  // the gun that the number keys chose last

// The same for a second player at this keyboard.
extern SyncRecord loc2, oloc2;
extern int32_t locselectedgun2;
bool has_second_local_player();

// The speeds that held keys have built up. They carry over from sample to sample, and fade.
extern int32_t vel, svel, angvel, horizvel;

extern int16_t oldmousebstatus;  // the buttons at the last sample
extern int32_t oldjoyb;

extern bool replay_requested;  // both Shift keys and R were seen; the main loop starts the replay

// Makes `loc` from the state of the devices, and acts on the keys that are no part of a tic.
void getinput();

// Stops the local player at once, instead of letting the built-up speeds fade.
void clear_key_speeds();

// Quit, cheat, display and menu keys. Nothing while a menu is open.
void korprivatekeys();
