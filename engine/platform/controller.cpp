// The game controller: the first one attached when input starts.
#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/devices.h"
#include "engine/platform/input.h"
#include "engine/resource/resource_file.h"

// Publishes the state of one game controller in globals, with axis positions in joyaxis and held
// buttons as bits of joyb. Opening loads extra mappings, lists the usable devices and keeps the
// first that opens; from then on the two event handlers update the globals. SDL's game controller
// subsystem must be running first, or opening returns false at once.
std::array<int32_t, kMaxControllerAxes> joyaxis{};
int32_t joyb = 0;
uint8_t joynumaxes = 0;
uint8_t joynumbuttons = 0;

namespace {

constexpr int kControllerAxes = 6;
constexpr int kControllerButtons = 21;

SDL_GameController* controller = nullptr;

// The file is optional: it teaches SDL about controllers that it does not know.
void load_mappings() {
    const std::optional<Bytes> text = read_resource("gamecontrollerdb.txt");
    if (!text || text->empty()) return;
    SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    // SDL_TRUE makes SDL close the stream. This must run before devices are examined, since a
    // joystick without a mapping is not counted as a game controller.
    const int added = SDL_GameControllerAddMappingsFromRW(stream, SDL_TRUE);
    if (added >= 0) wrenkprintf("Added %d game controller mappings\n", added);
}

// SDL gives null for a device without a name, which must not reach %s.
const char* printable(const char* name) {
    return name ? name : "";
}

}  // namespace

namespace platform {

bool open_controller() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return false;
    load_mappings();
    const int devices = SDL_NumJoysticks();
    if (devices < 1) {
        wrenkputs("No game controllers found\n");
        return false;
    }
    wrenkputs("Game controllers:\n");
    for (int device = 0; device < devices; ++device) {
        if (!SDL_IsGameController(device)) continue;
        wrenkprintf("  - %s\n", printable(SDL_GameControllerNameForIndex(device)));
        // The loop goes on after a success so that the log lists every usable device; after a
        // failure the next one is tried.
        if (!controller) controller = SDL_GameControllerOpen(device);
    }
    if (!controller) {
        wrenkputs("No controllers are usable\n");
        return false;
    }
    wrenkprintf("Using controller %s\n", printable(SDL_GameControllerName(controller)));
    joynumaxes = kControllerAxes;
    joynumbuttons = kControllerButtons;
    return true;
}

void close_controller() {
    if (controller) SDL_GameControllerClose(controller);
    // Cleared so that a second close does nothing and a later open can choose a device again.
    controller = nullptr;
}

void on_controller_axis(const SDL_ControllerAxisEvent& event) {
    if (event.axis < kMaxControllerAxes) joyaxis[event.axis] = event.value;
}

void on_controller_button(const SDL_ControllerButtonEvent& event) {
    if (event.button >= kControllerButtons) return;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        // Button 3 sets bit 3, the value 8. The limit of 21 buttons keeps the shift within 32
        // bits.
        joyb |= 1 << event.button;
    } else {
        joyb &= ~(1 << event.button);
    }
}

}  // namespace platform

const char* getjoyname(int kind, int index) {
    if (index < 0) return nullptr;
    if (kind == kControllerAxisName && index < SDL_CONTROLLER_AXIS_MAX)
        return SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(index));
    if (kind == kControllerButtonName && index < SDL_CONTROLLER_BUTTON_MAX)
        return SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(index));
    return nullptr;
}
