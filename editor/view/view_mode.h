// The 3D mode: the map as the player will see it, and keys that edit whatever is under the pointer.
#pragma once

// Runs until the user quits. The 2D mode runs inside it.
void run_view_mode();

// One frame's input, after the view has been drawn: moves the camera and the pointer, edits the picked object and asks
// for the next pick. The mode key runs the whole 2D mode before this returns.
void editinput();
