#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const ScratchFolder scratch;
    put_file("work", "old");
    {
        const FullDisk disk(100);
        EXPECT_FALSE(replace_file("work", Bytes(101)));
    }
    EXPECT_EQ(file_text("work"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST(ReplaceFile, ANewFileIsPrivateAndAnOldOneKeepsItsModeAndLinks) {
    const ScratchFolder scratch;
    ASSERT_TRUE(replace_file("work", bytes_of("first")));
    EXPECT_EQ(fs::status("work").permissions(), fs::perms{0600});

    fs::permissions("work", fs::perms{0664});
    fs::create_symlink("work", "link");
    ASSERT_TRUE(replace_file("link", bytes_of("second")));
    EXPECT_EQ(file_text("work"), "second");
    EXPECT_EQ(fs::status("work").permissions(), fs::perms{0664});
}

TEST(Files, AFolderIsNeitherReadNorReplaced) {
    const ScratchFolder scratch;
    fs::create_directory("folder");
    EXPECT_FALSE(read_file("folder"));
    EXPECT_FALSE(replace_file("folder", bytes_of("text")));
    EXPECT_FALSE(replace_file("missing/file", bytes_of("text")));
}
