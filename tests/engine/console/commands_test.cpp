// Registering commands, splitting a line, and the console's own commands.
#include "engine/console/commands.h"

#include <gmock/gmock.h>

#include "tests/support/console_screen.h"

using testing::ElementsAre;

namespace {

// Each call of "note", as "[argument][argument];".
std::string noted;

// The brackets make an empty argument visible, and the semicolon marks a call that had none: a
// bare note leaves just ";". The text keeps growing until a test clears it.
CommandResult note(const osdcmdparms& command) {
    for (const std::string& argument : command.arguments) noted += "[" + argument + "]";
    noted += ";";
    return CommandResult::Done;
}

CommandResult complain(const osdcmdparms&) {
    return CommandResult::ShowHelp;
}

std::vector<std::string> output_of_line(std::string_view line) {
    OSD_Dispatch("clear");
    OSD_Dispatch(line);
    return read_console_screen().lines;
}

class Commands : public testing::Test {
    void SetUp() override {
        OSD_Init();
        OSD_ResizeDisplay(1024, 768);
        OSD_ShowDisplay(kConsoleShow);
        OSD_RegisterFunction("note", nullptr, note);
    }
    void TearDown() override { put_console_back(); }
};

TEST_F(Commands, ALineIsSplitIntoCommandsAndWords) {
    // Quotes group only at the start of a word, so x"y keeps its quote, and a closing quote ends
    // the argument even with text right after it. Within quotes an unknown escape such as \q loses
    // its backslash, and a missing closing quote is made up for by the end of the line. An unknown
    // command gives -1 and drops the rest of the line.
    const struct {
        std::string_view line, calls;
        int result = 0;
    } cases[] = {
        {"", ""},
        {"  ;; ; ", ""},
        {"NOTE  a\tb  c ", "[a\tb][c];"},
        {"note a ;note;;note b", "[a];;[b];"},
        {R"(note "a; b" "" x"y)", R"([a; b][][x"y];)"},
        {R"(note "\"\\\n\r\q")", "[\"\\\n\rq];"},
        {R"(note "ab"cd "e";note)", "[ab][d][e];;"},
        {R"(note "open\)", "[open];"},
        {"note a;not;note b", "[a];", -1},
    };
    for (const auto& [line, calls, result] : cases) {
        noted.clear();
        EXPECT_EQ(OSD_Dispatch(line), result) << line;
        EXPECT_EQ(noted, calls) << line;
    }
}

TEST_F(Commands, ArgumentsBeyond512AreDropped) {
    std::string line = "note";
    for (int word = 1; word <= 600; ++word) line += " " + std::to_string(word);
    OSD_Dispatch(line + ";note next");
    // Words 513 to 600 are lost, but the splitter still reads past them, so the command after the
    // semicolon runs.
    EXPECT_THAT(noted, testing::EndsWith("[511][512];[next];"));
}

TEST_F(Commands, BadRegistrationsAreRefusedWithTheReason) {
    const struct {
        const char* name;
        CommandHandler handler;
        std::string reason;
    } cases[] = {
        {nullptr, note, "may not register a function with a null name"},
        {"", note, "may not register a function with no name"},
        {"3d", note, "first character of function name \"3d\" must not be a numeral"},
        {"a-b", note, "illegal character in function name \"a-b\""},
        {"fine", nullptr, "may not register a null function"},
        {"NOTE", complain, "\"NOTE\" is already defined"},
    };
    for (const auto& [name, handler, reason] : cases) {
        OSD_Dispatch("clear");
        EXPECT_EQ(OSD_RegisterFunction(name, "", handler), -1) << reason;
        EXPECT_THAT(read_console_screen().lines, ElementsAre("OSD_RegisterFunction(): " + reason));
    }
    // Names are compared without regard to case. Registering note again with the same handler
    // succeeds and changes nothing, whereas NOTE with another handler was refused above. The
    // listing therefore has a single entry in its first spelling, and it sorts Gl_2 between echo
    // and help.
    EXPECT_EQ(OSD_RegisterFunction("Note", "", note), 0);
    EXPECT_EQ(OSD_RegisterFunction("Gl_2", "", note), 0);
    EXPECT_THAT(output_of_line("listsymbols"),
                ElementsAre("Symbol listing:", "     clear", "     echo", "     Gl_2", "     help", "     listsymbols",
                            "     note", "     osdrows"));
    OSD_Cleanup();
    EXPECT_EQ(OSD_RegisterFunction("late", "", note), -1);
}

TEST_F(Commands, TheBuiltInOnesAnswerOnTheConsole) {
    // A command that asks for its help text does not stop the line, so "echo;echo next" goes on,
    // while an unknown name does. Echo joins its arguments with one space, but keeps the spaces
    // inside quotes. The number of rows is held between 1 and what the display has room for, 52
    // here.
    const struct {
        std::string_view line;
        std::vector<std::string> output;
    } cases[] = {
        {"echo a  \"b  c\";echo d", {"a b  c", "d"}},
        {"echo;echo next", {"echo: write text to the OSD", "next"}},
        {"help", {"help: displays help on the named symbol"}},
        {"help NOTE", {"(no description for this function)"}},
        {"help no", {"Help Error: \"no\" is not a defined variable or function"}},
        {"no;echo a", {"Error: \"no\" is not defined"}},
        {"clear all", {"clear: clear the OSD"}},
        {"osdrows 0;osdrows;osdrows 999;osdrows", {"osdrows is 1", "osdrows is 52"}},
    };
    for (const auto& [line, output] : cases) EXPECT_EQ(output_of_line(line), output) << line;
}

}  // namespace
