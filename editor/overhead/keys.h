// The 2D mode's keys.
#pragma once

#include "editor/overhead/mode_state.h"

// Acts on this frame's keys and buttons, after the map has been drawn. The mode key and Escape are the loop's own.
void run_overhead_keys(OverheadMode& mode);
