/*
 * Fills the display list, the fullscreen box and the mode list from the engine's mode table, and
 * reads the user's choice back from them. The tag of an item in the mode list is its index in
 * `validmode`, so a choice is turned back into a mode by a plain lookup. After a change of screen,
 * the wanted size and depth are matched anew and the list is refilled.
 */
#include "common/start_window/video_controls.h"

#include <algorithm>

#include "engine/base/text.h"

namespace start_window {
namespace {

constexpr Control displayPUButton{"displayPUButton"};
constexpr Control fullscreenButton{"fullscreenButton"};
constexpr Control videoMode3DPUButton{"videoMode3DPUButton"};

// The nearest mode of the wanted depth, or else of the best depth there is.
int nearest_mode(VideoChoice wanted) {
    // The wanted depth is tried first and may come up again later in the list, which only repeats
    // a failed search. `wanted` is a copy, so the pointers to its fields leave the caller's choice
    // alone.
    for (const int depth : {wanted.depth, 32, 24, 16, 15, 8}) {
        const int mode = checkvideomode(&wanted.width, &wanted.height, depth, wanted.fullscreen, true);
        if (mode >= 0) return mode;
    }
    return 0;
}

const validmodeentry& populateVideoModes(VideoChoice wanted) {
    const int found = nearest_mode(wanted);
    const validmodeentry& selected = validmode[found];

    videoMode3DPUButton.clear_items();
    for (int i = 0; i < validmodecnt; ++i) {
        const validmodeentry& mode = validmode[i];
        // Other screens' modes are skipped, so an item's row and its tag can differ: the tag stays
        // the index in the whole table.
        if (!on_same_screen(mode, selected)) continue;
        videoMode3DPUButton.add_item(format_text("%d × %d %d-bpp", mode.width, mode.height, mode.depth), i);
    }
    videoMode3DPUButton.select(found);
    displayPUButton.select(selected.display);
    displayPUButton.set_enabled(selected.fullscreen);
    fullscreenButton.set_checked(selected.fullscreen);
    return selected;
}

const validmodeentry& fullscreenOrDisplayClicked() {
    VideoChoice wanted = chosen_video({});
    // With no display selected the tag is -1, which `max` turns into display 0.
    wanted.fullscreen =
        fullscreenButton.checked() ? fullscreen_word(1, std::max(displayPUButton.selected_tag(), 0)) : 0;
    return populateVideoModes(wanted);
}

}  // namespace

const validmodeentry& show_video_choice(VideoChoice stored) {
    getvalidmodes();
    displayPUButton.clear_items();
    for (int display = 0; display < displaycnt; ++display) {
        displayPUButton.add_item(format_text("Display %d – %s", display, getdisplayname(display)), display);
    }
    displayPUButton.set_visible(displaycnt > 1);

    // A stored display may no longer be there: 5 of 2 displays gives min(5, 1) = 1. The outer
    // `max` comes last, so that a count of 0 gives 0 and not -1.
    const int display = std::max(std::min(fullscreen_display(stored.fullscreen), displaycnt - 1), 0);
    stored.fullscreen = fullscreen_word(fullscreen_flag(stored.fullscreen), display);
    return populateVideoModes(stored);
}

void follow_screen_changes(std::function<void(const validmodeentry&)> then) {
    const auto changed = [then = std::move(then)] {
        const validmodeentry& selected = fullscreenOrDisplayClicked();
        if (then) then(selected);
    };
    fullscreenButton.on_action(changed);
    displayPUButton.on_action(changed);
}

VideoChoice chosen_video(VideoChoice fallback) {
    const int tag = videoMode3DPUButton.selected_tag();
    if (tag < 0) return fallback;
    const validmodeentry& mode = validmode[tag];
    return {mode.width, mode.height, mode.depth, fullscreen_word(mode.fullscreen, mode.display)};
}

bool on_same_screen(const validmodeentry& a, const validmodeentry& b) {
    return a.fullscreen == b.fullscreen && a.display == b.display;
}

}  // namespace start_window
