/*
 * Reads keys and the mouse for both modes through shared state: `keystatus`, `quitevent` and the
 * pointer's position. A press or a request to close is cleared as it is taken, so the first caller
 * to take it hides it from later ones.
 */
#include "editor/app/controls.h"

#include <algorithm>
#include <utility>

#include "editor/app/settings.h"
#include "engine/platform/timer.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"

KeyBindings wrenkkeys{};

namespace {

// What is left of the scaled motion after its whole pixels, in 16.16, so that slow motion adds up.
int32_t mousexsurp = 0, mouseysurp = 0;

int32_t move_along_axis(int32_t position, int32_t motion, int32_t& surplus, int margin, int32_t screen_size) {
    constexpr int64_t kOnePixel = 65536;
    // With `msens` at 32768, a motion of 3 scales to 98304: one pixel, and 32768 is kept. A motion
    // of 1 then makes 65536, a second pixel. A negative motion leaves a negative surplus.
    const int64_t scaled = int64_t{motion} * msens + surplus;
    surplus = static_cast<int32_t>(scaled % kOnePixel);
    // std::clamp needs its low bound no higher than its high one, so two margins must fit within
    // the screen.
    return static_cast<int32_t>(std::clamp<int64_t>(position + scaled / kOnePixel, margin, screen_size - 1 - margin));
}

}  // namespace

bool take_key(Scancode key) {
    return std::exchange(keystatus[key], 0) != 0;
}

bool take_key(Binding binding) {
    return take_key(bound_key(binding));
}

bool shift_is_down() {
    return is_down(kKeyLeftShift) || is_down(kKeyRightShift);
}

bool control_is_down() {
    return is_down(kKeyLeftControl) || is_down(kKeyRightControl);
}

bool alt_is_down() {
    return is_down(kKeyLeftAlt) || is_down(kKeyRightAlt);
}

void clearkeys() {
    keystatus.fill(0);
}

bool pump_events() {
    handleevents();
    return std::exchange(quitevent, false);
}

bool wait_for_events() {
    sleep_milliseconds(1);
    return pump_events();
}

int32_t move_pointer(int margin) {
    int32_t across = 0, down = 0, buttons = 0;
    getmousevalues(&across, &down, &buttons);
    searchx = move_along_axis(searchx, across, mousexsurp, margin, xdim);
    searchy = move_along_axis(searchy, down, mouseysurp, margin, ydim);
    return buttons;
}
