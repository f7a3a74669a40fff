// The 2D mode's Escape menu: a new board, loading, saving and quitting.
#pragma once

#include "editor/overhead/mode_state.h"

// Waits for one choice and carries it out. Quitting ends the process.
void run_board_menu(OverheadMode& mode);
