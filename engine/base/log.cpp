/*
 * Formats each message once, then passes it on: whole to standard output and the log file, and
 * through show to whichever of the two hooks in log_outputs are set.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/text.h"

LogOutputs log_outputs;

namespace {

constexpr size_t kLongestShownMessage = 1023;

FILE* logfile = nullptr;

void write_to_streams(const char* text) {
    std::fputs(text, stdout);
    if (logfile) std::fputs(text, logfile);
}

void show(const char* text) {
    if (log_outputs.start_window) log_outputs.start_window(text);
    if (log_outputs.console) log_outputs.console(text);
}

}  // namespace

void wrenkprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = vformat_text(format, arguments);
    va_end(arguments);

    write_to_streams(message.c_str());
    // Only wrenkprintf shortens the text. The cut copy is a temporary, gone once show returns.
    show(message.substr(0, kLongestShownMessage).c_str());
}

void wrenkputs(const char* text) {
    write_to_streams(text);
    show(text);
}

void write_to_log_file(const char* text) {
    if (logfile) std::fputs(text, logfile);
}

void wrenksetlogfile(const char* path) {
    // The old file is closed first, so that naming the same path again starts it afresh.
    if (logfile) std::fclose(logfile);
    logfile = path ? std::fopen(path, "w") : nullptr;
    // Unbuffered, so that the log is complete even after a crash.
    if (logfile) std::setvbuf(logfile, nullptr, _IONBF, 0);
}
