// Test code that runs in a child process, and always ends there.
//
// A forked child holds a copy of the whole test binary. Were it to return from its body, or be carried out of it by
// an exception or a failed ASSERT, it would go on to run the rest of the tests and report them a second time. So the
// body runs inside a catch, the child's first failed check ends it at once, and it ends with _exit whatever happens:
// the child prints what went wrong, and the parent, which waits for it, reports the failure.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

// The exit status of a child whose body threw or failed a check. A body's own statuses stay below it.
inline constexpr int kChildWentWrong = 125;

class ForkedChild {
public:
    // Forks. The child runs `body` and ends with the status that it returns. Output still buffered is written out
    // first, so that the child does not write it again. Throws when no process can be made.
    explicit ForkedChild(const std::function<int()>& body);
    // Stops a child that is still running.
    ~ForkedChild();
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    // Waits for the child to end. Its exit status, or nothing when a signal ended it.
    std::optional<int> wait();
    // Kills the child, unless it has ended already, and waits: the exit status of one that had ended by itself.
    std::optional<int> stop();

private:
    pid_t id_;
    bool reaped_ = false;
    std::optional<int> status_;
};
