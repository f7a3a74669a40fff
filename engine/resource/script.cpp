// Reading a script's tokens as strings, numbers, symbols and blocks.
#include "engine/resource/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace {

constexpr int kBaseByPrefix = 0;        // for strtol
constexpr int kLargestExponent = 9999;  // far beyond a double's range either way

// One table serves all scripts: a symbol added while one is read is known to the next, until
// scriptfile_clearsymbols empties it.
std::unordered_map<std::string, int32_t> symbtab;  // by lower-case name

// The last character of the text marks the end and starts no token. The text must hold at least
// one character, or the subtraction wraps around to a huge size.
size_t end_of(const scriptfile& script) {
    return script.text.size() - 1;
}

// Only one zero is passed: a second one is an empty token.
size_t past_separator(const scriptfile& script) {
    const bool on_separator = script.position < end_of(script) && script.text[script.position] == '\0';
    return script.position + (on_separator ? 1 : 0);
}

// `place` must point into this script's own text, as the tokens from scriptfile_gettoken do.
void move_to(scriptfile& script, const char* place) {
    script.position = place - script.text.data();
}

void report(scriptfile& script, size_t position, const std::string& problem) {
    // Once the allowance is used up, problems are only counted, which bounds what one script can
    // print.
    if (script.messages_left <= 0) {
        ++script.messages_withheld;
        return;
    }
    --script.messages_left;
    wrenkprintf("Error on line %s:%d: %s\n", script.filename.c_str(), scriptfile_getlinum(script, position),
                problem.c_str());
}

void report_wrong_token(scriptfile& script, const char* expected, const char* found) {
    // Reading the token has already moved the position to its end, so the line number is taken
    // from where the token began.
    report(script, script.last_token, format_text("expecting %s, got \"%s\"", expected, found));
}

// The next token; null, with a message, at the end.
const char* required_token(scriptfile& script) {
    const char* token = scriptfile_gettoken(script);
    if (!token) report(script, script.position, "unexpected eof");
    return token;
}

// Checks what follows a number. A blank may, inside quotes, and then the rest is left to be read next.
int finish_number(scriptfile& script, const char* rest, const char* expected) {
    // On a mismatch the position stays at the token's end, so the whole token is used up. The
    // message shows only the part that was not understood: for 12xy that is "xy".
    if (*rest != '\0' && *rest != ' ' && *rest != '\t') {
        report_wrong_token(script, expected, rest);
        return -2;
    }
    // Goes back into the token. In a quoted "10 20" the first read ends on the blank, and the next
    // one starts there and finds 20.
    move_to(script, rest);
    return 0;
}

// Passes a sign, if there is one; true for a minus.
bool take_sign(const char*& text) {
    const bool negative = *text == '-';
    if (negative || *text == '+') ++text;
    return negative;
}

// The two parsers leave `text` behind the number. This one keeps the low 32 bits, so FFFFFFFF is -1.
int32_t parse_integer(const char*& text, int base) {
    // Blanks are passed here because finish_number can leave the position on one.
    const char* digits = text + std::strspn(text, " \t");
    const bool negative = take_sign(digits);
    while (digits[0] == '0' && is_digit(digits[1])) ++digits;  // or they would mean octal
    // strtol would take blanks and a sign of its own, so "+-5" has to be stopped here. `text` then
    // stays where it was, and finish_number reports what is left. An empty token leaves nothing
    // over and counts as 0.
    if (!std::isxdigit(static_cast<unsigned char>(*digits))) return 0;

    char* rest = nullptr;
    // This relies on a 64-bit long: with 32 bits, strtol would clamp FFFFFFFF to 7FFFFFFF.
    const long magnitude = std::strtol(digits, &rest, base);
    if (rest != digits) text = rest;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Not strtod, whose decimal point depends on the locale.
double parse_fraction(const char*& text) {
    const bool negative = take_sign(text);
    double value = 0;
    double weight = 0.1;  // of the next digit behind the point
    int exponent = 0;
    bool has_point = false, has_exponent = false, negative_exponent = false;
    for (;;) {
        if (is_digit(*text)) {
            const int digit = *text++ - '0';
            if (has_exponent) {
                // Capped at each digit, so that no run of digits can overflow the int.
                exponent = std::min(exponent * 10 + digit, kLargestExponent);
            } else if (has_point) {
                value += digit * weight;
                weight /= 10;
            } else {
                value = value * 10 + digit;
            }
        } else if (*text == '.' && !has_point) {
            has_point = true;
            ++text;
        } else if (*text == 'e' || *text == 'E') {
            has_exponent = true;
            negative_exponent = take_sign(++text);
        } else {
            break;
        }
    }
    // For 1.5e-2 the loop leaves 1.5 and the exponent 2, and this makes it 0.015. Zero is left out
    // because 0e999 would multiply it by infinity and give NaN.
    if (has_exponent && value != 0) value *= exp10(negative_exponent ? -exponent : exponent);
    return negative ? -value : value;
}

int scriptfile_getnumber_radix(scriptfile& script, int32_t& value, int base) {
    const char* text = required_token(script);
    if (!text) return -1;
    // Stored before the check, so after a -2 the caller's value has been overwritten all the same.
    value = parse_integer(text, base);
    return finish_number(script, text, "int");
}

// The position of the "}" that closes the block in which `position` lies.
std::optional<size_t> closing_brace(const scriptfile& script, size_t position) {
    // Starts at depth 1, as the opening brace is already behind `position`. In "a { b } }" the
    // depth goes 2, 1, 0, and the last brace is the answer. Braces are counted by character, not
    // by token.
    for (int depth = 1; position < end_of(script); ++position) {
        if (script.text[position] == '{') ++depth;
        if (script.text[position] == '}' && --depth == 0) return position;
    }
    return std::nullopt;
}

}  // namespace

bool scriptfile_eof(scriptfile& script) {
    script.position = past_separator(script);
    return script.position >= end_of(script);
}

// Changes neither the position nor `last_token`, so the same token can still be read afterwards.
const char* scriptfile_peektoken(const scriptfile& script) {
    const size_t start = past_separator(script);
    return start < end_of(script) ? &script.text[start] : nullptr;
}

const char* scriptfile_gettoken(scriptfile& script) {
    if (scriptfile_eof(script)) return nullptr;
    script.last_token = script.position;
    const char* token = &script.text[script.position];
    // Stops on the zero that ends the token; the next call passes it. With "ab", a zero and "c",
    // the position goes from 0 to 2 and the next token starts at 3.
    script.position += std::strlen(token);
    return token;
}

int scriptfile_getstring(scriptfile& script, std::string& token) {
    const char* text = required_token(script);
    if (!text) return -2;
    token = text;
    return 0;
}

int scriptfile_getnumber(scriptfile& script, int32_t& value) {
    return scriptfile_getnumber_radix(script, value, kBaseByPrefix);
}

int scriptfile_gethex(scriptfile& script, int32_t& value) {
    return scriptfile_getnumber_radix(script, value, 16);
}

int scriptfile_getdouble(scriptfile& script, double& value) {
    const char* text = required_token(script);
    if (!text) return -1;
    value = parse_fraction(text);
    return finish_number(script, text, "float");
}

int scriptfile_getsymbol(scriptfile& script, int32_t& value) {
    // The end of the script gives -1 without a message here, unlike in the number readers.
    const char* token = scriptfile_gettoken(script);
    if (!token) return -1;
    const char* rest = token;
    const int32_t number = parse_integer(rest, 10);
    // Only a token that is a decimal number to its last character counts as one; 2x4 is looked up
    // as a name. A number therefore wins over a symbol of the same spelling.
    const std::optional<int32_t> found = *rest == '\0' ? number : scriptfile_getsymbolvalue(token);
    if (!found) {
        report_wrong_token(script, "symbol", token);
        return -2;
    }
    value = *found;
    return 0;
}

int scriptfile_getbraces(scriptfile& script, size_t& block_end) {
    // Must come first: it moves the position from the separator onto the token that is then
    // compared. A token other than "{" is not used up.
    const bool at_end = scriptfile_eof(script);
    if (at_end || script.text[script.position] != '{') {
        report(script, script.position, at_end ? "unexpected eof" : "expecting '{'");
        return -1;
    }
    const std::optional<size_t> brace = closing_brace(script, ++script.position);
    // Without a closing brace the block ends with the script and the position goes there too, so
    // the caller finds an empty block and still gets 0.
    block_end = brace.value_or(end_of(script));
    if (!brace) script.position = block_end;
    return 0;
}

// A name that is already known takes the new value. Running out of memory gives false instead of
// an exception.
bool scriptfile_addsymbolvalue(std::string_view name, int32_t value) try {
    symbtab[lower_case(name)] = value;
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

std::optional<int32_t> scriptfile_getsymbolvalue(std::string_view name) {
    const auto found = symbtab.find(lower_case(name));
    return found == symbtab.end() ? std::nullopt : std::optional(found->second);
}

void scriptfile_clearsymbols() {
    symbtab.clear();
}
