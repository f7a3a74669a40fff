/*
 * Feeds text to read_tile_names and checks the two things it leaves behind: the table that
 * tile_name looks up, and a log that ends with the counts of lines read and names loaded.
 */
#include "editor/app/tile_names.h"

#include <gtest/gtest.h>

#include "tests/support/captured_log.h"

namespace {

TEST(TileNames, AreReadFromDefinitions) {
    CapturedLog log;
    read_tile_names(
        "// names\r\n\n#  \n  #  define  BARREL  +5\r\n#define OLD 9215\n#define NEW 9215\n"
        "#define ABCDEFGHIJKLMNOPQRSTUVWXYZ 010");
    EXPECT_EQ(tile_name(5), "BARREL");
    EXPECT_EQ(tile_name(9215), "NEW");
    EXPECT_EQ(tile_name(10), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(tile_name(9216), "");
    EXPECT_EQ(log.take(),
              "Warning: Name \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" longer than 24 characters (line 6). Truncating.\n"
              "Read 7 lines, loaded 4 names.\n");
}

TEST(TileNames, EachKindOfBadLineHasItsMessage) {
    const struct {
        std::string line, error;
    } cases[] = {
        {"#define A 9216", "Constant 9216 for name \"A\" out of range (line 0)"},
        {"#define A -1", "Constant -1 for name \"A\" out of range (line 0)"},
        {"#define A 1 // one", "Invalid statement found at character 11 on line 0"},
        {"#define A B", "Invalid statement found at character 10 on line 0"},
        {"  int a;", "Invalid statement found at character 2 on line 0"},
        {"# include <a>", "Invalid statement found at character 2 on line 0"},
        {"#define  ", "Malformed #define at line 0"},
        {"#define A\t1", "No number given for name \"A\t1\" (line 0)"},
    };
    CapturedLog log;
    for (const auto& [line, error] : cases) {
        // Characters count from 0 too: in "#define A 1 // one" the number is at 10 and the space
        // at 11 is refused.
        read_tile_names(line + "\n");
        EXPECT_EQ(log.take(), "Error: " + error + "\nRead 1 lines, loaded 0 names.\n");
    }
}

TEST(TileNames, AnOverlongLineContinuesAsTheNext) {
    // 2 + 1021 = 1023 characters fill one read, so #define opens the next line instead of staying
    // in the comment.
    read_tile_names("//" + std::string(1021, '-') + "#define TAIL 7\n");
    EXPECT_EQ(tile_name(7), "TAIL");
}

}  // namespace
