/*
 * Covers the path helpers: normalising, making absolute, matching names against masks and listing
 * a folder. The first two rewrite the string they are given, so the tests pass copies and then
 * look at what became of them.
 */
#include "engine/base/paths.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/scratch_folder.h"

TEST(Paths, AreNormalised) {
    const struct {
        const char *path, *whole, *folder;
    } cases[] = {
        {"a/./b//c/../d", "a/b/d", "a/b/"},
        {"maps/", "maps/", "maps/"},
        {"/../x", "/x", "/"},
        {"/", "/", "/"},
        {"../..a", "..a", "/"},
        {"a/b/../../..", "", "/"},
        {"e1.map", "e1.map", "/"},
    };
    for (const auto& test : cases) {
        // With true the part after the last slash is dropped as well, and a path with nothing left
        // becomes "/". A ".." with no folder before it vanishes, but "..a" is an ordinary name.
        std::string whole = test.path, folder = test.path;
        Bcorrectfilename(whole, false);
        Bcorrectfilename(folder, true);
        EXPECT_EQ(whole, test.whole);
        EXPECT_EQ(folder, test.folder) << test.path;
    }
}

TEST(Paths, AreMadeAbsoluteUnlessTheyGrowTooLong) {
    const ScratchFolder scratch;
    // No maps folder exists here, so the ".." is resolved from the text alone.
    std::string path = "maps/../e1.map";
    EXPECT_EQ(Bcanonicalisefilename(path, false), 0);
    EXPECT_EQ(path, scratch.path() / "e1.map");

    // The name is below the limit by itself and goes over it once the folder is put in front; the
    // string must then stay as it was.
    const std::string long_name(kLongestPath - 2, 'x');
    path = long_name;
    EXPECT_EQ(Bcanonicalisefilename(path, false), -1);
    EXPECT_EQ(path, long_name);
}

TEST(Paths, MasksMatchWholeNamesIgnoringCase) {
    const struct {
        const char *name, *mask;
        bool matches;
    } cases[] = {
        {"TILES000.ART", "tiles???.art", true},
        {"any", "", true},
        {"", "*", true},
        {"a.b.map", "*.MAP", true},
        {"abc", "ab", false},
        {"abc", "*b", false},
        {"ab", "ab?", false},
        {"abc", "a*", true},
    };
    for (const auto& test : cases) EXPECT_EQ(Bwildmatch(test.name, test.mask), test.matches) << test.mask;
}

TEST(Paths, AFolderListsItsEntriesWithTheirSizes) {
    const ScratchFolder scratch;
    put_file("maps/e1.map", "12345");
    // The link's target does not exist, so the entry is still listed, but with a mode of 0.
    std::filesystem::create_symlink("nowhere", "maps/broken");

    std::map<std::string, Bdirent> entries;
    const FolderHandle folder = Bopendir("maps");
    while (const Bdirent* entry = Breaddir(folder)) entries[std::string(entry->name)] = *entry;
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.at("e1.map").size, 5);
    EXPECT_EQ(entries.at("broken").mode, 0u);
    EXPECT_FALSE(Bopendir("missing"));
}
