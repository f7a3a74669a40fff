// The status lists: everything that sprites do by themselves.
#pragma once

// Forgets what was under way in the previous level. Part of level preparation.
void reset_status_lists();

// Runs one tic of every list, in a fixed order. Actors stand still while a menu is open.
void statuslistcode();

// Whether the list runs its sprites as actors. One without an extension record then ends the game.
bool is_actor_status(int status);

// Calls `run` for each sprite of one status. It may delete its sprite, or give it another status.
void run_status_list(int status, void (*run)(int index));
