// The 3D video mode that a settings file keeps, and setting it at start-up.
//
// The file may come from another machine or have been edited by hand, so the mode it asks for is checked twice: when
// it is read, against what any screen could show, and when it is set, against the screens of this machine. The
// settings are then given the mode that was set, so that the file written at the end holds a mode that works.
#pragma once

#include <cstdint>

#include "engine/platform/video_modes.h"

inline constexpr int32_t kDefaultVideoWidth = 640, kDefaultVideoHeight = 480;

inline constexpr int32_t kLastDisplay = 255;  // a display's number has a byte in the mode list

// A depth that a settings file may keep: the start windows offer 8, 15, 16, 24 and 32 bits, and the mode list keeps
// whatever a display reports for its own modes. Whether this machine can show it is for start-up to find out.
constexpr bool is_colour_depth(int32_t depth) {
    return depth >= kPalettedDepth && depth <= 32;
}

// Makes a window no larger than the largest window in the mode list, which holds the sizes that fit in the desktop's
// usable area; the platform would accept any up to the largest screen. A full-screen mode is left as it is, for the
// list to match.
void fit_on_desktop(int32_t fullscreen_and_display, int32_t& width, int32_t& height);

// Sets the mode, fitted first. A mode that cannot be set gives way, with a line in the log, to a 640 x 480 window of
// 8 bits. When a mode is up, the four values become the mode in use and the answer is 0. When not even the default
// could be set, they are put back as they came, for the message that ends the program, and the answer is -1.
int set_saved_video_mode(int32_t& fullscreen_and_display, int32_t& width, int32_t& height, int32_t& depth);
