// The 3D camera's height above the floor, and its pitch.
#pragma once

#include <cstdint>

enum class HeightMode { Walking, Locked, Flying };  // Caps Lock steps through them
extern HeightMode zmode;

extern int32_t yomsplayerheight;  // the walking eye above the floor, in units of 256

// One frame of the "stand high" and "stand low" keys, which with the left Control key pitch the view instead.
void update_eye_height();
