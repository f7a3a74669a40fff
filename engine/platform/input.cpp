// The event pump: hands each of SDL's events to its device.
#include "engine/platform/input.h"

#include <SDL.h>

#include "engine/platform/desktop.h"
#include "engine/platform/devices.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"

bool quitevent = false;
bool appactive = true;
int32_t inputdevices = 0;

namespace {

// The first pump brings the pointer's jump into the new window, which is not the user's doing.
bool first_pump_finished = false;

void set_focus(bool focused) {
    appactive = focused;
    platform::match_grab_to_focus();
    if (backgroundidle) SDL_SetThreadPriority(focused ? SDL_THREAD_PRIORITY_NORMAL : SDL_THREAD_PRIORITY_LOW);
}

// True for a request to close and for a change of focus. SDL reports the closing of its only window as SDL_QUIT.
bool handle_window_event(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quitevent = true;
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (!gained && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
    set_focus(gained);
    return true;
}

void handle_device_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: platform::on_key(event.key); break;
        case SDL_TEXTINPUT: platform::on_text(event.text); break;
        case SDL_MOUSEMOTION:
            if (appactive && first_pump_finished) platform::on_mouse_motion(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: platform::on_mouse_button(event.button); break;
        case SDL_MOUSEWHEEL: platform::on_mouse_wheel(event.wheel); break;
        case SDL_CONTROLLERAXISMOTION:
            if (appactive) platform::on_controller_axis(event.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (appactive) platform::on_controller_button(event.cbutton);
            break;
        default: break;
    }
}

}  // namespace

int handleevents() {
    int result = 0;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (handle_window_event(event)) {
            result = -1;
        } else {
            handle_device_event(event);
        }
    }
    platform::on_keyboard_events_drained();
    sampletimer();
    startwin_idle(nullptr);
    first_pump_finished = true;
    return result;
}

int initinput() {
    inputdevices = kDeviceKeyboard | kDeviceMouse;
    mouseacquired = false;
    platform::name_keys();
    if (platform::open_controller()) inputdevices |= kDeviceController;
    return 0;
}

void uninitinput() {
    uninitmouse();
    platform::close_controller();
}
