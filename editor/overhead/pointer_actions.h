// What is done with the mouse in the 2D mode. Each of these runs in every frame and looks at its own keys and buttons.
#pragma once

#include "editor/overhead/mode_state.h"

// Right Shift drags a box around vertices and sprites, right Alt one around sectors.
void run_point_box(OverheadMode& mode);
void run_sector_box(OverheadMode& mode);

// The left button drags what is under the pointer, or all that is highlighted.
void run_dragging(OverheadMode& mode);

// The other buttons centre the view on the pointer; the wheel and the stand high and low keys zoom.
void run_centring(OverheadMode& mode);
void run_zoom(OverheadMode& mode);
