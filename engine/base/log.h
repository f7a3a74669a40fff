// The log. Every message of wrenkprintf and wrenkputs goes to standard output, the log file, the start-up window and
// the console, in that order. Callers end their own lines.
#pragma once

// The two outputs that lie above this folder. Their owners fill them in; either may be null.
struct LogOutputs {
    void (*start_window)(const char* text) = nullptr;
    void (*console)(const char* text) = nullptr;
};
extern LogOutputs log_outputs;

// The start-up window and the console get the first 1023 characters of the message.
[[gnu::format(printf, 1, 2)]] void wrenkprintf(const char* format, ...);
void wrenkputs(const char* text);

// The log file alone, for text that has reached standard output by another way. Nothing when no log file is open.
void write_to_log_file(const char* text);

// Closes the log file and, given a path, starts a new one there. A file that cannot be made is silently absent.
void wrenksetlogfile(const char* path);
