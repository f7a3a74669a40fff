// Saved games: five slots, numbered from 1, each the file "savegamN.kor" in the current folder.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kSaveSlots = 5;
inline constexpr size_t kSlotNameSize = 12;  // in the file, where a name of that length has no terminator
inline constexpr std::string_view kEmptySlotName = "-EMPTY-";

// The name that the menus show for a slot, and that the next save stores in it.
std::string& slot_name(int slot);

// Reads every slot's name from its file.
void getloadsavenames();

// 0, or -1 when the file cannot be written, which keeps the old one. Either way the message line says so; a failure's
// reason goes to the log, and onto the message line where it fits.
int savegame(int slot);

// 0, or -1 when the file is missing or damaged or its map is gone, which leaves the running game untouched. Said as
// savegame says it.
int loadgame(int slot);
