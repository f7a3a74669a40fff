// The stand-ins behind the linker's --wrap.
#include "tests/support/scripted/machine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/scripted/fiber.h"

namespace {

// Both a tick and a millisecond are whole numbers of counts.
constexpr uint64_t kCountsPerSecond = 120'000;
// A tick is 1000 counts and a millisecond 120, so a delay of 10 ms moves the clock by 1200 counts,
// or 1.2 ticks.
constexpr uint64_t kCountsPerTick = kCountsPerSecond / 120;
constexpr uint64_t kCountsPerMillisecond = kCountsPerSecond / 1000;

// More readings of the clock than any frame makes: the program is waiting for it to move.
constexpr int kBusyWaitReadings = 1'000'000;

constexpr SDL_AudioDeviceID kAudioDevice = 2;

// Never freed: the program stays stopped on that stack, and what it points to there is not a leak.
Fiber* program = nullptr;
// Set once, when the program ends. From then on `machine::resume` does nothing.
std::optional<int> status;

// Starts at one second, so the program's first reading of SDL_GetTicks is about 1000 and not 0.
uint64_t now = kCountsPerSecond;
uint64_t frame_start = now;
int readings_this_frame = 0;

std::deque<SDL_Event> events;
// True from the first event handed out in a pump until the queue is found empty.
bool pumping = false;

bool windows_refused = false;
machine::CaughtBoxes* caught_boxes = nullptr;

struct {
    SDL_AudioSpec format{};
    bool playing = false;
    uint64_t owed = 0;  // sample frames, times kCountsPerSecond
    int peak = 0;
} audio;

// Leaves the program's stack for good: with the status set, nothing resumes it, so the destructors
// of what is on it do not run.
[[noreturn]] void end_program(int exit_status) {
    status = exit_status;
    program->suspend();
    std::abort();
}

uint64_t read_clock() {
    // Past the limit each reading moves the clock by a millisecond, which lets a loop that waits
    // for a later time finish. Readings by the test itself are not counted.
    if (Fiber::current() && ++readings_this_frame > kBusyWaitReadings) now += kCountsPerMillisecond;
    return now;
}

void play_sound_for(uint64_t counts) {
    if (!audio.playing) return;
    std::vector<int16_t> samples(size_t{audio.format.samples} * audio.format.channels);
    const uint64_t block = audio.format.samples * kCountsPerSecond;
    // What is owed is kept multiplied by the clock's rate, so no fraction of a sample is lost
    // between frames. At 44100 Hz a tick adds 44,100,000; a block of 512 sample frames costs
    // 61,440,000. The first tick thus plays nothing, and the second plays one block and carries
    // 26,760,000 over.
    for (audio.owed += counts * audio.format.freq; audio.owed >= block; audio.owed -= block) {
        audio.format.callback(audio.format.userdata, reinterpret_cast<Uint8*>(samples.data()),
                              static_cast<int>(samples.size() * sizeof(int16_t)));
        // The absolute value is taken as an int, so a sample of -32768 counts as 32768.
        for (const int16_t sample : samples) audio.peak = std::max(audio.peak, std::abs(sample));
    }
}

}  // namespace

namespace machine {

void load(std::function<int()> entry) {
    if (program) throw std::logic_error("one scripted program to a process: use ctest, or --gtest_filter for one test");
    // `end_program` does not return, which keeps the fiber's rule that its body must not either.
    program = new Fiber([entry = std::move(entry)] { end_program(entry()); });
}

void resume() {
    if (!program) throw std::logic_error("the scripted program has not been started");
    if (!status) program->resume();
}

std::optional<int> exit_status() {
    return status;
}

void start_next_frame(int ticks) {
    // Rounds up to a whole tick: 120,500 becomes 121,000, while 121,000 stays.
    const uint64_t next_whole_tick = (now + kCountsPerTick - 1) / kCountsPerTick * kCountsPerTick;
    // Delays within the frame may have carried the clock further than the script asks. If the
    // frame began at 120,000 and delays brought it to 122,300, a step of one tick gives 123,000
    // and not 121,000, so the clock never goes back.
    now = std::max(next_whole_tick, frame_start + ticks * kCountsPerTick);
    // The audio callback runs here on the test's stack, between two turns of the program, and gets
    // the time of its delays too.
    play_sound_for(now - frame_start);
    frame_start = now;
    readings_this_frame = 0;
}

void send(const SDL_Event& event) {
    events.push_back(event);
}

void refuse_windows(bool refuse) {
    windows_refused = refuse;
}

CaughtBoxes::CaughtBoxes(bool shown) : shown_(shown) {
    if (caught_boxes) throw std::logic_error("message boxes are caught already");
    caught_boxes = this;
}

CaughtBoxes::~CaughtBoxes() {
    caught_boxes = nullptr;
}

int CaughtBoxes::catch_box(const char* text) {
    texts_.emplace_back(text);
    // Follows SDL's convention: 0 for a box that was shown, -1 with the error text set for one
    // that was not.
    if (shown_) return 0;
    SDL_SetError("no box can be shown here");
    return -1;
}

int take_sound_peak() {
    return std::exchange(audio.peak, 0);
}

}  // namespace machine

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names
extern "C" {

[[noreturn]] void __real_exit(int exit_status);
decltype(SDL_PollEvent) __real_SDL_PollEvent;
decltype(SDL_GetPerformanceCounter) __real_SDL_GetPerformanceCounter;
decltype(SDL_GetPerformanceFrequency) __real_SDL_GetPerformanceFrequency;
decltype(SDL_GetTicks) __real_SDL_GetTicks;
decltype(SDL_Delay) __real_SDL_Delay;
decltype(SDL_OpenAudioDevice) __real_SDL_OpenAudioDevice;
decltype(SDL_PauseAudioDevice) __real_SDL_PauseAudioDevice;
decltype(SDL_CloseAudioDevice) __real_SDL_CloseAudioDevice;
decltype(SDL_CreateWindow) __real_SDL_CreateWindow;
decltype(SDL_ShowSimpleMessageBox) __real_SDL_ShowSimpleMessageBox;
decltype(SDL_ShowMessageBox) __real_SDL_ShowMessageBox;

// The program's exit handlers run later, when the test's process ends.
[[noreturn]] void __wrap_exit(int exit_status) {
    // Only the program's own call becomes a suspension; a call from the test's side really ends
    // the process.
    if (Fiber::current()) end_program(exit_status);
    __real_exit(exit_status);
}

int __wrap_SDL_PollEvent(SDL_Event* event) {
    if (!program) return __real_SDL_PollEvent(event);
    // The first poll of a pump hands control to the test, and events sent meanwhile are delivered
    // once it resumes. With two events queued the polls give 1, 1 and 0, and the poll after that
    // suspends again. A poll from the test's side must not suspend, as there is no program running
    // to leave.
    if (!pumping && Fiber::current()) program->suspend();
    pumping = !events.empty();
    if (!pumping) return 0;
    *event = events.front();
    events.pop_front();
    return 1;
}

Uint64 __wrap_SDL_GetPerformanceCounter() {
    return program ? read_clock() : __real_SDL_GetPerformanceCounter();
}

Uint64 __wrap_SDL_GetPerformanceFrequency() {
    return program ? kCountsPerSecond : __real_SDL_GetPerformanceFrequency();
}

Uint32 __wrap_SDL_GetTicks() {
    return program ? static_cast<Uint32>(read_clock() / kCountsPerMillisecond) : __real_SDL_GetTicks();
}

void __wrap_SDL_Delay(Uint32 milliseconds) {
    if (program) {
        // Does not switch to the test: the time simply passes, and `start_next_frame` takes it
        // into account.
        now += milliseconds * kCountsPerMillisecond;
    } else {
        __real_SDL_Delay(milliseconds);
    }
}

SDL_AudioDeviceID __wrap_SDL_OpenAudioDevice(const char* name, int capture, const SDL_AudioSpec* wanted,
                                             SDL_AudioSpec* obtained, int allowed_changes) {
    if (!program) return __real_SDL_OpenAudioDevice(name, capture, wanted, obtained, allowed_changes);
    // The wanted format is granted unchanged. No sound is asked for until the device is unpaused,
    // as with a real SDL device.
    audio.format = *wanted;
    if (obtained) *obtained = *wanted;
    return kAudioDevice;
}

void __wrap_SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pause) {
    if (program) {
        audio.playing = !pause;
    } else {
        __real_SDL_PauseAudioDevice(device, pause);
    }
}

void __wrap_SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
    if (program) {
        audio.playing = false;
    } else {
        __real_SDL_CloseAudioDevice(device);
    }
}

SDL_Window* __wrap_SDL_CreateWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
    if (program && windows_refused) {
        SDL_SetError("no window can be made here");
        return nullptr;
    }
    return __real_SDL_CreateWindow(title, x, y, width, height, flags);
}

int __wrap_SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window) {
    // Depends on a catcher being alive and not on a program, so boxes that a test raises directly
    // are caught as well.
    if (caught_boxes) return caught_boxes->catch_box(message);
    return __real_SDL_ShowSimpleMessageBox(flags, title, message, window);
}

int __wrap_SDL_ShowMessageBox(const SDL_MessageBoxData* box, int* button) {
    if (!caught_boxes) return __real_SDL_ShowMessageBox(box, button);
    *button = -1;  // closed without an answer
    return caught_boxes->catch_box(box->message);
}

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
