// The controls by which both start windows choose a video mode: the display, fullscreen, and the list of modes.
#pragma once

#include <cstdint>
#include <functional>

#include "common/start_window/window.h"
#include "engine/platform/video_modes.h"

namespace start_window {

struct VideoChoice {
    int32_t width, height, depth;
    int32_t fullscreen;  // a fullscreen word
};

// Lists the displays, and the modes of the screen that `stored` names, with the nearest one selected.
// Returns that mode.
const validmodeentry& show_video_choice(VideoChoice stored);

// When the user picks another screen its modes are listed; `then` is told which is selected now.
void follow_screen_changes(std::function<void(const validmodeentry& selected)> then = {});

// The selected mode; `fallback` when there is none.
VideoChoice chosen_video(VideoChoice fallback);

bool on_same_screen(const validmodeentry& a, const validmodeentry& b);

}  // namespace start_window
