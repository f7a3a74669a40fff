/*
 * Formats, compares, converts and splits text. Formatting ends in Bvasprintf, whose buffer
 * vformat_text copies and frees. Comparisons fold case through to_lower, which knows ASCII alone,
 * whereas strlwr and strupr follow the C locale.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char* change_case(char* text, int (*change)(int)) {
    // The cast to unsigned char matters: bytes above 127 may be negative as char, and tolower and
    // toupper are undefined for such values.
    for (char* letter = text; letter && *letter; ++letter) {
        *letter = static_cast<char>(change(static_cast<unsigned char>(*letter)));
    }
    return text;
}

constexpr char to_lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr char to_upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return text;
}

std::string vformat_text(const char* format, va_list arguments) {
    char* formatted = nullptr;
    const int length = Bvasprintf(&formatted, format, arguments);
    if (length < 0) return {};
    // Passing the length keeps any null character that "%c" has printed.
    std::string text(formatted, length);
    std::free(formatted);
    return text;
}

int Bvasprintf(char** result, const char* format, va_list arguments) {
    const int length = vasprintf(result, format, arguments);
    // On failure vasprintf may leave the pointer undefined.
    if (length < 0) *result = nullptr;
    return length;
}

char* strlwr(char* text) {
    return change_case(text, std::tolower);
}

char* strupr(char* text) {
    return change_case(text, std::toupper);
}

std::string lower_case(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_lower);
    return result;
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_upper);
    return result;
}

int compare_ignoring_case(std::string_view a, std::string_view b) {
    return lower_case(a).compare(lower_case(b));
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, to_lower, to_lower);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view start) {
    // substr stops at the end of a short text; the lengths then differ and the comparison fails.
    return equals_ignoring_case(text.substr(0, start.size()), start);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equals_ignoring_case(text.substr(text.size() - end.size()), end);
}

int32_t leading_integer(const std::string& text) {
    // strtoll saturates at 64 bits and the clamp at 32, so "3000000000" gives 2147483647.
    return static_cast<int32_t>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT32_MIN, INT32_MAX));
}

std::optional<int32_t> whole_integer(const std::string& text) {
    char* end = nullptr;
    // This call only finds where the number ends: "12x" stops at the "x" and gives none. An empty
    // text needs its own test, since its end is a terminator too.
    std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return std::nullopt;
    return leading_integer(text);
}

char* Bstrtoken(char* text, const char* delimiters, char** cursor, bool end_token) {
    if (!cursor) return nullptr;
    if (!text) text = *cursor;
    if (!text) return nullptr;

    char* token = text + std::strspn(text, delimiters);
    char* end = token + std::strcspn(token, delimiters);
    // The text is used up. The null cursor makes the next call return null, and if only delimiters
    // were left there is no token now either.
    if (*end == '\0') {
        *cursor = nullptr;
        return *token ? token : nullptr;
    }
    if (end_token) *end++ = '\0';
    *cursor = end;
    return token;
}
