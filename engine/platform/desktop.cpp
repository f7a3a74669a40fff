// Titles, message boxes and the file chooser.
#include "engine/platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

using platform::sdl_window;

// Shows messages and questions in the system's boxes and passes file choices to a chooser, if one
// is installed. Both kinds of box format their text, wrap it to the rows and columns that the
// screen has room for, and print the unwrapped text to standard output when the box cannot be
// shown. Titles are kept here whether or not a window exists, and the application's title stands
// in when a box is given none.
bool backgroundidle = false;
FileChooser system_file_chooser = nullptr;

namespace {

constexpr size_t kLongestTitle = 255;
constexpr int kAnswerNo = 0;
constexpr int kAnswerYes = 1;

std::string apptitle = "Wrenk Engine";
std::string wintitle;

void store_title(std::string& stored, const char* title) {
    // A null title leaves the stored one as it was; a long one is cut to 255 bytes.
    if (title) stored = std::string_view(title).substr(0, kLongestTitle);
}

// The 0 in the attribute says that the arguments come as a va_list, so the compiler checks only
// the format string.
[[gnu::format(printf, 1, 0)]] std::optional<std::string> format_message(const char* format, va_list arguments) {
    char* formatted = nullptr;
    if (Bvasprintf(&formatted, format, arguments) < 0) return std::nullopt;
    std::string text = formatted;
    std::free(formatted);
    return text;
}

// The system's box is as wide as its longest line and as tall as its lines, however large, so a long text would leave
// the screen. A character is taken to be at most 10 pixels wide and a line 18 high, and room is left round the text
// for the frame, the title and the buttons.
constexpr int kCharacterWidth = 10, kLineHeight = 18;
constexpr int kRoomBeside = 80, kRoomAbove = 160;
constexpr int kFewestColumns = 20, kFewestRows = 4;
constexpr SDL_Rect kAssumedScreen = {0, 0, 800, 600};  // before the video system has started

SDL_Rect screen_for_boxes() {
    SDL_Rect bounds = kAssumedScreen;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return bounds;
    // SDL returns a negative index on failure, which becomes display 0, as does the lack of a
    // window.
    const int display = sdl_window ? std::max(SDL_GetWindowDisplayIndex(sdl_window), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return kAssumedScreen;
    return bounds;
}

// A character of UTF-8 is its first byte and those that continue it.
bool continues_character(char byte) {
    constexpr unsigned char kLeadingBits = 0xC0, kContinuation = 0x80;  // 10xxxxxx
    // In the two bytes C3 A9, C3 masks to C0 and starts a character, while A9 masks to 80 and
    // continues it.
    return (static_cast<unsigned char>(byte) & kLeadingBits) == kContinuation;
}

ptrdiff_t characters_in(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return !continues_character(byte); });
}

// The bytes that the first `count` characters of the text take.
size_t bytes_of_characters(std::string_view text, ptrdiff_t count) {
    size_t end = 0;
    // The first byte is taken whatever it is, so each round advances even in malformed text. A
    // text with fewer characters is taken whole.
    for (ptrdiff_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && continues_character(text[end])) ++end;
    }
    return end;
}

std::string text_for_box(const std::string& text) {
    const SDL_Rect screen = screen_for_boxes();
    // The assumed 800 by 600 screen gives (800 - 80) / 10 = 72 columns and (600 - 160) / 18 = 24
    // rows. The minimums keep a tiny screen from giving zero or negative counts.
    const int columns = std::max((screen.w - kRoomBeside) / kCharacterWidth, kFewestColumns);
    const int rows = std::max((screen.h - kRoomAbove) / kLineHeight, kFewestRows);
    return fit_text_to_box(text, columns, rows);
}

}  // namespace

std::string fit_text_to_box(std::string_view text, int columns, int rows) {
    // At least one column makes each break consume something, and at least one row keeps rows - 1
    // from going negative below.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<std::string_view> lines;
    // The comparison includes the end of the text, so an empty text yields one empty line and a
    // final newline yields an empty last line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Broken at the last blank that leaves at least half a line, else where the line is full.
        while (characters_in(line) > columns) {
            const size_t full = bytes_of_characters(line, columns);
            // The search includes the position just past the full line, so a word that ends
            // exactly at the edge stays whole.
            const size_t blank = line.rfind(' ', full);
            // With 10 columns, "hello brave world" is full after "hello brav"; the blank at 5
            // leaves 5 characters, which is half, so the line becomes "hello". A blank at 4 would
            // be passed over and the word split at 10.
            const size_t cut =
                blank != std::string_view::npos && characters_in(line.substr(0, blank)) >= columns / 2 ? blank : full;
            lines.push_back(line.substr(0, cut));
            line.remove_prefix(cut);
            // Drops only the blank at the break; further blanks stay at the start of the next
            // line.
            if (line.starts_with(' ')) line.remove_prefix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    const bool cut_short = std::ssize(lines) > rows;
    // The last row is given up for the dots: 6 lines in 4 rows become 3 lines and "...".
    if (cut_short) lines.resize(rows - 1);
    std::string fitted;
    for (const std::string_view line : lines) {
        if (!fitted.empty()) fitted += '\n';
        fitted += line;
    }
    if (cut_short) fitted += lines.empty() ? "..." : "\n...";
    return fitted;
}

void wm_setapptitle(const char* title) {
    store_title(apptitle, title);
}

void wm_setwindowtitle(const char* title) {
    store_title(wintitle, title);
    // Without a window the title is just stored, and window_title hands it out later.
    if (sdl_window) SDL_SetWindowTitle(sdl_window, wintitle.c_str());
}

const char* application_title() {
    return apptitle.c_str();
}

const char* window_title() {
    return wintitle.c_str();
}

int wm_msgbox(const char* title, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = format_message(format, arguments);
    va_end(arguments);
    if (!text) return -1;

    return wm_msgbox_after(title, "", *text);
}

int wm_msgbox_after(const char* title, const std::string& said, const std::string& text) {
    if (!title) title = application_title();
    // The box shows said and text together, but the fallback below prints text alone.
    const std::string shown = text_for_box(said + text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, shown.c_str(), sdl_window) == 0) return kBoxShown;
    std::puts(text.c_str());
    return kBoxNotShown;
}

// Returns 1 for Yes, 0 for No or when no box could be shown, and -1 when the message could not be
// formatted.
int wm_ynbox(const char* title, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = format_message(format, arguments);
    va_end(arguments);
    if (!text) return -1;

    static constexpr SDL_MessageBoxButtonData kButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "No"},
    };
    SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                           .window = sdl_window,
                           .title = title ? title : application_title(),
                           .message = text->c_str(),
                           .numbuttons = static_cast<int>(std::size(kButtons)),
                           .buttons = kButtons};
    const std::string shown = text_for_box(*text);
    // The box holds only a pointer, so shown must live until SDL_ShowMessageBox returns.
    box.message = shown.c_str();
    int answer = kAnswerNo;
    if (SDL_ShowMessageBox(&box, &answer) == 0) return answer == kAnswerYes;  // closing the box answers neither
    std::puts(text->c_str());
    std::puts("   (assuming 'No')");
    return kAnswerNo;
}

int wm_filechooser(const std::string& folder, const std::string& name, const std::string& type, bool for_opening,
                   std::string& choice) {
    // Emptied before anything else, so that a caller finds no old choice when there is no chooser.
    choice.clear();
    if (!system_file_chooser) return kNoChooser;

    const bool grabbed = mouseacquired && moustat;
    // Relative mode hides the pointer and keeps it from moving freely, which would make the
    // chooser unusable. It is switched back on only if the mouse was grabbed before.
    if (grabbed) SDL_SetRelativeMouseMode(SDL_FALSE);
    const int result = system_file_chooser(folder, name, type, for_opening, choice);
    // The window is raised before the mouse is grabbed again, because relative mode works on the
    // window that has the focus.
    if (sdl_window) SDL_RaiseWindow(sdl_window);
    if (grabbed) SDL_SetRelativeMouseMode(SDL_TRUE);
    return result;
}

void wm_allowbackgroundidle(bool allow) {
    backgroundidle = allow;
}

void wm_allowtaskswitching(bool) {}

int wm_idle(void*) {
    return 0;
}
