// The mouse: its grab, and the motion and buttons gathered for the program.
#include <SDL.h>

#include <utility>

#include "engine/platform/devices.h"
#include "engine/platform/input.h"

// Gathers mouse events into running totals that the program collects when it likes: motion adds up
// until it is read, and buttons are kept as bits. The wish for a grab, `mouseacquired`, is kept
// apart from SDL's relative mode, which also needs the mouse enabled and the window in focus.
int32_t mousex = 0;
int32_t mousey = 0;
int32_t mouseb = 0;
bool moustat = false;
bool mouseacquired = false;

namespace {

void set_relative_mode(bool relative) {
    SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
}

bool program_has_mouse() {
    return moustat && mouseacquired && appactive;
}

// Other buttons give 0, which leaves `mouseb` unchanged on both press and release.
int button_bit(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return kMouseLeft;
        case SDL_BUTTON_RIGHT: return kMouseRight;
        case SDL_BUTTON_MIDDLE: return kMouseMiddle;
        default: return 0;
    }
}

}  // namespace

namespace platform {

void on_mouse_motion(const SDL_MouseMotionEvent& event) {
    mousex += event.xrel;
    mousey += event.yrel;
}

void on_mouse_button(const SDL_MouseButtonEvent& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseb |= button_bit(event.button);
    } else {
        mouseb &= ~button_bit(event.button);
    }
}

void on_mouse_wheel(const SDL_MouseWheelEvent& event) {
    if (event.y > 0) mouseb |= kMouseWheelUp;
    if (event.y < 0) mouseb |= kMouseWheelDown;
}

void match_grab_to_focus() {
    if (mouseacquired && moustat) set_relative_mode(appactive);
}

}  // namespace platform

int initmouse() {
    moustat = true;
    grabmouse(true);
    return 0;
}

void uninitmouse() {
    // This must precede clearing `moustat`, without which `grabmouse` would not leave relative
    // mode.
    grabmouse(false);
    moustat = false;
}

void grabmouse(bool grab) {
    // Without the focus only the wish is recorded, and `match_grab_to_focus` applies it later.
    if (appactive && moustat && grab != mouseacquired) set_relative_mode(grab);
    mouseacquired = grab;
    mousex = mousey = 0;
}

void readmousexy(int32_t* x, int32_t* y) {
    *x = program_has_mouse() ? std::exchange(mousex, 0) : 0;
    *y = program_has_mouse() ? std::exchange(mousey, 0) : 0;
}

void readmousebstatus(int32_t* buttons) {
    *buttons = program_has_mouse() ? mouseb : 0;
    // A wheel step has no release event, so reading is what ends it.
    mouseb &= ~(kMouseWheelUp | kMouseWheelDown);
}

void getmousevalues(int32_t* x, int32_t* y, int32_t* buttons) {
    readmousexy(x, y);
    readmousebstatus(buttons);
}
