// The OpenGL viewport that the polygon renderer last set, remembered so that it is set only when it changes.
#pragma once

inline constexpr float kNoViewport = -1.0f;

// The view window's corner when the 3D viewport was set. kNoViewport in glox1 makes the next 3D drawing set it again;
// in gloy1 it also says that the viewport covers the whole screen.
extern float glox1, gloy1;

// In OpenGL mode, returns to plain 2D drawing: the whole screen, no depth test and no blending.
void setpolyrend2dview();

// Make the viewport the view window, or the whole screen.
void use_window_viewport();
void use_screen_viewport();
