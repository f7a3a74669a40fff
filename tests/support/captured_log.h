// Lets a test read what was logged.
#pragma once

#include <string>
#include <utility>

#include "engine/base/log.h"

// Stands in for the start-up window while it lives.
class CapturedLog {
public:
    CapturedLog() : previous_(log_outputs.start_window) {
        text_.clear();
        log_outputs.start_window = [](const char* text) { text_ += text; };
    }
    ~CapturedLog() { log_outputs.start_window = previous_; }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Everything logged since the last call.
    std::string take() { return std::exchange(text_, {}); }

private:
    static inline std::string text_;
    void (*previous_)(const char*);
};
