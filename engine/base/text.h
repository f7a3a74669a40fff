// Small string helpers. "Ignoring case" means ASCII letters only.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, va_list arguments);

// Formats into newly allocated memory, which the caller frees. Returns the length; or -1, with a null result.
[[gnu::format(printf, 2, 0)]] int Bvasprintf(char** result, const char* format, va_list arguments);

// Change the case in place and return the string, which may be null.
char* strlwr(char* text);
char* strupr(char* text);

std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);

// An ASCII digit, whatever the locale.
constexpr bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// What is left of a text once any of the given characters are dropped from its start.
inline std::string_view without_leading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// Negative, zero or positive, by the order of the lower-case forms.
int compare_ignoring_case(std::string_view a, std::string_view b);
bool equals_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view start);
bool ends_with_ignoring_case(std::string_view text, std::string_view end);

// The decimal number that the text starts with, 0 when there is none: `atoi`, but saturating.
int32_t leading_integer(const std::string& text);
// The same when the text is a decimal number and nothing else.
std::optional<int32_t> whole_integer(const std::string& text);

// A re-entrant tokenizer: starts on `text`, or goes on from *cursor when that is null. Returns the next run of
// characters that are no delimiters, or null at the end. With `end_token` the delimiter behind the token becomes a
// terminator; without it the cursor is left on that delimiter.
char* Bstrtoken(char* text, const char* delimiters, char** cursor, bool end_token);
