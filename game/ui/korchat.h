// Chat: the line being typed, and the last one received.
#pragma once

#include <cstdint>
#include <string>

extern bool typemode;  // the keyboard is typing `typemessage`
extern std::string typemessage;

extern std::string getmessage;     // shown while not empty
extern int32_t getmessagetimeoff;  // the `totalclock` after which it is dropped

// The character of a key on a US keyboard, or 0 when it has none.
char scantoasc(int scancode, bool shifted);

// Starts typing at the chat key, or edits the line with the keys queued since the last sample.
void sample_chat_keys();

// Draws both lines.
void draw_chat();
