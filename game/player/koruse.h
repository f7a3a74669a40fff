// The use key: doors, switches, fountains and altars.
#pragma once

// Turns off the fountain that the player is drinking from, once he lets go of the key or looks away.
void leave_fountain(int player);

// One tic with the use key held. Only a fountain goes on working after the first.
void use_surroundings(int player);
