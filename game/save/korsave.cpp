// The slots' files.
#include "game/save/korsave.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/save/saved_game.h"
#include "game/ui/kormessage.h"

namespace {

// Keeps the five slot names in memory and moves a game between the running state and its slot's
// file. savegame stores whatever name slot_name holds at that moment, so a new name must be put
// there first. loadgame has the whole file read and checked before restore_saved_game changes
// anything.
std::array<std::string, kSaveSlots> loadsavenames;

std::string slot_file(int slot) {
    return format_text("savegam%d.kor", slot);
}

std::string stored_name(int slot) {
    std::ifstream file(slot_file(slot), std::ios::binary);
    if (!file) return std::string(kEmptySlotName);
    // One zeroed char more than is read, so a name that fills all 12 bytes still ends in a zero.
    std::array<char, kSlotNameSize + 1> name{};
    file.read(name.data(), kSlotNameSize);
    return name.data();
}

}  // namespace

std::string& slot_name(int slot) {
    // Slot 1 is element 0; callers must keep to 1..kSaveSlots.
    return loadsavenames[slot - 1];
}

void getloadsavenames() {
    for (int slot = 1; slot <= kSaveSlots; ++slot) slot_name(slot) = stored_name(slot);
}

int savegame(int slot) {
    if (!replace_file(slot_file(slot), write_saved_game(slot_name(slot)), kOwnerOnly)) {
        const std::string why = std::strerror(errno);  // the next call to it may overwrite the text
        wrenkprintf("Could not save the game in %s: %s.\n", slot_file(slot).c_str(), why.c_str());
        show_failure("SAVE FAILED", why);
        return -1;
    }
    showmessage("GAME SAVED");
    return 0;
}

int loadgame(int slot) {
    const std::optional<Bytes> file = read_file(slot_file(slot));
    // Taken at once, before another call can change errno. For a file that was read,
    // read_saved_game fills the text instead.
    std::string why = file ? "" : std::strerror(errno);
    const std::unique_ptr<SavedGame> saved = file ? read_saved_game(*file, &why) : nullptr;
    if (!saved) {
        wrenkprintf("Could not load the game from %s: %s.\n", slot_file(slot).c_str(), why.c_str());
        show_failure("LOAD FAILED", why);
        return -1;
    }
    slot_name(slot) = saved->name;
    restore_saved_game(*saved);
    showmessage("GAME LOADED");
    return 0;
}
