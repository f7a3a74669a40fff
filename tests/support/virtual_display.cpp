// Starts and stops Xvfb and the programs under test.
#include "tests/support/virtual_display.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/base/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

using namespace std::chrono_literals;

namespace {

constexpr int kCannotExecute = 127;

pid_t spawn(const std::vector<std::string>& command, int output_file) {
    // Built before the fork, so that the child need not allocate memory. The pointers borrow from
    // `command`, and execvp needs the null at the end.
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const pid_t id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id > 0) return id;
    // Ends the child if the test dies without running its destructors.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The copy stays open across exec, while the original descriptor is closed by its MFD_CLOEXEC
    // flag.
    dup2(output_file, STDOUT_FILENO);
    execvp(argv[0], argv.data());
    // Not exit, which would run the test program's exit handlers and flush its buffers a second
    // time.
    _exit(kCannotExecute);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Checked before the clock, so the condition is tried at least once however late it is.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Members are initialised in the order of their declaration, so output_file_ must be declared
// before id_, whose child writes to it. A memory file can be read again and again, and does not
// fill up as a pipe would.
ChildProcess::ChildProcess(const std::vector<std::string>& command)
    : output_file_(memfd_create("output", MFD_CLOEXEC)), id_(spawn(command, output_file_)) {}

ChildProcess::~ChildProcess() {
    if (!has_ended()) kill(id_, SIGTERM);  // gently first: Xvfb has a socket to remove
    // Waits up to 30 seconds, then kills. The last waitpid reaps the child, so no zombie is left.
    if (!wait_for_exit()) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(output_file_);
}

bool ChildProcess::has_ended() {
    int status = 0;
    // A child can be reaped only once, so its status is kept. Afterwards its id may belong to
    // another process and must not be waited for or signalled.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_.has_value();
}

std::string ChildProcess::output() const {
    // Opening the file by its path gives a position of its own, so reading leaves alone the one at
    // which the child writes.
    return file_text("/proc/self/fd/" + std::to_string(output_file_));
}

bool ChildProcess::wait_for_output(const std::string& text) const {
    return eventually([&] { return output().find(text) != std::string::npos; });
}

std::optional<int> ChildProcess::wait_for_exit() {
    return eventually([this] { return has_ended(); }) ? status_ : std::nullopt;
}

void keep_desktop_program_here() {
    put_file("user_profiles_disabled", "");
    setenv("WRENK_NOGL", "1", 1);
    // The caller must already be in its scratch folder, which becomes the home of the programs
    // started later.
    setenv("HOME", std::filesystem::current_path().c_str(), 1);
}

// With -displayfd the server tries numbers, complaining of each that is taken, and prints its own once it takes
// connections. Without -noreset it would drop new clients for a moment whenever its last one left.
VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"sh", "-c",
               format_text("exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 %dx%dx24 2>/dev/null", width,
                           height)}) {
    // The newline shows that the number is complete: "5\n" becomes the display ":5".
    if (!server_.wait_for_output("\n")) throw std::runtime_error("Xvfb did not start");
    environment_.set("DISPLAY", format_text(":%d", leading_integer(server_.output())));
    environment_.unset("WAYLAND_DISPLAY");
    environment_.set("GDK_BACKEND", "x11");
    environment_.set("GSETTINGS_BACKEND", "memory");  // file panels would store their state in the user's desktop
    environment_.set("NO_AT_BRIDGE", "1");            // there is no accessibility bus here, and looking for one leaks
    environment_.set("SDL_VIDEODRIVER", "x11");
    environment_.set("SDL_AUDIODRIVER", "dummy");
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    const Bytes output = output_of("xdotool " + arguments);
    return {output.begin(), output.end()};
}

bool VirtualDisplay::repeat_until(const std::string& arguments, const std::function<bool()>& condition) const {
    return eventually([&] {
        // Sends nothing once the condition holds, but may send several times before, so the
        // arguments must bear repeating.
        if (!condition()) xdotool(arguments);
        return condition();
    });
}

std::string VirtualDisplay::windows(const std::string& title_pattern) const {
    // xdotool fails when no window matches, and output_of would throw; here that means an empty
    // list. The pattern must not contain a single quote.
    return xdotool("search --onlyvisible --name '" + title_pattern + "' 2>/dev/null || true");
}

// An open list is a window of its own, and holds the keyboard.
bool VirtualDisplay::pick_from_list(char mnemonic, const std::string& key) const {
    const std::string before = windows(".*");
    // One line per window, so a longer text means one more window.
    const auto list_is_open = [&] { return windows(".*").size() > before.size(); };
    // The pause gives the list time to open before the check; otherwise the keys could be sent
    // again, into the open list.
    if (!repeat_until(format_text("key alt+%c alt+Down sleep 0.2", mnemonic), list_is_open)) return false;
    xdotool("key " + key + " Return");
    return eventually([&] { return !list_is_open(); });
}

bool VirtualDisplay::focus_window(const std::string& title_pattern) const {
    const std::string command = "xdotool search --onlyvisible --name '" + title_pattern + "' windowfocus --sync";
    // Uses run_shell, so that a window not there yet leads to another try, not an exception.
    return eventually([&] { return run_shell(command).status == 0; });
}

Bytes VirtualDisplay::capture(int x, int y, int width, int height) const {
    // Three bytes per pixel without a header: 100 x 50 gives 15000 bytes.
    return output_of(format_text("import -silent -window root -crop %dx%d+%d+%d -depth 8 rgb:-", width, height, x, y));
}
