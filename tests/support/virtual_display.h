// A private X server, for the few tests that need a real window, and real programs running on it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "tests/support/environment.h"

// Asks every few milliseconds; false when the condition is still not met after half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A process in the background, with its standard output captured. It is killed when this goes, or the test dies.
class ChildProcess {
public:
    // The first word is the program: a path, or a name on the PATH.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::string output() const;
    [[nodiscard]] bool wait_for_output(const std::string& text) const;

    // The exit status, -1 when a signal ended the process, none when it goes on running.
    std::optional<int> wait_for_exit();

private:
    bool has_ended();

    int output_file_;
    pid_t id_;
    std::optional<int> status_;
};

// Readies the current folder for a program that will be started on the display: it becomes the program's home and
// keeps its files, and the program draws without OpenGL.
void keep_desktop_program_here();

// Starts Xvfb, with no window manager, and points this process and its children at it, with sound going nowhere.
// When it goes the variables are put back, so that nothing later in the process finds a display number that another
// process's server may have taken by then.
class VirtualDisplay {
public:
    static constexpr int kWidth = 1440, kHeight = 900;  // of the screen, unless a test asks for another

    explicit VirtualDisplay(int width = kWidth, int height = kHeight);

    // Runs xdotool ("key Return", "type 'text'") and returns its output; throws when it fails.
    // Its "type" sends a line end as Linefeed, which is not the Return key.
    std::string xdotool(const std::string& arguments) const;

    // Repeats an xdotool command until it has had its effect: keys that come before a window is ready are lost.
    [[nodiscard]] bool repeat_until(const std::string& arguments, const std::function<bool()>& condition) const;

    // The ids of the visible windows whose titles match the pattern, one a line.
    std::string windows(const std::string& title_pattern) const;

    // Picks the "Home" or "End" item of the pop-up list that Alt and `mnemonic` lead to, as soon as it is enabled.
    [[nodiscard]] bool pick_from_list(char mnemonic, const std::string& key) const;

    // Waits for a visible window whose title matches the pattern and gives it the keyboard.
    [[nodiscard]] bool focus_window(const std::string& title_pattern) const;

    // A part of the screen as ImageMagick sees it: rows of red, green and blue bytes.
    Bytes capture(int x, int y, int width, int height) const;

private:
    Environment environment_;
    ChildProcess server_;
};
