// Titles, message boxes and the file chooser.
#include "engine/platform/desktop.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/base/text.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

using platform::sdl_window;

bool backgroundidle = false;
FileChooser system_file_chooser = nullptr;

namespace {

constexpr size_t kLongestTitle = 255;
constexpr int kAnswerNo = 0;
constexpr int kAnswerYes = 1;

std::string apptitle = "Wrenk Engine";
std::string wintitle;

void store_title(std::string& stored, const char* title) {
    if (title) stored = std::string_view(title).substr(0, kLongestTitle);
}

[[gnu::format(printf, 1, 0)]] std::optional<std::string> format_message(const char* format, va_list arguments) {
    char* formatted = nullptr;
    if (Bvasprintf(&formatted, format, arguments) < 0) return std::nullopt;
    std::string text = formatted;
    std::free(formatted);
    return text;
}

}  // namespace

void wm_setapptitle(const char* title) {
    store_title(apptitle, title);
}

void wm_setwindowtitle(const char* title) {
    store_title(wintitle, title);
    if (sdl_window) SDL_SetWindowTitle(sdl_window, wintitle.c_str());
}

const char* application_title() {
    return apptitle.c_str();
}

const char* window_title() {
    return wintitle.c_str();
}

int wm_msgbox(const char* title, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = format_message(format, arguments);
    va_end(arguments);
    if (!text) return -1;

    if (!title) title = application_title();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text->c_str(), sdl_window) == 0) return kBoxShown;
    std::puts(text->c_str());
    return kBoxNotShown;
}

int wm_ynbox(const char* title, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = format_message(format, arguments);
    va_end(arguments);
    if (!text) return -1;

    static constexpr SDL_MessageBoxButtonData kButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "No"},
    };
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = sdl_window,
                                 .title = title ? title : application_title(),
                                 .message = text->c_str(),
                                 .numbuttons = static_cast<int>(std::size(kButtons)),
                                 .buttons = kButtons};
    int answer = kAnswerNo;
    if (SDL_ShowMessageBox(&box, &answer) == 0) return answer == kAnswerYes;  // closing the box answers neither
    std::puts(text->c_str());
    std::puts("   (assuming 'No')");
    return kAnswerNo;
}

int wm_filechooser(const std::string& folder, const std::string& name, const std::string& type, bool for_opening,
                   std::string& choice) {
    choice.clear();
    if (!system_file_chooser) return kNoChooser;

    const bool grabbed = mouseacquired && moustat;
    if (grabbed) SDL_SetRelativeMouseMode(SDL_FALSE);
    const int result = system_file_chooser(folder, name, type, for_opening, choice);
    if (sdl_window) SDL_RaiseWindow(sdl_window);
    if (grabbed) SDL_SetRelativeMouseMode(SDL_TRUE);
    return result;
}

void wm_allowbackgroundidle(bool allow) {
    backgroundidle = allow;
}

void wm_allowtaskswitching(bool) {}

int wm_idle(void*) {
    return 0;
}
