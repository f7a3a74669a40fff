// The console's text, edit line, history and completion, judged by what it draws.
#include "engine/console/console.h"

#include <gmock/gmock.h>

#include "engine/console/commands.h"
#include "engine/platform/input.h"
#include "tests/support/console_screen.h"

using testing::ElementsAre;

namespace {

// In a script of keystrokes, control characters stand for themselves and these capitals for keys.
constexpr struct {
    // A script cannot type these characters as text, so what the tests enter is in lower case.
    char letter;
    Scancode key;
    Scancode modifier = kKeyNone;
} kScriptKeys[] = {
    {'L', kKeyLeft},
    {'R', kKeyRight},
    {'U', kKeyUp},
    {'D', kKeyDown},
    {'H', kKeyHome},
    {'E', kKeyEnd},
    {'X', kKeyDelete},
    {'I', kKeyInsert},
    {'<', kKeyLeft, kKeyLeftControl},
    {'>', kKeyRight, kKeyRightControl},
    {'B', kKeyB, kKeyLeftAlt},
    {'F', kKeyF, kKeyRightAlt},
};

// The modifier is let go again so that it does not affect the next stroke. The key itself is only
// ever reported as pressed.
void press(Scancode key, Scancode modifier = kKeyNone) {
    if (modifier) OSD_HandleKey(modifier, true);
    OSD_HandleKey(key, true);
    if (modifier) OSD_HandleKey(modifier, false);
}

void strike(char stroke) {
    for (const auto& entry : kScriptKeys)
        if (entry.letter == stroke) return press(entry.key, entry.modifier);
    // A typed character arrives as a character and then as a key. Every one but Tab uses the Space
    // key, Return and Backspace included, so their effect has to come from the character.
    OSD_HandleChar(stroke);
    press(stroke == '\t' ? kKeyTab : kKeySpace);
}

void play(std::string_view script) {
    for (const char stroke : script) strike(stroke);
}

// Without the prompt.
std::string edit_line() {
    // Throws when the row has fewer than three characters, so a test of the hidden console has to
    // read edit_row itself.
    return read_console_screen().edit_row.substr(3);
}

std::vector<std::string> lines() {
    return read_console_screen().lines;
}

class Console : public testing::Test {
    void SetUp() override {
        OSD_Init();
        OSD_ShowDisplay(kConsoleShow);
    }
    void TearDown() override { put_console_back(); }
};

TEST_F(Console, WrapsAtItsWidthAndOverwritesAfterAReturn) {
    const std::string full(60, 'x');
    OSD_Puts(full + "\n" + full + "tail\nabcdef\rXY\n");
    EXPECT_THAT(lines(), ElementsAre(full, "", full, "tail", "XYcdef"));
}

TEST_F(Console, DropsItsOldestLinesAndKeepsTheNewestAcrossAResize) {
    // The store holds a fixed amount of text, so wider lines mean fewer of them: 273 * 60 = 16380
    // and 207 * 79 = 16353. With the empty newest line taken off, 272 numbers remain, 28 to 299,
    // and after the resize 206, 94 to 299.
    for (int line = 0; line < 300; ++line) OSD_Printf("%-50d.\n", line);
    press(kKeyHome, kKeyLeftControl);
    EXPECT_THAT(lines(), ElementsAre(testing::StartsWith("28 ")));  // 273 lines, the empty newest among them
    press(kKeyPageUp);
    press(kKeyPageDown);
    EXPECT_THAT(lines(), ElementsAre(testing::StartsWith("28 "), testing::StartsWith("29 ")));

    OSD_ResizeDisplay(640, 480);
    EXPECT_EQ(lines().back(), format_text("%-50d.", 299));
    press(kKeyHome, kKeyLeftControl);
    EXPECT_THAT(lines(), ElementsAre(testing::StartsWith("94 ")));  // 207 lines of 79

    OSD_ResizeDisplay(320, 200);
    EXPECT_EQ(lines().size(), 11u);  // 12 rows
    EXPECT_EQ(lines().back(), format_text("%-39d", 299));
}

TEST_F(Console, EditsItsLine) {
    const struct {
        std::string_view script, result;
    } cases[] = {
        {"acLb", "ab|c"},
        {"abcHLRRRR", "abc|"},
        {"abcLL\bX\b", "|c"},
        {"abcL\x7f", "a|c"},
        {"one  two  <", "one  |two  "},
        {"one  twoH>", "one  |two"},
        {"one twoBBF", "one |two"},
        {"one two  xL\x17", "one |x"},
        {"one twoLL\x15", "|wo"},
        {"one twoLL\x0b", "one t|"},
        {"abc\x01\x06x\x05\x02", "axb|c"},
        {"abcLLIxyzI", "axyz|"},
        {"abcI\b\bI", "a|bc"},  // overtyping, Backspace only moves
    };
    for (const auto& [script, result] : cases) {
        play("\x03");
        play(script);
        EXPECT_EQ(edit_line(), result) << testing::PrintToString(script);
    }
}

TEST_F(Console, AFullLineTakesOnlyOvertyping) {
    // The line holds 511 characters: 510 times a and the b. The c is refused, and so is the d,
    // because overtyping at the end would also lengthen the line.
    play(std::string(510, 'a') + "bcId");
    EXPECT_EQ(edit_line(), std::string(55, 'a') + "b|");
    play("Le");
    EXPECT_EQ(edit_line(), std::string(55, 'a') + "e|");
}

TEST_F(Console, TheCursorStaysOnTheScreen) {
    play("start" + std::string(200, '-') + "end");
    OSD_ResizeDisplay(320, 240);
    EXPECT_EQ(edit_line(), std::string(32, '-') + "end|");
    play(std::string(36, 'L'));
    // The line has 208 characters, so the cursor is now at 172. The view moves only as far as it
    // must, which leaves the cursor at its left edge with 33 dashes and "en" after it.
    EXPECT_EQ(edit_line(), "|" + std::string(33, '-') + "en");
    play("H");
    EXPECT_EQ(edit_line(), "|start" + std::string(30, '-'));
    play("E\rUD");
    EXPECT_EQ(edit_line(), "|");
    play("short\rUUD");
    EXPECT_EQ(edit_line(), "short|");
}

// The history is full of the test's own lines, whatever an earlier test entered: 1 to 14, a, and b the newest.
TEST_F(Console, BrowsesItsHistory) {
    for (int line = 1; line <= 14; ++line) play(format_text("%d\r", line));
    // The empty line between a and b is not recorded. If it were, the history of sixteen would
    // have lost its 1.
    play("a\r\rb\r");
    play("UUUUUUUUUUUUUUUU");
    EXPECT_EQ(edit_line(), "1|");
    play("UUD");
    EXPECT_EQ(edit_line(), "2|");
    play(std::string(15, 'D'));
    EXPECT_EQ(edit_line(), "|");
    const struct {
        char key;
        std::string_view shown;
    } steps[] = {{'U', "b|"}, {'\x10', "a|"}, {'U', "14|"}, {'D', "a|"},
                 {'D', "b|"}, {'D', "|"},     {'D', "|"},   {'U', "b|"}};
    for (const auto& [key, shown] : steps) {
        strike(key);
        EXPECT_EQ(edit_line(), shown);
    }
}

TEST_F(Console, RunsTheLastSixteenEnteredLinesInOrderAndOnce) {
    std::vector<std::string> expected = {"Command Buffer Warning: Failed queueing command for execution. Buffer full."};
    OSD_ResizeDisplay(640, 480);
    for (int line = 0; line <= 16; ++line) {
        play(format_text("echo %d\r", line));
        if (line > 0) expected.push_back(std::to_string(line));
    }
    OSD_DispatchQueued();
    OSD_DispatchQueued();
    EXPECT_EQ(lines(), expected);
}

TEST_F(Console, TabCyclesThroughTheNamesThatBeginWithTheWord) {
    OSD_RegisterFunction("HeLium", nullptr, [](const osdcmdparms&) { return CommandResult::Done; });
    // The cursor ends up inside "he", and completing it discards the rest of the line. Matches
    // come in order regardless of case, HeLium before help, and start over after the last.
    play("x he rest<LL\t");
    EXPECT_EQ(edit_line(), "x HeLium|");
    play("\t");
    EXPECT_EQ(edit_line(), "x help|");
    play("\t");
    EXPECT_EQ(edit_line(), "x HeLium|");
    play("E\t\t");  // another key makes the whole name the prefix
    EXPECT_EQ(edit_line(), "x HeLium|");
    // Neither an empty word nor one that no name begins with changes the line.
    play(" \tzz\t");
    EXPECT_EQ(edit_line(), "x HeLium zz|");
}

TEST_F(Console, EscapeHidesItAndGrabsTheMouse) {
    // The result is what is left for the program to handle: 0 for a key the console used, and the
    // key or character itself once it is hidden.
    EXPECT_EQ(OSD_HandleKey(kKeyEscape, true), 0);
    EXPECT_TRUE(mouseacquired);
    EXPECT_EQ(OSD_HandleKey(kKeyA, true), kKeyA);
    EXPECT_EQ(OSD_HandleChar('a'), 'a');
    EXPECT_EQ(read_console_screen().edit_row, "");
}

}  // namespace
