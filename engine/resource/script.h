// The script tokenizer, which reads settings and definitions files.
//
// Blanks and line ends separate tokens. Double quotes keep blanks inside one, and \" stands for a quote. ";" and "//"
// start a comment to the end of the line and "/* */" encloses one, even inside quotes.
//
// A reader returns 0, or a negative code after logging the file and line (see `messages_left`). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tokenized text and the place reached in it. Positions are offsets into `text`.
struct scriptfile {
    std::string filename;             // empty for a script made from a string
    std::string text;                 // the tokens, each closed by a zero byte
    std::vector<size_t> line_starts;  // the position at which each line begins
    size_t position = 0;
    size_t last_token = 0;  // where the token read last begins, for messages

    // The readers log their messages while `messages_left` lasts and only count those beyond, so that a reader of
    // files that may be garbled can list the first few and then say how many more there were.
    int messages_left = std::numeric_limits<int>::max();
    int messages_withheld = 0;
};

using Script = std::unique_ptr<scriptfile>;

// Null when the resource is missing or cannot be read.
Script scriptfile_fromfile(std::string_view name);

// Null for a null text.
Script scriptfile_fromstring(const char* text);

// Releases a script before its scope ends.
void scriptfile_close(Script& script);

// Tokenizes any bytes as the script's text and moves to its start.
void scriptfile_preparse(scriptfile& script, std::string_view source);

// The next token, which lives as long as the script; null at the end. Peeking does not move on.
const char* scriptfile_gettoken(scriptfile& script);
const char* scriptfile_peektoken(const scriptfile& script);

// Whether no token is left.
bool scriptfile_eof(scriptfile& script);

// The next token; -2 at the end.
int scriptfile_getstring(scriptfile& script, std::string& token);

// Numbers: -1 at the end; -2 when more follows in the token, which is passed and whose leading number is still stored.
int scriptfile_getnumber(scriptfile& script, int32_t& value);  // decimal, or hexadecimal after "0x"; never octal
int scriptfile_gethex(scriptfile& script, int32_t& value);     // with or without "0x"
int scriptfile_getdouble(scriptfile& script, double& value);   // sign, fraction and exponent are optional

// A decimal integer or the value of a symbol; -1 at the end, without a message; -2 for an unknown name.
int scriptfile_getsymbol(scriptfile& script, int32_t& value);

// Steps behind a "{" and gives the position of its "}"; -1 when something else comes. The block's tokens are those
// read while `position` is below `block_end`. A block that is never closed is skipped: both are then the script's end.
int scriptfile_getbraces(scriptfile& script, size_t& block_end);

// The line of a position, counted from 1.
int scriptfile_getlinum(const scriptfile& script, size_t position);

// Symbols are named integers shared by all scripts; their names ignore case. Adding one again changes its value, and
// fails only when memory has run out.
bool scriptfile_addsymbolvalue(std::string_view name, int32_t value);
std::optional<int32_t> scriptfile_getsymbolvalue(std::string_view name);
void scriptfile_clearsymbols();
