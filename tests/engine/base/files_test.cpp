/*
 * Exercises file replacement inside a scratch folder that serves as the current directory: what
 * remains after a failed write, which permissions a file ends up with, and which paths are
 * refused. Each test makes its own folder, so none sees another's files.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/umask_setting.h"

namespace fs = std::filesystem;

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const ScratchFolder scratch;
    put_file("work", "old");
    {
        const FullDisk disk(100);
        // One byte more than the limit of 100.
        EXPECT_FALSE(replace_file("work", Bytes(101)));
    }
    EXPECT_EQ(file_text("work"), "old");
    // A count of one shows that no partly written file stays beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST(ReplaceFile, ANewFileIsPrivateAndAnOldOneKeepsItsModeAndLinks) {
    const ScratchFolder scratch;
    ASSERT_TRUE(replace_file("work", bytes_of("first")));
    EXPECT_EQ(fs::status("work").permissions(), fs::perms{0600});

    fs::permissions("work", fs::perms{0664});
    fs::create_symlink("work", "link");
    ASSERT_TRUE(replace_file("link", bytes_of("second")));
    // If the link itself had been replaced by a plain file, its target would still read "first".
    EXPECT_EQ(file_text("work"), "second");
    EXPECT_EQ(fs::status("work").permissions(), fs::perms{0664});
}

TEST(ReplaceFile, ANewFileTakesItsModeLessTheUmaskAndAnOldOneKeepsItsOwn) {
    const ScratchFolder scratch;
    const struct {
        // The created mode is the requested one without the mask's bits: 0644 under a mask of 0027
        // gives 0640.
        mode_t mask, mode, created;
    } cases[] = {
        {0022, kAsUmaskAllows, 0644}, {0002, kAsUmaskAllows, 0664}, {0077, kAsUmaskAllows, 0600},
        {0002, kOwnerOnly, 0600},     {0002, kReadableByAll, 0644}, {0027, kReadableByAll, 0640},
    };
    for (const auto [mask, mode, created] : cases) {
        const UmaskSetting setting(mask);
        // A file left by the previous case would hand its own mode on to this one.
        fs::remove("new");
        ASSERT_TRUE(replace_file("new", bytes_of("text"), mode));
        EXPECT_EQ(fs::status("new").permissions(), fs::perms{created}) << std::oct << mask << " " << mode;
    }

    // The mask and the requested mode would each lead to 0600, so 0664 can only be the old file's
    // mode.
    const UmaskSetting setting(0077);
    fs::permissions("new", fs::perms{0664});
    ASSERT_TRUE(replace_file("new", bytes_of("again"), kOwnerOnly));
    EXPECT_EQ(fs::status("new").permissions(), fs::perms{0664});
}

TEST(Files, AFolderIsNeitherReadNorReplaced) {
    const ScratchFolder scratch;
    fs::create_directory("folder");
    EXPECT_FALSE(read_file("folder"));
    EXPECT_FALSE(replace_file("folder", bytes_of("text")));
    EXPECT_FALSE(replace_file("missing/file", bytes_of("text")));
}
