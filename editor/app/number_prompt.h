// Asking for a number: the typing rules behind the prompts of both modes.
#pragma once

#include <cstdint>
#include <string_view>

struct NumberPrompt {
    std::string_view text;
    int32_t old_value;  // typing starts from it: digits are appended
    int32_t limit;      // a digit is taken only while the value stays below this
    bool allow_sign;
};

// Runs until Enter, which sets `asksave` and gives the value, or Escape, which gives the old one. Each pass calls
// `draw` with the line to show and then shows the frame. All keys are consumed afterwards.
int16_t ask_for_number(const NumberPrompt& prompt, void (*draw)(std::string_view line));
