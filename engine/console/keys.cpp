// What keys and characters do while the console is shown: editing, history, completion and scrolling.
#include <algorithm>
#include <deque>
#include <iterator>

#include "engine/console/console.h"
#include "engine/console/state.h"
#include "engine/platform/input.h"
#include "engine/platform/scancodes.h"

namespace console {

// Input arrives by two routes: OSD_HandleKey takes scancodes and OSD_HandleChar takes characters.
// Each looks its input up in a table of bindings, and OSD_Manipulate carries out the operation
// found on the edit line, the history or the scrolled text. Entering a line only stores it in
// `history` and counts it; take_pending_lines hands it out later. The two routes meet in
// completion, where the Tab character completes and the key presses decide whether the search goes
// on or starts anew.
EditLine edit_line;
bool osdeditcaps = false;
bool osdeditcontrol = false;
uint32_t keytime = 0;

namespace {

constexpr int kHistorySize = 16;
// One before the newest entry, so that a step back leads to entry 0 and a step forward from 0 ends
// the browsing.
constexpr int kNotBrowsing = -1;

int osdkey = kKeyNumLock;  // toggles the console
bool osdeditalt = false;   // an Alt key is held

// ---- History, which is also the queue of lines to run ----

std::deque<std::string> history;   // newest first
int osdhistorypos = kNotBrowsing;  // the entry in the edit line
// The pending lines are entries 0 to `osdexeccount` - 1, so the count must not exceed the size of
// `history`.
int osdexeccount = 0;              // how many of the newest entries have yet to run

void enter_line() {
    // An empty line leaves no trace, but one of spaces is stored and queued like any other.
    if (edit_line.text().empty()) return;
    history.push_front(edit_line.text());
    if (std::ssize(history) > kHistorySize) history.pop_back();
    if (osdexeccount == kHistorySize) {
        OSD_Puts("Command Buffer Warning: Failed queueing command for execution. Buffer full.\n");
    } else {
        ++osdexeccount;
    }
    osdhistorypos = kNotBrowsing;
    edit_line.clear();
}

void history_back() {
    // At the oldest entry nothing changes. Otherwise the entry overwrites the line, and an
    // unfinished line is not kept.
    if (osdhistorypos + 1 < std::ssize(history)) edit_line.replace(history[++osdhistorypos]);
}

void history_forward() {
    if (osdhistorypos == kNotBrowsing) return;
    --osdhistorypos;
    // Stepping forward from the newest entry empties the line.
    edit_line.replace(osdhistorypos == kNotBrowsing ? std::string_view() : history[osdhistorypos]);
}

// ---- Completion ----

std::string completion_prefix;
std::string lastmatch;  // the name that the previous Tab gave; empty after any other key

void complete_command() {
    // The prefix is remembered because the line holds the full name after the first Tab. With
    // "load" and "loadmap" registered, "lo" gives "load", then "loadmap", then "load" again;
    // searching for the word in the line would look for "load" from the second Tab on.
    if (lastmatch.empty()) completion_prefix = edit_line.word_at_cursor();
    if (completion_prefix.empty()) return;
    const osdsymbol* match = findsymbol(completion_prefix, lastmatch);
    // Past the last match the search starts over from the first.
    if (!match) match = findsymbol(completion_prefix);
    if (!match) return;
    lastmatch = match->name;
    edit_line.complete_word(lastmatch);
}

// ---- Bindings ----

enum class Operation {
    None,
    LineStart,
    LineEnd,
    Left,
    WordLeft,
    Right,
    WordRight,
    Backspace,
    Delete,
    CutToStart,
    CutToEnd,
    DeleteWord,
    ClearLine,
    Complete,
    Execute,
    HistoryBack,
    HistoryForward,
    ScrollToOldest,
    ScrollToNewest,
    ScrollBack,
    ScrollForward,
};

// The scrolling cases may ask for an age out of range, such as -1 at the newest line, because
// scroll_to clamps it.
void OSD_Manipulate(Operation operation) {
    switch (operation) {
        case Operation::None: break;
        case Operation::LineStart: edit_line.move_to_start(); break;
        case Operation::LineEnd: edit_line.move_to_end(); break;
        case Operation::Left: edit_line.move_left(); break;
        case Operation::WordLeft: edit_line.move_word_left(); break;
        case Operation::Right: edit_line.move_right(); break;
        case Operation::WordRight: edit_line.move_word_right(); break;
        case Operation::Backspace: edit_line.backspace(); break;
        case Operation::Delete: edit_line.delete_at_cursor(); break;
        case Operation::CutToStart: edit_line.cut_to_start(); break;
        case Operation::CutToEnd: edit_line.cut_to_end(); break;
        case Operation::DeleteWord: edit_line.delete_word_before_cursor(); break;
        case Operation::ClearLine: edit_line.clear(); break;
        case Operation::Complete: complete_command(); break;
        case Operation::Execute: enter_line(); break;
        case Operation::HistoryBack: history_back(); break;
        case Operation::HistoryForward: history_forward(); break;
        case Operation::ScrollToOldest: osdtext.scroll_to(osdtext.line_count() - 1); break;
        case Operation::ScrollToNewest: osdtext.scroll_to(0); break;
        case Operation::ScrollBack: osdtext.scroll_to(osdtext.scrolled_back() + 1); break;
        case Operation::ScrollForward: osdtext.scroll_to(osdtext.scrolled_back() - 1); break;
    }
}

constexpr int with_control(char letter) {
    return letter - 'A' + 1;
}

constexpr struct {
    int character;
    Operation operation;
} kCharacterBindings[] = {
    {'\b', Operation::Backspace},
    {kDeleteCharacter, Operation::Backspace},
    {'\t', Operation::Complete},
    {'\r', Operation::Execute},
    {with_control('A'), Operation::LineStart},
    {with_control('B'), Operation::Left},
    {with_control('C'), Operation::ClearLine},
    {with_control('E'), Operation::LineEnd},
    {with_control('F'), Operation::Right},
    {with_control('K'), Operation::CutToEnd},
    {with_control('P'), Operation::HistoryBack},
    {with_control('U'), Operation::CutToStart},
    {with_control('W'), Operation::DeleteWord},
};

// With the modifier held the key does the second operation instead.
constexpr struct {
    Scancode key;
    // None for B and F, which without Alt are plain letters that OSD_HandleChar types.
    Operation plain;
    // Points at the live flag, so the table can be constant and still see the modifier's present
    // state. Null means that the plain operation always applies.
    const bool* modifier = nullptr;
    Operation modified = Operation::None;
} kKeyBindings[] = {
    {kKeyHome, Operation::LineStart, &osdeditcontrol, Operation::ScrollToOldest},
    {kKeyEnd, Operation::LineEnd, &osdeditcontrol, Operation::ScrollToNewest},
    {kKeyLeft, Operation::Left, &osdeditcontrol, Operation::WordLeft},
    {kKeyRight, Operation::Right, &osdeditcontrol, Operation::WordRight},
    {kKeyB, Operation::None, &osdeditalt, Operation::WordLeft},
    {kKeyF, Operation::None, &osdeditalt, Operation::WordRight},
    {kKeyUp, Operation::HistoryBack},
    {kKeyDown, Operation::HistoryForward},
    {kKeyPageUp, Operation::ScrollBack},
    {kKeyPageDown, Operation::ScrollForward},
    {kKeyDelete, Operation::Delete},
};

void press_key(int scancode) {
    keytime = console_clock();
    // Any other key, a modifier included, ends the run of completions, so the next Tab takes its
    // prefix from the line again. Tab itself completes through its character, not here.
    if (scancode != kKeyTab) lastmatch.clear();

    if (scancode == kKeyEscape) OSD_ShowDisplay(kConsoleHide);
    // Changes the marker alone; typed characters are stored as they come.
    if (scancode == kKeyCapsLock) osdeditcaps = !osdeditcaps;
    if (scancode == kKeyInsert) edit_line.toggle_overtype();
    for (const auto& binding : kKeyBindings)
        if (binding.key == scancode)
            OSD_Manipulate(binding.modifier && *binding.modifier ? binding.modified : binding.plain);
}

}  // namespace

// Counts down from the oldest pending entry to the newest. After "a" and then "b", `history` is
// {b, a} and the count 2, which gives "a", "b". The lines are copied and stay in the history, and
// the count ends at 0, so a second call returns nothing new.
std::vector<std::string> take_pending_lines() {
    std::vector<std::string> lines;
    while (osdexeccount > 0) lines.push_back(history[--osdexeccount]);
    return lines;
}

}  // namespace console

int OSD_CaptureKey(int scancode) {
    const int previous = console::osdkey;
    // 0 is accepted as a key; only negative values leave the setting alone.
    if (scancode >= 0) console::osdkey = scancode;
    return previous;
}

int OSD_HandleChar(int character) {
    if (!console_is_shown()) return character;
    // The bound control characters lie below ' ', so they are not typed as well. The delete
    // character lies above it and has to be excluded by name.
    if (character >= ' ' && character != kDeleteCharacter) console::edit_line.type(static_cast<char>(character));
    for (const auto& binding : console::kCharacterBindings)
        if (binding.character == character) console::OSD_Manipulate(binding.operation);
    return 0;
}

int OSD_HandleKey(int scancode, bool pressed) {
    if (!console_is_shown()) return scancode;
    // Modifiers are followed on press and release alike, and before press_key, which reads them
    // for the bindings.
    if (scancode == kKeyLeftControl || scancode == kKeyRightControl) console::osdeditcontrol = pressed;
    if (scancode == kKeyLeftAlt || scancode == kKeyRightAlt) console::osdeditalt = pressed;
    if (pressed) console::press_key(scancode);
    return 0;
}
