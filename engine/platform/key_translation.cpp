// The table from SDL's keys to the engine's.
#include "engine/platform/key_translation.h"

namespace platform {

namespace {

// Builds the table that `on_key` consults for each SDL key event, worked out entirely at compile
// time. `make_translation` spreads the pairs below over an array indexed by SDL scancode, then
// adds the control characters that some keys type. An SDL key with no row here keeps `kKeyNone`,
// which `name_keys` skips and `deliver_key` ignores. The order of the rows has no effect, since
// each one names its own index; of two rows for one SDL key the later would win.
constexpr struct {
    SDL_Scancode key;
    // Two SDL keys with the same code here would share one `keystatus` entry, and `name_keys`
    // would keep the name of the one with the higher SDL number.
    Scancode scancode;
} kKeys[] = {
    {SDL_SCANCODE_ESCAPE, kKeyEscape},
    {SDL_SCANCODE_1, kKey1},
    {SDL_SCANCODE_2, kKey2},
    {SDL_SCANCODE_3, kKey3},
    {SDL_SCANCODE_4, kKey4},
    {SDL_SCANCODE_5, kKey5},
    {SDL_SCANCODE_6, kKey6},
    {SDL_SCANCODE_7, kKey7},
    {SDL_SCANCODE_8, kKey8},
    {SDL_SCANCODE_9, kKey9},
    {SDL_SCANCODE_0, kKey0},
    {SDL_SCANCODE_MINUS, kKeyMinus},
    {SDL_SCANCODE_EQUALS, kKeyEquals},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
    {SDL_SCANCODE_TAB, kKeyTab},
    {SDL_SCANCODE_Q, kKeyQ},
    {SDL_SCANCODE_W, kKeyW},
    {SDL_SCANCODE_E, kKeyE},
    {SDL_SCANCODE_R, kKeyR},
    {SDL_SCANCODE_T, kKeyT},
    {SDL_SCANCODE_Y, kKeyY},
    {SDL_SCANCODE_U, kKeyU},
    {SDL_SCANCODE_I, kKeyI},
    {SDL_SCANCODE_O, kKeyO},
    {SDL_SCANCODE_P, kKeyP},
    {SDL_SCANCODE_LEFTBRACKET, kKeyLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, kKeyRightBracket},
    {SDL_SCANCODE_RETURN, kKeyEnter},
    {SDL_SCANCODE_LCTRL, kKeyLeftControl},
    {SDL_SCANCODE_A, kKeyA},
    {SDL_SCANCODE_S, kKeyS},
    {SDL_SCANCODE_D, kKeyD},
    {SDL_SCANCODE_F, kKeyF},
    {SDL_SCANCODE_G, kKeyG},
    {SDL_SCANCODE_H, kKeyH},
    {SDL_SCANCODE_J, kKeyJ},
    {SDL_SCANCODE_K, kKeyK},
    {SDL_SCANCODE_L, kKeyL},
    {SDL_SCANCODE_SEMICOLON, kKeySemicolon},
    {SDL_SCANCODE_APOSTROPHE, kKeyApostrophe},
    {SDL_SCANCODE_GRAVE, kKeyGrave},
    {SDL_SCANCODE_LSHIFT, kKeyLeftShift},
    {SDL_SCANCODE_BACKSLASH, kKeyBackslash},
    {SDL_SCANCODE_Z, kKeyZ},
    {SDL_SCANCODE_X, kKeyX},
    {SDL_SCANCODE_C, kKeyC},
    {SDL_SCANCODE_V, kKeyV},
    {SDL_SCANCODE_B, kKeyB},
    {SDL_SCANCODE_N, kKeyN},
    {SDL_SCANCODE_M, kKeyM},
    {SDL_SCANCODE_COMMA, kKeyComma},
    {SDL_SCANCODE_PERIOD, kKeyPeriod},
    {SDL_SCANCODE_SLASH, kKeySlash},
    {SDL_SCANCODE_RSHIFT, kKeyRightShift},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyPadMultiply},
    {SDL_SCANCODE_LALT, kKeyLeftAlt},
    {SDL_SCANCODE_SPACE, kKeySpace},
    {SDL_SCANCODE_CAPSLOCK, kKeyCapsLock},
    {SDL_SCANCODE_F1, kKeyF1},
    {SDL_SCANCODE_F2, kKeyF2},
    {SDL_SCANCODE_F3, kKeyF3},
    {SDL_SCANCODE_F4, kKeyF4},
    {SDL_SCANCODE_F5, kKeyF5},
    {SDL_SCANCODE_F6, kKeyF6},
    {SDL_SCANCODE_F7, kKeyF7},
    {SDL_SCANCODE_F8, kKeyF8},
    {SDL_SCANCODE_F9, kKeyF9},
    {SDL_SCANCODE_F10, kKeyF10},
    {SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock},
    {SDL_SCANCODE_SCROLLLOCK, kKeyScrollLock},
    {SDL_SCANCODE_KP_7, kKeyPad7},
    {SDL_SCANCODE_KP_8, kKeyPad8},
    {SDL_SCANCODE_KP_9, kKeyPad9},
    {SDL_SCANCODE_KP_MINUS, kKeyPadMinus},
    {SDL_SCANCODE_KP_4, kKeyPad4},
    {SDL_SCANCODE_KP_5, kKeyPad5},
    {SDL_SCANCODE_KP_6, kKeyPad6},
    {SDL_SCANCODE_KP_PLUS, kKeyPadPlus},
    {SDL_SCANCODE_KP_1, kKeyPad1},
    {SDL_SCANCODE_KP_2, kKeyPad2},
    {SDL_SCANCODE_KP_3, kKeyPad3},
    {SDL_SCANCODE_KP_0, kKeyPad0},
    {SDL_SCANCODE_KP_PERIOD, kKeyPadPeriod},
    {SDL_SCANCODE_SYSREQ, kKeySysReq},
    {SDL_SCANCODE_F11, kKeyF11},
    {SDL_SCANCODE_F12, kKeyF12},
    {SDL_SCANCODE_PAUSE, kKeyPause},
    {SDL_SCANCODE_KP_ENTER, kKeyPadEnter},
    {SDL_SCANCODE_RCTRL, kKeyRightControl},
    {SDL_SCANCODE_KP_DIVIDE, kKeyPadDivide},
    {SDL_SCANCODE_RALT, kKeyRightAlt},
    {SDL_SCANCODE_HOME, kKeyHome},
    {SDL_SCANCODE_UP, kKeyUp},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp},
    {SDL_SCANCODE_LEFT, kKeyLeft},
    {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_END, kKeyEnd},
    {SDL_SCANCODE_DOWN, kKeyDown},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
    {SDL_SCANCODE_INSERT, kKeyInsert},
    {SDL_SCANCODE_DELETE, kKeyDelete},
    {SDL_SCANCODE_LGUI, kKeyLeftGui},
    {SDL_SCANCODE_RGUI, kKeyRightGui},
    {SDL_SCANCODE_APPLICATION, kKeyMenu},
    {SDL_SCANCODE_PRINTSCREEN, kKeyPrintScreen},
};

// Entries start as `kKeyNone`, no character and no need of Control, so each step below sets only
// what differs. As this runs in a constant expression, an index outside the table stops the build.
constexpr std::array<KeyTranslation, SDL_NUM_SCANCODES> make_translation() {
    std::array<KeyTranslation, SDL_NUM_SCANCODES> table{};
    for (const auto& entry : kKeys) table[entry.key].scancode = entry.scancode;

    // SDL sends no text event for these keys, so their characters must come from the key press.
    // `needs_control` stays false, and `types_its_character` then wants no modifier but the locks:
    // Shift+Tab types nothing.
    table[SDL_SCANCODE_RETURN].character = '\r';
    table[SDL_SCANCODE_KP_ENTER].character = '\r';
    table[SDL_SCANCODE_ESCAPE].character = '\x1b';
    table[SDL_SCANCODE_BACKSPACE].character = '\b';
    table[SDL_SCANCODE_TAB].character = '\t';

    // As on a terminal, Control keeps the low five bits of the key's character.
    const auto with_control = [&table](int key, int character) {
        // 'C' is 0x43, so Control+C gives 3. '[' is 0x5b and gives 0x1b, the same character as
        // Escape.
        table[key].character = static_cast<char>(character & 0x1f);
        // Either Control key will do, but another modifier beside it, as in Control+Shift+C, types
        // nothing. Without Control the letter comes as a text event instead.
        table[key].needs_control = true;
    };
    // This relies on SDL numbering A to Z in one unbroken run. The scancodes are positions on a US
    // keyboard, so on another layout the character follows the key's place and not its label.
    for (int letter = 'A'; letter <= 'Z'; ++letter) with_control(SDL_SCANCODE_A + (letter - 'A'), letter);
    with_control(SDL_SCANCODE_LEFTBRACKET, '[');
    with_control(SDL_SCANCODE_BACKSLASH, '\\');
    with_control(SDL_SCANCODE_RIGHTBRACKET, ']');
    return table;
}

}  // namespace

// A `constexpr` variable is private to its source file by default. The `extern` declaration in the
// included header is what lets other files link to this one.
constexpr std::array<KeyTranslation, SDL_NUM_SCANCODES> keytranslation = make_translation();

}  // namespace platform
