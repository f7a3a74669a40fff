// Asks SDL for the displays.
#include "engine/platform/displays.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/video_modes.h"

// Keeps the list of displays that SDL can describe in full and answers name queries from it.
// find_displays and forget_displays each change the list and its count together, since
// getdisplayname checks its argument against the count and then indexes the list.
int32_t displaycnt = 0;

namespace platform {

namespace {
constexpr size_t kLongestDisplayName = 127;
}

std::vector<displayinfo> displays;

void find_displays() {
    displays.clear();
    const int count = SDL_GetNumVideoDisplays();
    if (count < 1) wrenkputs("No video displays available!\n");

    for (int index = 0; index < count; ++index) {
        displayinfo display{.index = index};
        if (const char* name = SDL_GetDisplayName(index))
            display.name = std::string_view(name).substr(0, kLongestDisplayName);
        // SDL gives 0 for success, and one failed query drops the display. If SDL's display 1 of
        // 0, 1 and 2 fails, our entry 1 is the one with index 2.
        if (SDL_GetDesktopDisplayMode(index, &display.desktop) == 0 &&
            SDL_GetDisplayBounds(index, &display.bounds) == 0 &&
            SDL_GetDisplayUsableBounds(index, &display.usable_bounds) == 0)
            displays.push_back(display);
    }
    displaycnt = static_cast<int32_t>(displays.size());
}

void forget_displays() {
    displays.clear();
    displaycnt = 0;
}

}  // namespace platform

const char* getdisplayname(int display) {
    return display >= 0 && display < displaycnt ? platform::displays[display].name.c_str() : nullptr;
}
