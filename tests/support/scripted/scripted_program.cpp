// The script's verbs, in terms of the stand-in machine.
#include "tests/support/scripted/scripted_program.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/files.h"
#include "engine/console/console.h"
#include "engine/platform/system.h"
#include "tests/support/scripted/machine.h"
#include "tests/support/scripted/us_keyboard.h"

namespace {

// The game samples its input once a tic while it draws, and acts on the sample in the next frame.
constexpr int kTicksPerTic = 3;

void isolate_environment(const std::filesystem::path& folder, bool opengl) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WRENK_NOGL", "WRENK_GLDRV", "WRENK_USESDLRENDERER"})
        unsetenv(name);
    setenv("GDK_BACKEND", "x11", 1);  // or GTK would look for a Wayland display under its usual name
    setenv("XDG_DATA_HOME", (folder / "data-home").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", opengl ? "offscreen" : "dummy", 1);
    // Removed above in either case, so a value from the caller's environment cannot turn OpenGL
    // off in a run that asks for it.
    if (!opengl) setenv("WRENK_NOGL", "1", 1);
}

// Sends standard output to a file for as long as it lives.
class RedirectedOutput {
public:
    explicit RedirectedOutput(int file) : previous_(dup(STDOUT_FILENO)) { point_at(file); }
    ~RedirectedOutput() { point_at(previous_.get()); }

private:
    static void point_at(int file) {
        // Text still in the buffer belongs to the old target, and must reach it before the
        // descriptor changes.
        std::fflush(stdout);
        dup2(file, STDOUT_FILENO);
    }

    Descriptor previous_;
};

void send_button(int button, bool down) {
    const Uint8 number = button == kMouseLeft    ? SDL_BUTTON_LEFT
                         : button == kMouseRight ? SDL_BUTTON_RIGHT
                                                 : SDL_BUTTON_MIDDLE;
    machine::send(
        {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, .button = number, .state = down}});
}

}  // namespace

// The output goes to a file in memory, so it adds nothing to the scratch folder that a test might
// count or list.
ScriptedProgram::ScriptedProgram(ScriptOptions options) : options_(options), output_file_(memfd_create("output", 0)) {
    isolate_environment(folder(), options.opengl);
    // The relative path works because `scratch_`, the first member, has already made its folder
    // the current one.
    put_file("user_profiles_disabled", "");
}

ScriptedProgram::~ScriptedProgram() {
    // No redirection is alive here, so this goes to the test's own output.
    if (testing::Test::HasFailure()) std::printf("---- The program's output ----\n%s\n", output().c_str());
    close(output_file_);
}

void ScriptedProgram::use_sample_data() {
    // The target has to be absolute, as a relative one would be looked up from the folder that
    // holds the link.
    std::filesystem::create_symlink(std::filesystem::canonical(program_folder() / "stuff.dat"), folder() / "stuff.dat");
}

void ScriptedProgram::start(const std::vector<std::string>& arguments) {
    // The arguments are copied, because the program goes on using them after this function has
    // returned. The array of pointers lives on the program's own stack, which is kept for as long.
    start_function([arguments] {
        std::vector<const char*> argv = {"program"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        return run_program(static_cast<int>(argv.size()), argv.data());
    });
}

void ScriptedProgram::start_function(std::function<int()> entry) {
    machine::load(std::move(entry));
    resume();
}

void ScriptedProgram::resume() {
    // Redirected only for the program's turn, so that what the test prints between turns does not
    // mix with the program's output.
    const RedirectedOutput redirected(output_file_);
    machine::resume();
}

void ScriptedProgram::run_frames(int frames) {
    for (int frame = 0; frame < frames && !exit_status(); ++frame) {
        machine::start_next_frame(options_.ticks_per_frame);
        resume();
    }
}

void ScriptedProgram::run_ticks(int ticks) {
    // With 2 ticks to a frame, 3 ticks become (3 + 1) / 2 = 2 frames, so 4 ticks pass.
    run_frames((ticks + options_.ticks_per_frame - 1) / options_.ticks_per_frame);
}

bool ScriptedProgram::run_until(const std::function<bool()>& condition, int limit_in_ticks) {
    // The condition is tested before the limit, so one that the last frame fulfils still counts.
    // With 3 ticks to a frame and a limit of 10, frames start at 0, 3, 6 and 9, and the search
    // gives up at 12.
    for (int ticks = 0; !condition(); ticks += options_.ticks_per_frame) {
        if (ticks >= limit_in_ticks || exit_status()) return false;
        run_frames(1);
    }
    return true;
}

std::optional<int> ScriptedProgram::run_to_end(int limit_in_ticks) {
    run_ticks(limit_in_ticks);
    return exit_status();
}

void ScriptedProgram::hold(Scancode key) {
    us_keyboard::strike(key, us_keyboard::Stroke::Down);
}

void ScriptedProgram::release(Scancode key) {
    us_keyboard::strike(key, us_keyboard::Stroke::Up);
}

void ScriptedProgram::repeat(Scancode key) {
    us_keyboard::strike(key, us_keyboard::Stroke::Repeat);
}

void ScriptedProgram::move_mouse(int dx, int dy) {
    // Only the relative movement is filled in; the position in the event stays zero.
    machine::send({.motion = {.type = SDL_MOUSEMOTION, .xrel = dx, .yrel = dy}});
}

void ScriptedProgram::hold_button(int button) {
    send_button(button, true);
}

void ScriptedProgram::release_button(int button) {
    send_button(button, false);
}

void ScriptedProgram::turn_wheel(int steps_up) {
    machine::send({.wheel = {.type = SDL_MOUSEWHEEL, .y = steps_up}});
}

void ScriptedProgram::set_focus(bool focused) {
    const Uint8 change = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    machine::send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

void ScriptedProgram::close_window() {
    machine::send({.type = SDL_QUIT});
}

void ScriptedProgram::let_input_settle() {
    // Three ticks span one tic, so at least one sample of the input falls between a change and the
    // next one.
    run_ticks(kTicksPerTic);
}

void ScriptedProgram::press(Scancode key) {
    hold(key);
    let_input_settle();
    release(key);
    let_input_settle();
}

void ScriptedProgram::press(Scancode modifier, Scancode key) {
    // Queued ahead of the key and received in the same pump, so the modifier already counts when
    // the key arrives. It is let go only after the key is up.
    hold(modifier);
    press(key);
    release(modifier);
    let_input_settle();
}

void ScriptedProgram::click(int button) {
    hold_button(button);
    let_input_settle();
    release_button(button);
    let_input_settle();
}

void ScriptedProgram::type(std::string_view text) {
    for (const char character : text) {
        const us_keyboard::Chord chord = us_keyboard::chord_for(character);
        if (chord.shifted) {
            press(kKeyLeftShift, chord.key);
        } else {
            press(chord.key);
        }
    }
}

void ScriptedProgram::run_command(std::string_view line) {
    const auto console_key = static_cast<Scancode>(OSD_CaptureKey(-1));
    // Time passes in this call, so the console has had its frames to open before any text is sent.
    press(console_key);
    // All in one frame, so that the world does not move on meanwhile.
    for (const char character : line) machine::send({.text = {.type = SDL_TEXTINPUT, .text = {character}}});
    // The text is still queued at this point. Enter follows it into the same pump, so the line is
    // complete when Enter arrives.
    press(kKeyEnter);
    press(console_key);
}

std::optional<int> ScriptedProgram::exit_status() const {
    return machine::exit_status();
}

std::string ScriptedProgram::output() const {
    // Opening the descriptor through /proc gives a read position of its own, so reading from the
    // start does not move the place where the program writes next.
    return file_text("/proc/self/fd/" + std::to_string(output_file_));
}

std::string ScriptedProgram::take_output() {
    const std::string all = output();
    // If the first call returns 100 characters, the next begins at offset 100. `output` still
    // gives everything.
    return all.substr(std::exchange(output_taken_, all.size()));
}

int ScriptedProgram::take_sound_peak() {
    return machine::take_sound_peak();
}
