// The program's face on the desktop: titles, message boxes and the file chooser.
#pragma once

#include <string>
#include <string_view>

// Titles are cut to 255 characters; a null title changes nothing.
void wm_setapptitle(const char* title);     // for message boxes that have none of their own
void wm_setwindowtitle(const char* title);  // for the window, now or when it is made
const char* application_title();
const char* window_title();

// What wm_msgbox gives, when it does not give -1.
inline constexpr int kBoxShown = 1;
inline constexpr int kBoxNotShown = 0;  // the text went to standard output instead

// Modal boxes; a null title means the application's. Where no box can be shown the text goes to standard output.
// Both give -1 when the text cannot be formatted. What a box shows is fitted to the screen by fit_text_to_box; the
// text that goes to standard output is whole.
[[gnu::format(printf, 2, 3)]] int wm_msgbox(const char* title, const char* format, ...);  // kBoxShown or kBoxNotShown
[[gnu::format(printf, 2, 3)]] int wm_ynbox(const char* title, const char* format, ...);   // 1 "Yes", 0 "No"

// As wm_msgbox, for a text whose beginning, `said`, is on standard output already: the box shows both, and where no
// box can be shown only `text` goes to standard output.
int wm_msgbox_after(const char* title, const std::string& said, const std::string& text);

// The text in lines of at most `columns` characters (of UTF-8, never split), each broken at its last blank where that
// leaves at least half a line and otherwise where it is full; of more than `rows` lines, the first `rows` - 1 and then
// "...". At least one column and one row are taken.
std::string fit_text_to_box(std::string_view text, int columns, int rows);

inline constexpr int kFileChosen = 1;
inline constexpr int kChooserCancelled = 0;
inline constexpr int kNoChooser = -1;

// Runs the system's open or save panel in `folder`, for files with the extension `type` ("map"). A save panel
// proposes `name`. With kFileChosen the path is in `choice`, which is empty otherwise.
int wm_filechooser(const std::string& folder, const std::string& name, const std::string& type, bool for_opening,
                   std::string& choice);

// The panel itself, which needs a widget toolkit and so is supplied from above. While it is null there is no chooser.
using FileChooser = decltype(&wm_filechooser);
extern FileChooser system_file_chooser;

// Lets the main thread drop its priority while the window does not have the focus.
void wm_allowbackgroundidle(bool allow);
extern bool backgroundidle;

// The window manager decides on task switching and needs no idle time, so these two do nothing.
void wm_allowtaskswitching(bool allow);
int wm_idle(void* argument);
