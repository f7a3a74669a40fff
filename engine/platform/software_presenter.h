// Shows the 8-bit frame without OpenGL: expands it through the palette, then has SDL scale it into the window,
// through its 2D renderer when `usesdlrenderer` is set and by a plain blit otherwise. Private to this folder.
#pragma once

#include <SDL.h>

#include "engine/platform/window.h"

namespace platform {

// False after logging why not; what was made by then is left for `stop_software_presenter`.
bool start_software_presenter(Size frame);
void stop_software_presenter();

// A failure skips this frame without a word: the next one tries again.
void present_in_software();

// The largest centred rectangle of the frame's shape. It truncates, so it may come out a pixel short.
SDL_Rect fit_frame(Size frame, Size output);

}  // namespace platform
