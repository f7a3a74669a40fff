/*
 * Checks that enter_user_folder makes its folder below the data home, moves the process into it
 * and returns nothing, or returns a message when it cannot. The fixture supplies the data home
 * through the environment, and its scratch folder is the current folder when a test starts. A
 * failure must leave the process there.
 */
#include "common/data_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/captured_log.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/umask_setting.h"

namespace {

// The data home is read from the environment, which the test sets and puts back.
class UserFolder : public testing::Test {
protected:
    void use_data_home(const std::filesystem::path& home) { environment.set("XDG_DATA_HOME", home); }

    Environment environment;
    ScratchFolder scratch;
    CapturedLog log;
};

TEST_F(UserFolder, IsMadeForTheOwnerAloneAndEntered) {
    const UmaskSetting no_mask(0);  // so that the folders' modes are all their maker's
    const std::filesystem::path home = scratch.path() / "new/home";
    use_data_home(home);
    EXPECT_EQ(enter_user_folder(), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), home / "QVKorvax");
    // The missing levels above the folder are checked too: with no mask, one made with mode 0777
    // would show here.
    for (const std::filesystem::path& folder : {home.parent_path(), home, home / "QVKorvax"}) {
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
}

TEST_F(UserFolder, ThatCannotBeMadeIsNamedWithWhatStoppedIt) {
    put_file("plain-file", "");
    // A file stands where a parent folder is needed, so the message names the wanted folder first
    // and then the path that blocked it.
    const std::filesystem::path home = scratch.path() / "plain-file/home";
    use_data_home(home);
    EXPECT_EQ(enter_user_folder(), "Could not make the folder " + (home / "QVKorvax").string() + ": " +
                                       (scratch.path() / "plain-file").string() + ": Not a directory.");
    EXPECT_EQ(std::filesystem::current_path(), scratch.path());

    put_file("home/QVKorvax", "");  // a file by the folder's name
    use_data_home(scratch.path() / "home");
    EXPECT_EQ(enter_user_folder(),
              "Could not make the folder " + (scratch.path() / "home/QVKorvax").string() + ": Not a directory.");
}

}  // namespace
