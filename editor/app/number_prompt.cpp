/*
 * Runs a typing loop that takes at most one character in each pass, draws the value as it stood
 * before it, and then applies it. Leaving the loop clears the keys, so the caller does not act on
 * the same Enter or Escape.
 */
#include "editor/app/number_prompt.h"

#include <string>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "engine/platform/input.h"
#include "engine/platform/video.h"

namespace {

int32_t with_digit(int32_t value, int digit, const NumberPrompt& prompt) {
    // A digit moves a negative value away from zero: -12 and 3 make -123. INT32_MIN is refused, as
    // negating it would overflow.
    const int64_t longer = int64_t{value} * 10 + (prompt.allow_sign && value < 0 ? -digit : digit);
    return longer < prompt.limit && longer > INT32_MIN ? static_cast<int32_t>(longer) : value;
}

int32_t after_typing(int character, int32_t value, const NumberPrompt& prompt) {
    if (character >= '0' && character <= '9') return with_digit(value, character - '0', prompt);
    if (character == '\b' || character == kDeleteCharacter) return value / 10;
    // Negating 0 leaves 0, so the minus counts only after a digit.
    if (character == '-' && prompt.allow_sign) return -value;
    return value;
}

}  // namespace

std::optional<int32_t> type_number(const NumberPrompt& prompt, const PromptDrawer& draw) {
    bflushchars();
    if (is_down(kKeyEscape)) return std::nullopt;

    int32_t value = prompt.old_value;
    while (!is_down(kKeyEscape)) {
        pump_events();
        const int character = bgetchar();
        draw(std::string(prompt.text) + std::to_string(value) + "_ ");
        showframe();
        if (character == '\r') {
            clearkeys();
            return value;
        }
        value = after_typing(character, value, prompt);
    }
    clearkeys();
    return std::nullopt;
}

int16_t ask_for_number(const NumberPrompt& prompt, const PromptDrawer& draw) {
    const std::optional<int32_t> typed = type_number(prompt, draw);
    // Enter marks the map as changed even if the number is the same.
    if (typed) asksave = true;
    return static_cast<int16_t>(typed.value_or(prompt.old_value));
}
