// Asking for a number: the typing rules behind the prompts of both modes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

struct NumberPrompt {
    std::string_view text;
    int32_t old_value;  // typing starts from it: digits are appended
    int32_t limit;      // a digit is taken only while the value stays below this
    bool allow_sign;
};

using PromptDrawer = std::function<void(std::string_view line)>;

// Runs until Enter, which gives the value, or Escape, which gives none. Each pass calls `draw` with the line to show
// and then shows the frame. All keys are consumed afterwards.
std::optional<int32_t> type_number(const NumberPrompt& prompt, const PromptDrawer& draw);

// The same for a value of the map: Enter sets `asksave`, and Escape gives the old value.
int16_t ask_for_number(const NumberPrompt& prompt, const PromptDrawer& draw);
