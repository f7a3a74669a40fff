// The 3D video mode that a settings file keeps, and setting it at start-up.
//
// The file may come from another machine or have been edited by hand, so the mode it asks for is checked twice: when
// it is read, against what any screen could show, and when it is set, against the screens of this machine. The
// settings are then given the mode that was set, so that the file written at the end holds a mode that works.
#pragma once

#include <cstdint>

#include "engine/platform/video_modes.h"

inline constexpr int32_t kDefaultVideoWidth = 640, kDefaultVideoHeight = 480;

// 8, 16, 24 or 32 bits per pixel.
constexpr bool is_colour_depth(int32_t depth) {
    return depth == kPalettedDepth || depth == 16 || depth == 24 || depth == 32;
}

// Sets the mode. A window is first made no larger than the largest that the mode list has at its depth. A mode that
// cannot be set gives way, with a line in the log, to a 640 x 480 window of 8 bits. When a mode is up, the four
// values become the mode in use and the answer is 0; -1 when not even the default could be set.
int set_saved_video_mode(int32_t& fullscreen_word, int32_t& width, int32_t& height, int32_t& depth);
