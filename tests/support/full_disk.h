// Makes writes fail, for testing what happens to a user's files.
#pragma once

#include <sys/resource.h>

#include <csignal>

// While one of these lives, no file can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : previous_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_limit_);
        const rlimit limit{room, previous_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_limit_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*previous_handler_)(int);
    rlimit previous_limit_{};
};
