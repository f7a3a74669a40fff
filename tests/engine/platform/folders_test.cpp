// The user's data folder and the program's own.
#include "engine/platform/folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Folders, FollowXdgAndTheUsersOneIsCreated) {
    const ScratchFolder scratch;
    const std::string home = scratch.path();
    Environment environment;
    environment.set("HOME", home);
    // An empty setting counts as none, and a relative path is ignored, as XDG demands; both fall
    // back to the folder under HOME. In the last case two missing levels are created and the
    // closing slash is dropped.
    const struct {
        std::string setting, folder;
    } cases[] = {{"", home + "/.local/share"}, {"relative", home + "/.local/share"}, {home + "/a/b/", home + "/a/b"}};
    for (const auto& [setting, folder] : cases) {
        environment.set("XDG_DATA_HOME", setting);
        EXPECT_EQ(Bgetsupportdir(false), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
    // The folder is right if it contains this test's own executable.
    EXPECT_TRUE(std::filesystem::exists(Bgetappdir().value() + "/engine_platform_tests"));
}

}  // namespace
