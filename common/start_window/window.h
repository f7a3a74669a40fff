// The start window that both programs show until their first video mode: a tab with the log, a tab with the
// program's own settings, and Start and Cancel.
//
// window.ui holds the frame; a program adds an interface file with its "tabConfig". Controls go by their ids in those
// files. This folder also defines `startwin_close`, `startwin_puts` and `startwin_idle` for both programs.
// Main thread only, except where it says otherwise.
#pragma once

#include <functional>
#include <string>

// Opens the window on its messages tab. Returns as `startwin_open` does.
int open_start_window(const char* title, const char* interface_text);

// 0; 1 when no window is open; -1 for a null title.
int startwin_settitle(const char* title);

inline constexpr int kStartCancelled = 0;
inline constexpr int kStartChosen = 1;

namespace start_window {

// All the rest needs an open window.
bool is_open();

// Shows the configuration tab until the user starts or cancels, then the messages again.
// Returns kStartChosen or kStartCancelled.
int modalRun();

// Serves the window and other threads' requests until the condition holds.
void run_until(const std::function<bool()>& condition);

// From any thread: has the main thread do something the next time that it serves the window.
void post(std::function<void()> task);

// An alert with one button, over the window.
void show_information(const char* message, const char* text);

// A button, check box, pop-up list, label or further window of the interface files.
class Control {
public:
    constexpr explicit Control(const char* id) : id_(id) {}

    // Runs the action when the user clicks the button, ticks the box, picks from the list or closes the window.
    // Changes that the actions themselves make do not count.
    void on_action(std::function<void()> action) const;

    void set_enabled(bool enabled) const;
    void set_visible(bool visible) const;
    void set_text(const std::string& text) const;

    bool checked() const;
    void set_checked(bool checked) const;

    // Each item of a list has a number as its tag.
    void clear_items() const;
    void add_item(const std::string& text, int tag) const;
    void select(int tag) const;  // the first item, when none has that tag
    int selected_tag() const;    // -1 when the list is empty

private:
    const char* id_;
};

inline constexpr Control alwaysShowButton{"alwaysShowButton"};

}  // namespace start_window
