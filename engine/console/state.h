// What the console's files share. Private to this folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/edit_line.h"
#include "engine/console/text_buffer.h"
#include "engine/platform/console_hooks.h"

namespace console {

// ---- console.cpp ----

extern bool osdinited;  // between OSD_Init and OSD_Cleanup
extern TextBuffer osdtext;

// ---- display.cpp ----

extern int osdrows;     // text rows shown above the edit line
extern int osdmaxrows;  // the most that the screen has room for

// ---- keys.cpp ----

extern EditLine edit_line;
extern bool osdeditcaps;     // the Caps Lock marker is shown
extern bool osdeditcontrol;  // a Control key is held
extern uint32_t keytime;     // the console's clock at the last key press

// The lines entered since the last call, oldest first.
std::vector<std::string> take_pending_lines();

// ---- commands.cpp ----

struct osdsymbol {
    std::string name;
    std::string help;
    CommandHandler handler;
};

// The registry, in order of name ignoring case.
extern std::vector<osdsymbol> symbols;

// Both give null when there is none.
const osdsymbol* findexactsymbol(std::string_view name);
const osdsymbol* findsymbol(std::string_view prefix, std::string_view after_name = {});  // the first that begins so

}  // namespace console
