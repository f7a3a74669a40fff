// Where the per-user folder or the settings in it cannot be written, the log says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/game/small_game.h"
#include "tests/support/text_matchers.h"

namespace {

using testing::HasSubstr;

TEST(UserFolder, OneThatCannotBeMadeIsNamedInTheLog) {
    SmallGame game;
    std::remove("user_profiles_disabled");
    put_file("data-home", "");  // a file where the folders should be
    game.play();
    ASSERT_EQ(game.quit(), 0);
    const std::filesystem::path home = game.folder() / "data-home";
    const std::string line =
        "Could not make the folder " + (home / "QVKorvax").string() + ": " + home.string() + ": Not a directory.\n";
    EXPECT_THAT(file_text("korvax.log"), HoldsOnce(line));
}

TEST(UserFolder, SettingsThatCannotBeSavedAreNamedInTheLog) {
    SmallGame game;
    game.play();
    std::filesystem::create_directory("korvax.ini");
    ASSERT_EQ(game.quit(), 0);
    EXPECT_THAT(file_text("korvax.log"), HasSubstr("Could not save the settings in korvax.ini.\n"));
}

}  // namespace
