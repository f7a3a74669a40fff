/*
 * Feeds short scripts to the script reader and checks the tokens, converted values, result codes
 * and logged messages. The scripts come from strings, or from a file where the messages have to
 * name one. Reads advance the position kept in the script, so the calls within a test depend on
 * their order. Symbols live outside the scripts, and the test that adds them clears them again.
 */
#include "engine/resource/script.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

namespace {

using Tokens = std::vector<std::string>;

// The limit is compared before a token is read, so the brace that closes a block is still among
// the tokens when end comes from scriptfile_getbraces.
Tokens tokens_before(scriptfile& script, size_t end) {
    Tokens tokens;
    while (script.position < end && scriptfile_peektoken(script)) tokens.emplace_back(scriptfile_gettoken(script));
    return tokens;
}

TEST(Script, BlanksQuotesAndCommentsShapeTheTokens) {
    const struct {
        const char* text;
        Tokens tokens;
    } cases[] = {
        {"", {}},
        {" key =\t5 ; remark\nKEY=value// remark", {"key", "=", "5", "KEY=value"}},
        {R"(a"b  c"d "say \"hi\"")", {"ab  cd", "say \"hi\""}},
        {R"(a "" b)", {"a", "", "b"}},
        {"a/* x\n; */b /*/c */", {"a", "b", "c", "*/"}},
        {"; /*\na /* never closed", {"a"}},
        {"\"a;b\"\nc d\" e", {"a", "c d", "e"}},  // the comment takes the closing quote with it
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(tokens_before(*scriptfile_fromstring(text), SIZE_MAX), tokens) << text;
}

TEST(Script, IntegersAreDecimalOrHexadecimalButNeverOctal) {
    const struct {
        const char* text;
        int (*reader)(scriptfile&, int32_t&);
        int32_t value;
        int result;
    } cases[] = {
        {"0x10", scriptfile_getnumber, 16, 0},  {"010", scriptfile_getnumber, 10, 0},
        {"-010", scriptfile_getnumber, -10, 0}, {"00x1F", scriptfile_getnumber, 31, 0},
        {"12ab", scriptfile_getnumber, 12, -2}, {"--5", scriptfile_getnumber, 0, -2},
        {"-", scriptfile_getnumber, 0, -2},     {"ff", scriptfile_gethex, 255, 0},
        {"FFFFFFFF", scriptfile_gethex, -1, 0},
    };
    for (const auto& [text, reader, expected, result] : cases) {
        // No row expects 99, so a reader that leaves the number alone is noticed: "--5" must store
        // 0 as well as return -2.
        int32_t value = 99;
        EXPECT_EQ(reader(*scriptfile_fromstring(text), value), result) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(Script, FractionsTakeASignAPointAndAnExponent) {
    const struct {
        const char* text;
        double value;
        int result;
    } cases[] = {{"1.5", 1.5, 0}, {"-2", -2, 0},        {"+1.0E+3", 1000, 0},          {"2.5e-1", 0.25, 0},
                 {".", 0, 0},     {"1.25.3", 1.25, -2}, {"1e4294967297", INFINITY, 0}, {"1e-4294967297", 0, 0},
                 {"0e999", 0, 0}};
    // The huge exponent is 2^32 + 1, which cut to 32 bits would be 1 and give 10 instead of
    // infinity. In "0e999", zero times an infinite power would give NaN.
    for (const auto& [text, expected, result] : cases) {
        double value = 99;
        EXPECT_EQ(scriptfile_getdouble(*scriptfile_fromstring(text), value), result) << text;
        EXPECT_DOUBLE_EQ(value, expected) << text;
    }
}

TEST(Script, SymbolsIgnoreCaseAndCanBeRedefined) {
    scriptfile_addsymbolvalue("DOOR", 1);
    scriptfile_addsymbolvalue("Door", 2);
    const Script script = scriptfile_fromstring("door -34 door");
    int32_t value = 0;
    for (const int32_t expected : {2, -34}) {
        EXPECT_EQ(scriptfile_getsymbol(*script, value), 0);
        EXPECT_EQ(value, expected);
    }
    // The script was made while door was known, yet its last door now fails: names are looked up
    // when they are read.
    scriptfile_clearsymbols();
    CapturedLog log;
    EXPECT_EQ(scriptfile_getsymbol(*script, value), -2);
    EXPECT_EQ(scriptfile_getsymbol(*script, value), -1);
    EXPECT_EQ(log.take(), "Error on line :1: expecting symbol, got \"door\"\n");
}

TEST(Script, ABlockEndsAtItsOwnBraceOrTheEndOfTheScript) {
    const Script script = scriptfile_fromstring("{ a { b } } c { d");
    size_t end = 0;
    ASSERT_EQ(scriptfile_getbraces(*script, end), 0);
    EXPECT_EQ(tokens_before(*script, end), (Tokens{"a", "{", "b", "}", "}"}));
    EXPECT_EQ(scriptfile_getbraces(*script, end), -1);
    EXPECT_STREQ(scriptfile_gettoken(*script), "c");
    // Without a closing brace the call still succeeds, but the position is already at the end it
    // reports, so d is not handed out.
    ASSERT_EQ(scriptfile_getbraces(*script, end), 0);
    EXPECT_EQ(script->position, end);
    EXPECT_TRUE(scriptfile_eof(*script));
}

TEST(Script, ErrorsNameTheFileAndTheLineAndReadingGoesOn) {
    const ScratchFolder scratch;
    put_file("a.def", "1x\r\n\n\r2y\r/*\n*/ 3");
    put_file("folder.def/a", "");
    EXPECT_FALSE(scriptfile_fromfile("missing.def"));
    EXPECT_FALSE(scriptfile_fromfile("folder.def"));

    const Script script = scriptfile_fromfile("a.def");
    CapturedLog log;
    int32_t number = 0;
    double fraction = 0;
    size_t end = 0;
    std::string text;
    EXPECT_EQ(scriptfile_getnumber(*script, number), -2);
    EXPECT_EQ(scriptfile_getdouble(*script, fraction), -2);
    EXPECT_EQ(scriptfile_getbraces(*script, end), -1);
    // The failed scriptfile_getbraces left the 3 unread, so the first call gets it and the second
    // meets the end.
    EXPECT_EQ(scriptfile_getstring(*script, text), 0);
    EXPECT_EQ(scriptfile_getstring(*script, text), -2);
    EXPECT_EQ(log.take(),
              "Error on line a.def:1: expecting int, got \"x\"\n"
              "Error on line a.def:3: expecting float, got \"y\"\n"
              "Error on line a.def:5: expecting '{'\n"
              "Error on line a.def:5: unexpected eof\n");
}

}  // namespace
