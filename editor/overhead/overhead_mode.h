// The 2D mode: the map from above, in which sectors are drawn, cut and joined, and boards are loaded and saved.
#pragma once

struct OverheadVisit {
    bool start_position_set = false;  // by loading a map or with Scroll Lock
};

// Runs until the user goes to the 3D mode, whose video mode is then set again. Quitting from its menu ends the process.
// When the 2D video mode is refused, this logs it and returns at once.
OverheadVisit overheadeditor();
