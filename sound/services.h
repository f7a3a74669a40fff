// What every layer of the sound library needs from its surroundings: somewhere to report, and a way to wait.
#pragma once

// Receives the library's messages, on the main thread or the audio thread. A program may replace it.
extern void (*SNX_MessageOutputString)(const char* text);

// The default receiver: the standard error stream.
void _SNX_MessageOutputString(const char* text);

// Formats a message, cut to 255 characters, and hands it to the receiver. No newline is added.
[[gnu::format(printf, 1, 2)]] void SNX_Message(const char* format, ...);

void SNX_Sleep(int milliseconds);
