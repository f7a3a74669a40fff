// The message line above the status area.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr size_t kMaxMessageCharacters = 39;

// Shows up to 39 characters for about four seconds, in place of any message still showing.
void showmessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "SAVE FAILED: IS A DIRECTORY": the headline, and the reason in capitals where both fit; else the headline alone.
void show_failure(std::string_view headline, std::string_view why);

bool is_message_showing();

// Counts one tic of the message's life.
void age_message();

void draw_message();
