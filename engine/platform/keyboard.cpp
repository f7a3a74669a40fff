// Keys and typed characters: offered to the console first, and otherwise recorded for the program.
#include <SDL.h>

#include <bitset>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/platform/console_hooks.h"
#include "engine/platform/devices.h"
#include "engine/platform/input.h"
#include "engine/platform/key_translation.h"
#include "engine/platform/system.h"

std::array<uint8_t, kScancodeCount> keystatus{};
std::array<int32_t, kKeyFifoSize> keyfifo{};
int32_t keyfifoplc = 0;
int32_t keyfifoend = 0;

namespace {

constexpr int kCharacterFifoSize = 64;
constexpr int kKeyNameSize = 24;
constexpr int kFirstNonAscii = 128;
// Locks are states, not held keys: a lit Scroll Lock, like the other two, must not stop Enter or a letter typing.
constexpr int kLockModifiers = KMOD_NUM | KMOD_CAPS | KMOD_SCROLL;

// The typed characters: a ring with its read and write positions.
std::array<uint8_t, kCharacterFifoSize> keyasciififo{};
int keyasciififoplc = 0;
int keyasciififoend = 0;

std::array<std::array<char, kKeyNameSize>, kScancodeCount> keynames{};

// A press and its release that arrive in one pump would leave the key up before the program looked, and a short tap
// in a slow frame would be lost. Such a release waits until the end of the next pump, so the program sees the key down
// for one pass. The event queue has both at once.
std::bitset<kScancodeCount> pressed_in_this_pump;
std::bitset<kScancodeCount> released_in_this_pump;  // of those pressed in it
std::bitset<kScancodeCount> released_in_last_pump;

void set_key_down(Scancode scancode, bool pressed) {
    if (pressed) {
        keystatus[scancode] = 1;
        pressed_in_this_pump.set(scancode);
        released_in_this_pump.reset(scancode);
        released_in_last_pump.reset(scancode);
    } else if (pressed_in_this_pump.test(scancode)) {
        released_in_this_pump.set(scancode);
    } else {
        keystatus[scancode] = 0;
    }
}

void apply_held_back_releases() {
    for (int scancode = 0; scancode < kScancodeCount; ++scancode)
        if (released_in_last_pump.test(scancode)) keystatus[scancode] = 0;
    released_in_last_pump = std::exchange(released_in_this_pump, {});
    pressed_in_this_pump.reset();
}

// The latest press toggled the console, so the text that it types, if any, is not wanted.
bool drop_next_text = false;

void type_character(int character) {
    if (!console_hooks.handle_character(character)) return;
    const int next = (keyasciififoend + 1) % kCharacterFifoSize;
    if (next == keyasciififoplc) return;
    keyasciififo[keyasciififoend] = static_cast<uint8_t>(character);
    keyasciififoend = next;
}

void queue_key_event(Scancode scancode, bool pressed) {
    const int next = (keyfifoend + 2) % kKeyFifoSize;
    if (next == keyfifoplc) return;
    keyfifo[keyfifoend] = scancode;
    keyfifo[keyfifoend + 1] = pressed;
    keyfifoend = next;
}

bool types_its_character(const platform::KeyTranslation& key, int modifiers) {
    if (key.character == 0) return false;
    return key.needs_control ? modifiers != 0 && (modifiers & ~KMOD_CTRL) == 0 : modifiers == 0;
}

void deliver_key(Scancode scancode, bool pressed, bool repeated) {
    if (scancode == kKeyNone) return;
    if (console_hooks.is_toggle_key(scancode)) {
        if (pressed) {
            console_hooks.toggle();
            drop_next_text = true;
        }
        return;
    }
    if (!console_hooks.handle_key(scancode, pressed)) return;

    // An auto-repeat must not bring back a press that the program has consumed.
    if (!pressed || !repeated) set_key_down(scancode, pressed);
    queue_key_event(scancode, pressed);
}

}  // namespace

namespace platform {

void name_keys() {
    keynames = {};
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
        const Scancode scancode = keytranslation[key].scancode;
        if (scancode != kKeyNone)
            SDL_strlcpy(keynames[scancode].data(), SDL_GetScancodeName(static_cast<SDL_Scancode>(key)), kKeyNameSize);
    }
}

void on_key(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    int modifiers = event.keysym.mod & ~kLockModifiers;
    KeyTranslation key = keytranslation[event.keysym.scancode];

    if (!pressed && event.keysym.sym == SDLK_g && (modifiers & KMOD_CTRL)) {
        grabmouse(!mouseacquired);
        keystatus[key.scancode] = 0;
        return;
    }
    // The editor needs Insert, which compact keyboards lack.
    if (editstatus && event.keysym.sym == SDLK_DELETE && modifiers == KMOD_RGUI) {
        key = keytranslation[SDL_SCANCODE_INSERT];
        modifiers = 0;
    }
    if (pressed) {
        drop_next_text = false;
        if (types_its_character(key, modifiers)) type_character(key.character);
    }
    deliver_key(key.scancode, pressed, event.repeat != 0);
}

void on_text(const SDL_TextInputEvent& event) {
    if (drop_next_text) {
        drop_next_text = false;
        return;
    }
    for (const unsigned char byte : std::string_view(event.text, strnlen(event.text, sizeof event.text)))
        if (byte < kFirstNonAscii) type_character(byte);
}

void on_keyboard_events_drained() {
    drop_next_text = false;
    apply_held_back_releases();
}

}  // namespace platform

int bgetkey() {
    if (!bkeyhit()) return 0;
    const int scancode = keyfifo[keyfifoplc];
    const bool pressed = keyfifo[keyfifoplc + 1] != 0;
    keyfifoplc = (keyfifoplc + 2) % kKeyFifoSize;
    return pressed ? scancode : -scancode;
}

bool bkeyhit() {
    return keyfifoplc != keyfifoend;
}

void bflushkeys() {
    keyfifoplc = keyfifoend = 0;
}

int bgetchar() {
    if (!bkbhit()) return 0;
    const int character = keyasciififo[keyasciififoplc];
    keyasciififoplc = (keyasciififoplc + 1) % kCharacterFifoSize;
    return character;
}

bool bkbhit() {
    return keyasciififoplc != keyasciififoend;
}

void bflushchars() {
    keyasciififoplc = keyasciififoend = 0;
}

const char* getkeyname(int scancode) {
    return scancode >= 0 && scancode < kScancodeCount ? keynames[scancode].data() : nullptr;
}

void releaseallbuttons() {}
