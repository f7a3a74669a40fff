#include "tests/support/forked_child.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

namespace {

[[noreturn]] void end_child(int status) {
    std::fflush(nullptr);
    _exit(status);
}

// Listens in the child only. The printer, which listens first, has shown the failure by the time this hears of it.
class EndAtFirstFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) end_child(kChildWentWrong);
    }
};

[[noreturn]] void run_child(const std::function<int()>& body) {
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

}  // namespace

ForkedChild::ForkedChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ == 0) run_child(body);
}

ForkedChild::~ForkedChild() {
    stop();
}

std::optional<int> ForkedChild::wait() {
    if (reaped_) return status_;
    int status = 0;
    pid_t result = -1;
    do result = waitpid(id_, &status, 0);
    while (result < 0 && errno == EINTR);
    reaped_ = true;
    if (result == id_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    return status_;
}

std::optional<int> ForkedChild::stop() {
    if (!reaped_) kill(id_, SIGKILL);
    return wait();
}
