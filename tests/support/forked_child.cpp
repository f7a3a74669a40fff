#include "tests/support/forked_child.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

[[noreturn]] void end_child(int status) {
    std::fflush(nullptr);
    _exit(status);
}

// Registered last, so run first: what exit() would run after it belongs to the parent's binary.
void end_child_at_exit(int status, void* /*unused*/) {
    end_child(status);
}

// Listens in the child only. The printer, which listens first, has shown the failure by the time this hears of it.
class EndAtFirstFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) end_child(kChildWentWrong);
    }
};

[[noreturn]] void run_child(const std::function<int()>& body, pid_t parent) {
    // A parent that died before the request was made sends no signal.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) end_child(kChildWentWrong);
    if (on_exit(end_child_at_exit, nullptr) != 0) end_child(kChildWentWrong);
    int status = kChildWentWrong;
    try {
        testing::UnitTest::GetInstance()->listeners().Append(new EndAtFirstFailure);
        status = body();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "The child process threw: %s\n", exception.what());
    } catch (...) {
        std::fprintf(stderr, "The child process threw something that is not an exception.\n");
    }
    end_child(status);
}

ChildEnd end_of(int status) {
    if (WIFEXITED(status)) return ChildEnd::exited(WEXITSTATUS(status));
    return ChildEnd::signalled(WTERMSIG(status));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ChildEnd& end) {
    switch (end.way) {
        case ChildEnd::Way::Exited: return out << "exited with status " << end.number;
        case ChildEnd::Way::Signalled:
            return out << "died of signal " << end.number << " (" << strsignal(end.number) << ")";
        case ChildEnd::Way::Stopped: return out << "was stopped while it ran";
        case ChildEnd::Way::TookTooLong:
            return out << "had not ended after " << kChildTimeLimitSeconds << " s, and was killed";
    }
    return out << "ended in an unknown way";
}

ForkedChild::ForkedChild(const std::function<int()>& body) {
    const pid_t parent = getpid();
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ == 0) run_child(body, parent);
}

ForkedChild::~ForkedChild() {
    stop();
}

bool ForkedChild::reap(bool block) {
    if (reaped_) return true;
    int status = 0;
    pid_t result = -1;
    do result = waitpid(id_, &status, block ? 0 : WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0) return false;
    reaped_ = true;
    // waitpid refused: the child was reaped elsewhere, which only a broken test brings about. It must not pass.
    end_ = result == id_ ? end_of(status) : ChildEnd::exited(kChildWentWrong);
    return true;
}

bool ForkedChild::has_ended() {
    return reap(false);
}

ChildEnd ForkedChild::wait() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(kChildTimeLimitSeconds);
    auto pause = microseconds(50);
    while (!reap(false)) {
        if (steady_clock::now() > deadline) {
            kill(id_, SIGKILL);
            reap(true);
            end_ = {ChildEnd::Way::TookTooLong};
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, microseconds(10'000));
    }
    return end_;
}

ChildEnd ForkedChild::stop() {
    if (reap(false)) return end_;
    kill(id_, SIGKILL);
    reap(true);
    // A child that ended some other way in the meantime is reported as it ended.
    if (end_ == ChildEnd::signalled(SIGKILL)) end_ = ChildEnd::stopped();
    return end_;
}
