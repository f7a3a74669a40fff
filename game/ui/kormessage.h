// The message line above the status area.
#pragma once

// Shows up to 39 characters for about four seconds, in place of any message still showing.
void showmessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool is_message_showing();

// Counts one tic of the message's life.
void age_message();

void draw_message();
