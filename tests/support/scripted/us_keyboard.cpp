// The layout, and the modifier state that goes with each event.
#include "tests/support/scripted/us_keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/key_translation.h"
#include "tests/support/scripted/machine.h"

namespace us_keyboard {

namespace {

// Runs of keys with consecutive scancodes.
constexpr struct {
    // Both strings must have the same length, as one index serves as the offset from `first` in
    // either: '\b' at index 12 is the key kKey1 + 12.
    Scancode first;
    std::string_view plain, shifted;
} kRows[] = {
    {kKey1, "1234567890-=\b\t", "!@#$%^&*()_+\b\t"},
    {kKeyQ, "qwertyuiop[]\n", "QWERTYUIOP{}\n"},
    {kKeyA, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {kKeyBackslash, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {kKeySpace, " ", " "},
};

constexpr struct {
    Scancode key;
    int bit;
} kModifiers[] = {
    {kKeyLeftShift, KMOD_LSHIFT},   {kKeyRightShift, KMOD_RSHIFT}, {kKeyLeftControl, KMOD_LCTRL},
    {kKeyRightControl, KMOD_RCTRL}, {kKeyLeftAlt, KMOD_LALT},      {kKeyRightAlt, KMOD_RALT},
    {kKeyLeftGui, KMOD_LGUI},       {kKeyRightGui, KMOD_RGUI},
};

// Lasts from one strike to the next, so a modifier counts as held until its own Up is sent.
int held_modifiers = 0;

// 0 for a key that has none.
char character_on(Scancode key, bool shifted) {
    for (const auto& row : kRows) {
        const std::string_view characters = shifted ? row.shifted : row.plain;
        if (key >= row.first && key < row.first + std::ssize(characters)) return characters[key - row.first];
    }
    return 0;
}

SDL_Keysym symbol_of(Scancode key) {
    const auto& table = platform::keytranslation;
    // The table is indexed by SDL's scancode and holds the engine's, so this searches it backwards
    // and the position found is the answer. When several entries share a scancode, the first wins.
    const auto* entry = std::find_if(table.begin(), table.end(), [key](const auto& at) { return at.scancode == key; });
    if (entry == table.end()) throw std::invalid_argument("no key has the scancode " + std::to_string(key));
    const auto scancode = static_cast<SDL_Scancode>(entry - table.begin());
    return {scancode, SDL_GetKeyFromScancode(scancode), static_cast<Uint16>(held_modifiers)};
}

}  // namespace

void strike(Scancode key, Stroke stroke) {
    const bool down = stroke != Stroke::Up;
    // Done before the event is built, so a modifier's own press already carries its bit and its
    // release no longer does.
    for (const auto& modifier : kModifiers)
        if (modifier.key == key) held_modifiers = down ? held_modifiers | modifier.bit : held_modifiers & ~modifier.bit;

    machine::send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                           .state = down,
                           .repeat = stroke == Stroke::Repeat,
                           .keysym = symbol_of(key)}});

    const char character = character_on(key, held_modifiers & KMOD_SHIFT);
    // Repeats type again, releases do not. The comparison with a space drops backspace, tab,
    // return and the 0 of keys without a character; Shift is the only modifier that may be held.
    if (down && character >= ' ' && !(held_modifiers & ~KMOD_SHIFT) && SDL_IsTextInputActive())
        machine::send({.text = {.type = SDL_TEXTINPUT, .text = {character}}});
}

Chord chord_for(char character) {
    for (const auto& row : kRows) {
        // The plain string goes first, so a space, which is in both, needs no Shift. '@' is only
        // in the shifted one, at index 1, and gives kKey1 + 1 with Shift.
        if (const size_t at = row.plain.find(character); at != std::string_view::npos)
            return {static_cast<Scancode>(row.first + at), false};
        if (const size_t at = row.shifted.find(character); at != std::string_view::npos)
            return {static_cast<Scancode>(row.first + at), true};
    }
    throw std::invalid_argument("no key types the character " + std::to_string(character));
}

}  // namespace us_keyboard
