// What the event pump asks of each input device. Private to this folder.
#pragma once

#include <SDL.h>

namespace platform {

void name_keys();
void on_key(const SDL_KeyboardEvent& event);
void on_text(const SDL_TextInputEvent& event);
void on_keyboard_events_drained();

void on_mouse_motion(const SDL_MouseMotionEvent& event);
void on_mouse_button(const SDL_MouseButtonEvent& event);
void on_mouse_wheel(const SDL_MouseWheelEvent& event);
void match_grab_to_focus();

// True when a controller was opened.
bool open_controller();
void close_controller();
void on_controller_axis(const SDL_ControllerAxisEvent& event);
void on_controller_button(const SDL_ControllerButtonEvent& event);

}  // namespace platform
