// The 2D mode: the map from above, in which sectors are drawn, cut and joined, and boards are loaded and saved.
#pragma once

#include <string_view>

struct OverheadVisit {
    bool start_position_set = false;  // by loading a map or with Scroll Lock
};

// Runs until the user goes to the 3D mode, whose video mode is then set again. Quitting from its menu ends the process.
// When the 2D video mode is refused, this logs it and returns at once. A `notice` takes the message line at the start.
OverheadVisit overheadeditor(std::string_view notice = {});
