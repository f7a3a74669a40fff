#include "common/data_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

namespace {

// The data home is read from the environment, which the test sets and puts back.
class UserFolder : public testing::Test {
protected:
    UserFolder() : had_home_(std::getenv("XDG_DATA_HOME")) {
        if (had_home_) home_before_ = had_home_;
    }
    ~UserFolder() override {
        if (had_home_) {
            setenv("XDG_DATA_HOME", home_before_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    void use_data_home(const std::filesystem::path& home) { setenv("XDG_DATA_HOME", home.c_str(), 1); }

    ScratchFolder scratch;
    CapturedLog log;

private:
    const char* had_home_;
    std::string home_before_;
};

TEST_F(UserFolder, IsMadeForTheOwnerAloneAndEntered) {
    const std::filesystem::path home = scratch.path() / "new/home";
    use_data_home(home);
    EXPECT_EQ(enter_user_folder(), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), home / "QVKorvax");
    struct stat status {};
    ASSERT_EQ(stat((home / "QVKorvax").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(UserFolder, ThatCannotBeMadeIsNamedWithWhatStoppedIt) {
    put_file("plain-file", "");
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
