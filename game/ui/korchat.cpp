// Typing and showing chat lines.
#include "game/ui/korchat.h"

#include <string_view>

#include "engine/frame/drawing.h"
#include "engine/platform/input.h"
#include "engine/platform/timer.h"
#include "game/app/korclock.h"
#include "game/app/korkeys.h"
#include "game/net/kornet.h"
#include "game/ui/kordraw.h"

bool typemode = false;
std::string typemessage, getmessage;
int32_t getmessagetimeoff = 0;

namespace {

// Keys with consecutive scancodes.
struct KeyRun {
    Scancode first;
    std::string_view plain, shifted;
};

// A character's place in its string is its scancode's distance from `first`, so both strings of a
// run must be equally long and in key order. Two keys after kKey1 comes '3', or '#' with Shift.
constexpr KeyRun kUsKeyboard[] = {
    {kKey1, "1234567890-=", "!@#$%^&*()_+"},
    {kKeyQ, "qwertyuiop[]", "QWERTYUIOP{}"},
    {kKeyA, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {kKeyBackslash, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {kKeyPadMultiply, "*", "*"},
    {kKeySpace, " ", " "},
    {kKeyPad7, "789-456+1230.", "789-456+1230."},
};

constexpr size_t kMaxTypedLength = 159;
constexpr int kBackspaceRepeatDelay = 30;  // ticks

constexpr size_t kRowLength = 40;
constexpr int kTextColour = 151;
constexpr int kTypedTop = 24;  // below the top border and the frame rate
constexpr int kReceivedLastRow = 160;

// Backspace on an empty line leaves typing mode.
void erase_or_stop_typing() {
    if (typemessage.empty()) {
        typemode = false;
    } else {
        typemessage.pop_back();
    }
}

void type_key(int scancode) {
    if (scancode == kKeyBackspace) {
        erase_or_stop_typing();
    } else if (scancode == kKeyTab) {
        // Cleared so that the key that ends typing does not also count as held for code that reads
        // `keystatus` afterwards. Tab keeps the text, which is there again when typing resumes.
        keystatus[kKeyTab] = 0;
        typemode = false;
    } else if (scancode == kKeyEnter || scancode == kKeyPadEnter) {
        keystatus[kKeyEnter] = keystatus[kKeyPadEnter] = 0;
        if (!typemessage.empty()) send_chat_message(typemessage);
        typemessage.clear();
        typemode = false;
    } else if (const char character = scantoasc(scancode, is_shift_down())) {
        if (typemessage.size() < kMaxTypedLength) typemessage += character;
    }
}

// While Backspace is held, its `keystatus` entry counts the ticks until it starts to repeat.
void repeat_backspace() {
    uint8_t& held = keystatus[kKeyBackspace];
    // From here on each sample erases one character. The count is no longer raised, so it cannot
    // overflow its byte.
    if (held >= kBackspaceRepeatDelay) {
        erase_or_stop_typing();
    } else if (held != 0) {
        held += kTicksPerTic;
    }
}

void draw_rows(std::string_view text, int top) {
    for (size_t start = 0; start < text.size(); start += kRowLength, top += kGlyphSize)
        printext256(0, top, kTextColour, kNoBackground, text.substr(start, kRowLength), kFontNormal);
}

}  // namespace

char scantoasc(int scancode, bool shifted) {
    for (const KeyRun& run : kUsKeyboard) {
        const int index = scancode - run.first;
        if (index >= 0 && index < std::ssize(run.plain)) return (shifted ? run.shifted : run.plain)[index];
    }
    return 0;
}

void sample_chat_keys() {
    if (!typemode) {
        typemode = take_key(keys[kActionChat]);
        // Empties the queue, so that the chat key itself does not become the first character of
        // the line.
        if (typemode) bflushkeys();
        return;
    }
    // type_key may end typing, so the mode is tested before each key; keys queued after Enter or
    // Tab are not typed into the line.
    while (typemode && bkeyhit())
        if (const int pressed = bgetkey(); pressed > 0) type_key(pressed);
    if (typemode) repeat_backspace();
}

void draw_chat() {
    if (typemode) draw_rows(typemessage + '_', kTypedTop);
    if (totalclock > getmessagetimeoff) getmessage.clear();
    // Also protects the subtraction below, which would wrap round for an empty string.
    if (getmessage.empty()) return;
    // 40 characters need no row above the last and 41 need one. The bottom row stays fixed and
    // longer messages grow upward, whereas the typed line grows downward.
    const auto rows_above_last = static_cast<int>((getmessage.size() - 1) / kRowLength);
    draw_rows(getmessage, kReceivedLastRow - rows_above_last * kGlyphSize);
}
