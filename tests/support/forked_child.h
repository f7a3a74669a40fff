// Test code that runs in a child process, and always ends there.
//
// A forked child holds a copy of the whole test binary. Were it to return from its body, or be carried out of it by
// an exception or a failed ASSERT, it would go on to run the rest of the tests and report them a second time. So the
// body runs inside a catch, the child's first failed check ends it at once, and it ends with _exit whatever happens:
// the child prints what went wrong, and the parent, which waits for it, reports the failure.
//
// A body that calls exit() ends with _exit too, with the status it gave: the first thing the child does is register
// an exit handler that ends it, so no handler or static destructor from before the fork runs in the child. Handlers
// that the body registers itself run before that one, as they would in a program of its own.
//
// The child dies with the thread that forked it, so that a parent that is killed leaves no child running on. Fork
// from the thread that waits.
#pragma once

#include <sys/types.h>

#include <functional>
#include <ostream>

// The exit status of a child whose body threw or failed a check. A body's own statuses stay below it.
inline constexpr int kChildWentWrong = 125;

// How a child ended.
struct ChildEnd {
    enum class Way {
        Exited,       // with the status in `number`
        Signalled,    // by itself, of the signal in `number`: a crash, an abort, std::terminate, a raise
        Stopped,      // killed by stop() while it still ran
        TookTooLong,  // killed by wait() when it had not ended within kChildTimeLimitSeconds
    };
    Way way;
    int number = 0;

    static ChildEnd exited(int status) { return {Way::Exited, status}; }
    static ChildEnd signalled(int signal) { return {Way::Signalled, signal}; }
    static ChildEnd stopped() { return {Way::Stopped}; }
    bool operator==(const ChildEnd&) const = default;
};

// "exited with status 1", "died of signal 11 (Segmentation fault)", ...
std::ostream& operator<<(std::ostream& out, const ChildEnd& end);

// How long wait() lets a child run, in real time. A guard against a child that hangs, far beyond what any test needs.
inline constexpr int kChildTimeLimitSeconds = 120;

class ForkedChild {
public:
    // Forks. The child runs `body` and ends with the status that it returns. Output still buffered is written out
    // first, so that the child does not write it again. Throws when no process can be made.
    explicit ForkedChild(const std::function<int()>& body);
    // Stops a child that is still running.
    ~ForkedChild();
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    // Waits for the child to end, for at most kChildTimeLimitSeconds; then kills it.
    ChildEnd wait();
    // Kills the child, unless it has ended already, and waits. Stopped() only when that kill ended it.
    ChildEnd stop();
    // Whether the child has ended, without waiting. Once it has, wait() and stop() tell how.
    bool has_ended();

private:
    // Records how the child ended when it has, with WNOHANG, or waits for it to.
    bool reap(bool block);

    pid_t id_;
    bool reaped_ = false;
    ChildEnd end_{};
};
