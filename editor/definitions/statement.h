// What the statements of a definitions file share: reading arguments and blocks, and saying where a mistake is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/resource/script.h"

namespace definitions {

template <class Meaning>
struct Keyword {
    std::string_view word;
    Meaning meaning;
};

// Reads a token and looks it up, ignoring case. None for a word that is not in the table, and at the end.
template <class Meaning, size_t kCount>
std::optional<Meaning> getatoken(scriptfile& script, const Keyword<Meaning> (&table)[kCount]) {
    const char* const token = scriptfile_gettoken(script);
    for (const Keyword<Meaning>& keyword : table) {
        if (token && equals_ignoring_case(token, keyword.word)) return keyword.meaning;
    }
    return std::nullopt;
}

// Both ends are included.
struct TileRange {
    int32_t first = -1, last = -1;

    bool is_valid() const;  // once it is in order
};

// A statement, or a part of one's block, whose keyword has just been read.
class Statement {
public:
    explicit Statement(scriptfile& script) : script_(script), keyword_(script.last_token) {}

    // Each reads the next token. On failure, which the tokenizer logs, a statement gives up where it stands.
    bool text(std::string& value) const { return scriptfile_getstring(script_, value) == 0; }
    bool text(std::optional<std::string>& value) const;
    bool integer(int32_t& value) const { return scriptfile_getnumber(script_, value) == 0; }
    bool symbol(int32_t& value) const { return scriptfile_getsymbol(script_, value) == 0; }  // a number or a name
    bool fraction(double& value) const { return scriptfile_getdouble(script_, value) == 0; }

    // Reads a block in braces, calling visit(meaning, part) for each keyword of the table and passing over any other
    // word. False when no block follows.
    template <class Meaning, size_t kCount, class Visit>
    bool block(const Keyword<Meaning> (&table)[kCount], Visit visit) const {
        size_t end = 0;
        if (scriptfile_getbraces(script_, end) != 0) return false;
        while (script_.position < end && !scriptfile_eof(script_)) {
            if (const std::optional<Meaning> meaning = getatoken(script_, table)) visit(*meaning, Statement(script_));
        }
        leave_block(end);
        return true;
    }

    void skip_block() const;

    // "file:line" of the keyword.
    std::string place() const;

    // Log "<problem> on line file:line", and "Error: <fault> '<what>' for <kind> definition near line file:line".
    void report(const std::string& problem) const;
    void report_missing(const char* what, const char* kind, const char* fault = "missing") const;

    // The range with its lower end first; warns when it was not.
    TileRange in_order(TileRange range) const;

private:
    void leave_block(size_t end) const;

    scriptfile& script_;
    size_t keyword_;  // its position
};

}  // namespace definitions
