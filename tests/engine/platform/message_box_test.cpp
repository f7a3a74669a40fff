// What a message box shows of a text that would not fit the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/desktop.h"
#include "tests/support/scripted/machine.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(MessageBox, TextIsWrappedAndCutToFitTheScreen) {
    const std::string long_name = "The map's name " + std::string(5000, 'a') + ".map is too long.";
    const struct {
        std::string text;
        int columns, rows;
        std::string shown;
    } cases[] = {
        {"Board not found", 20, 4, "Board not found"},
        {"cant find nofile.map\nBoard not found", 20, 4, "cant find nofile.map\nBoard not found"},
        {"The map room.map is of version 7; the game reads versions 4 to 6.", 30, 4,
         "The map room.map is of version\n7; the game reads versions 4\nto 6."},
        {"cant find " + std::string(25, 'x'), 20, 4, "cant find xxxxxxxxxx\nxxxxxxxxxxxxxxx"},
        {"abc def " + std::string(30, 'y'), 20, 4, "abc def yyyyyyyyyyyy\nyyyyyyyyyyyyyyyyyy"},
        {long_name, 100, 5,
         long_name.substr(0, 100) + "\n" + long_name.substr(100, 100) + "\n" + long_name.substr(200, 100) + "\n" +
             long_name.substr(300, 100) + "\n..."},
        // Characters, not bytes, fill a line, and one is never split.
        {"ab \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 6, 4,
         "ab \xc3\xa9\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", 2, 4, "\xe2\x82\xac\xe2\x82\xac\n\xe2\x82\xac"},
        // No room at all still shows a character a line, and the cut.
        {"abcdef", 0, 4, "a\nb\nc\n..."},
        {"two\nlines", 20, 0, "..."},
        {"two\nlines", 20, -3, "..."},
    };
    for (const auto& [text, columns, rows, shown] : cases)
        EXPECT_EQ(fit_text_to_box(text, columns, rows), shown) << text.substr(0, 40);
}

// A line far wider than any screen, of words that the box breaks.
std::string text_wider_than_a_screen() {
    std::string text = "Could not open";
    for (int word = 0; word < 2000; ++word) text += " name" + std::to_string(word);
    return text;
}

// The box lines up with the screen; standard output and so the log keep the whole of the text.
TEST(MessageBox, ShowsTheTextFittedAndPrintsItWhole) {
    // With no video started the box takes the screen to be 800 by 600. Its characters are 10 by 18 pixels, and it
    // keeps 80 pixels beside and 160 above and below its text: 72 columns of 24 lines.
    constexpr size_t kColumns = (800 - 80) / 10, kRows = (600 - 160) / 18;
    const std::string text = text_wider_than_a_screen();
    {
        const machine::CaughtBoxes boxes(true);
        testing::internal::CaptureStdout();
        EXPECT_EQ(wm_msgbox("Title", "%s", text.c_str()), kBoxShown);
        EXPECT_EQ(wm_ynbox("Title", "%s", text.c_str()), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_EQ(boxes.texts().size(), 2);
        for (const std::string& shown : boxes.texts()) {
            EXPECT_THAT(shown, StartsWith("Could not open name0 name1"));
            EXPECT_THAT(shown, EndsWith("\n..."));
            EXPECT_LT(shown.size(), text.size() / 2);
            size_t lines = 0;
            for (size_t start = 0; start < shown.size(); ++lines) {
                const size_t end = std::min(shown.find('\n', start), shown.size());
                EXPECT_LE(end - start, kColumns);
                start = end + 1;
            }
            EXPECT_EQ(lines, kRows);
        }
    }
    const machine::CaughtBoxes boxes(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(wm_msgbox("Title", "%s", text.c_str()), kBoxNotShown);
    EXPECT_EQ(wm_ynbox("Title", "%s", text.c_str()), 0);
    EXPECT_EQ(wm_msgbox_after("Title", "Said first.\n", "Then this."), kBoxNotShown);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), text + "\n" + text + "\n   (assuming 'No')\nThen this.\n");
    EXPECT_EQ(boxes.texts().back(), "Said first.\nThen this.");
}

}  // namespace
