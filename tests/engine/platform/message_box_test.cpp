// What a message box shows of a text that would not fit the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/desktop.h"

namespace {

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
    };
    for (const auto& [text, columns, rows, shown] : cases)
        EXPECT_EQ(fit_text_to_box(text, columns, rows), shown) << text.substr(0, 40);
}

}  // namespace
