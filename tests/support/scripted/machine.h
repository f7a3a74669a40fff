// What a scripted program has in place of the outside world: a clock, an event queue, an audio device, message boxes
// and `exit`. The linker's --wrap sends its calls here; in a process that starts no program they reach the real things.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace machine {

// Readies `entry` to run at the first `resume`. Throws when this process has had a program before.
void load(std::function<int()> entry);

// Runs the program until it next pumps events, or ends.
void resume();
std::optional<int> exit_status();

// Moves the clock to `ticks` after the start of the last frame, and plays the sound of that time. The program's own
// delays count towards it.
void start_next_frame(int ticks);

// Queues an event for the next pump.
void send(const SDL_Event& event);

int take_sound_peak();

// While set, every window that the program asks for fails to open, as on a machine that can show no video mode.
void refuse_windows(bool refuse);

// Refuses windows for as long as it lives, so that no later test of the process inherits the refusal.
class RefusedWindows {
public:
    RefusedWindows() { refuse_windows(true); }
    ~RefusedWindows() { refuse_windows(false); }
    RefusedWindows(const RefusedWindows&) = delete;
    RefusedWindows& operator=(const RefusedWindows&) = delete;
};

// While it lives, no message box reaches the screen: the text of each is kept, and the box is taken as shown (and
// closed without an answer) or, when not `shown`, as one that could not be shown. One at a time.
class CaughtBoxes {
public:
    explicit CaughtBoxes(bool shown);
    ~CaughtBoxes();
    CaughtBoxes(const CaughtBoxes&) = delete;
    CaughtBoxes& operator=(const CaughtBoxes&) = delete;

    const std::vector<std::string>& texts() const { return texts_; }
    int catch_box(const char* text);  // what the system's call gives

private:
    bool shown_;
    std::vector<std::string> texts_;
};

}  // namespace machine
