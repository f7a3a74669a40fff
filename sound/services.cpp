// Message output and sleeping for the sound library.

#include "sound/services.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

// Formats each message into a stack buffer and hands it to a replaceable function pointer, which
// starts out at the stderr writer; sleeping blocks only the calling thread.
void (*SNX_MessageOutputString)(const char* text) = _SNX_MessageOutputString;

void _SNX_MessageOutputString(const char* text) {
    std::fputs(text, stderr);
}

void SNX_Message(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    SNX_MessageOutputString(text);
}

void SNX_Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
