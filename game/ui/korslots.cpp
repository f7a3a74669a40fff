// Naming a saved game.
#include "game/ui/korslots.h"

#include <cctype>
#include <string>

#include "engine/platform/timer.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/save/korsave.h"
#include "game/ui/korchat.h"
#include "game/ui/kormenudraw.h"
#include "game/ui/kormessage.h"

namespace {

// Lets the player type a name for a save slot inside the menu. start_naming_slot picks the slot
// and loads its name into a buffer, type_slot_name edits that buffer from the key queue, and
// draw_slot shows it in place of the stored name. The stored name changes only on Enter, so giving
// up needs no undoing. Slots count from 1, which leaves 0 to mean that no name is being typed.
constexpr int kNoSlot = 0;
constexpr size_t kMaxTypedLength = kSlotNameSize - 1;
constexpr int32_t kBlinkTicks = 30;

int named_slot = kNoSlot;
std::string lockeybuf;  // the name so far

void type_character(int scancode) {
    const char character = scantoasc(scancode, is_shift_down());
    if (character == 0) return;
    keystatus[scancode] = 0;  // tics go on behind the menu, and M would open the chat line
    if ((std::isalnum(character) || character == ' ') && lockeybuf.size() < kMaxTypedLength)
        lockeybuf += static_cast<char>(std::toupper(character));
}

void save_under_typed_name() {
    // An empty buffer leaves the slot's present name as it is.
    if (!lockeybuf.empty()) slot_name(named_slot) = lockeybuf;
    if (!is_network_game()) savegame(named_slot);  // says itself whether it failed, and why
}

}  // namespace

void draw_slot(int slot, int pal) {
    if (slot != named_slot) return draw_slot_line(slot, slot_name(slot), pal);
    draw_slot_line(slot, lockeybuf, pal);
    // The cursor is on for 30 ticks and off for 30: at tick 45 the quotient is 1, so it is hidden.
    if (totalclock / kBlinkTicks % 2 == 0) draw_slot_cursor(slot, static_cast<int>(lockeybuf.size()));
}

void start_naming_slot(int slot) {
    // Drops keys queued earlier, which would otherwise be typed into the name.
    bflushkeys();
    named_slot = slot;
    // The placeholder of an empty slot is not offered for editing; typing starts from nothing.
    lockeybuf = slot_name(slot) == kEmptySlotName ? "" : slot_name(slot);
}

bool is_naming_slot() {
    return named_slot != kNoSlot;
}

bool type_slot_name() {
    while (is_naming_slot() && bkeyhit()) {
        const int key = bgetkey();
        if (key == kKeyEnter || key == kKeyPadEnter) {
            // Clears both Enter keys, so that code reading `keystatus` doesn't take this press as
            // another choice.
            keystatus[kKeyEnter] = keystatus[kKeyPadEnter] = 0;
            save_under_typed_name();
            // Has to follow the save, which still needs `named_slot`.
            stop_naming_slot();
            return true;
        }
        if (key == kKeyEscape) {
            keystatus[kKeyEscape] = 0;
            stop_naming_slot();
        } else if (key == kKeyBackspace) {
            if (lockeybuf.empty()) break;
            lockeybuf.pop_back();
        } else if (key > 0) {
            type_character(key);
        }
    }
    return false;
}

void stop_naming_slot() {
    named_slot = kNoSlot;
}
