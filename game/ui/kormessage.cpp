// The message line.
#include "game/ui/kormessage.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "engine/base/text.h"
#include "engine/scene/view.h"
#include "game/level/tiles.h"
#include "game/ui/kordraw.h"

namespace {

constexpr int kMessageLife = 160;  // tics, counting from 1
constexpr int kHeightAboveBottom = 32;

std::string messagebuf;
int32_t messagex = 0;   // its left edge
int32_t messageon = 0;  // the tic of its life that it is in; 0 when there is no message

}  // namespace

void showmessage(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    messagebuf = vformat_text(format, arguments).substr(0, kMaxMessageCharacters);
    va_end(arguments);
    messagex = std::max(xdim / 2 - static_cast<int>(messagebuf.size() / 2) * kGlyphSize, 0);
    messageon = 1;
}

void show_failure(std::string_view headline, std::string_view why) {
    const std::string whole = std::string(headline) + ": " + upper_case(why);
    const std::string shown = whole.size() <= kMaxMessageCharacters ? whole : std::string(headline);
    showmessage("%s", shown.c_str());
}

bool is_message_showing() {
    return messageon != 0;
}

void age_message() {
    if (messageon != 0 && ++messageon == kMessageLife) messageon = 0;
}

// A message wider than the view is left out.
void draw_message() {
    if (messageon != 0 && messagex > windowx1)
        printext(messagex, windowy2 - kHeightAboveBottom, messagebuf, Tile::MessageFont);
}
