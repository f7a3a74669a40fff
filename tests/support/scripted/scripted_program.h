// Runs the real game or editor inside a test, one frame at a time, under a script:
//
//     ScriptedProgram game;
//     game.use_sample_data();
//     game.start({"level.map"});
//     ASSERT_TRUE(game.run_until([] { return lockclock > 0; }));
//     game.hold(kKeyUp);
//     game.run_ticks(120);
//     EXPECT_GT(posx[0], start_x);
//
// The program has a stack of its own on the test's thread and stops at the start of every `handleevents`, so between
// two calls the test may read and change its globals and call its functions. SDL's clock, delay, events and audio
// device are replaced at link time, as is `exit`: time passes only when the script says so, and a run is the same
// every time. There is no display, so there is no start-up window, and message boxes go to the output.
//
// A program leaves its globals behind, so a process can run only one. CTest gives each test a process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input.h"
#include "tests/support/scratch_folder.h"

struct ScriptOptions {
    // Off-screen OpenGL in software, which is slow. Without it there are only 8-bit modes, up to 1024x768.
    bool opengl = false;
    // How many 120 Hz ticks pass between two event pumps. With 3 the game draws one frame for each of its tics.
    int ticks_per_frame = 1;
};

class ScriptedProgram {
public:
    // Makes a scratch folder the current one, holding only the marker that keeps the program's files there.
    explicit ScriptedProgram(ScriptOptions options = {});
    ~ScriptedProgram();

    const std::filesystem::path& folder() const { return scratch_.path(); }
    // Links the build's "stuff.dat" into the folder.
    void use_sample_data();

    // Run `main`, or a function that stands in for it, up to its first event pump or its end.
    void start(const std::vector<std::string>& arguments = {});
    void start_function(std::function<int()> entry);

    // ---- Time. These return early once the program has ended. ----

    void run_frames(int frames);
    void run_ticks(int ticks);  // rounded up to whole frames
    // Tests the condition before each frame. False when it is still not met at the limit or the program's end.
    [[nodiscard]] bool run_until(const std::function<bool()>& condition, int limit_in_ticks = kDefaultLimit);
    // The exit status; none when the program is still running at the limit.
    std::optional<int> run_to_end(int limit_in_ticks = kDefaultLimit);

    // ---- Input that the next frame receives. No time passes. ----

    // The keyboard has the US layout: a key also types its character, as modified by the keys being held.
    void hold(Scancode key);
    void release(Scancode key);
    void repeat(Scancode key);  // one auto-repeat of a held key
    void move_mouse(int dx, int dy);
    void hold_button(int button);  // kMouseLeft, kMouseRight or kMouseMiddle
    void release_button(int button);
    void turn_wheel(int steps_up);
    void set_focus(bool focused);
    void close_window();

    // ---- Gestures. Each key or button is down, and then up, for long enough that a game tic sees it. ----

    void press(Scancode key);
    void press(Scancode modifier, Scancode key);
    void click(int button = kMouseLeft);
    void type(std::string_view text);  // printable ASCII, '\n', '\t' and '\b'
    // Opens the console, enters the line and closes the console.
    void run_command(std::string_view line);

    // ---- Results ----

    // What was given to `exit` or returned from `main`; none while the program runs.
    std::optional<int> exit_status() const;
    // The program's standard output so far, the log included; and the part of it since the last `take_output`.
    std::string output() const;
    std::string take_output();
    // The loudest sample played since the last call, 0 to 32768.
    int take_sound_peak();

private:
    static constexpr int kDefaultLimit = 60 * 120;

    void resume();
    void let_input_settle();

    ScratchFolder scratch_;
    ScriptOptions options_;
    int output_file_;
    size_t output_taken_ = 0;
};
