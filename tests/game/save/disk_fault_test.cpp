// Whatever happens while the game writes a player's file, the old one stays whole and the player is told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/koroptions.h"
#include "game/save/korsave.h"
#include "tests/game/small_game.h"
#include "tests/support/scripted/disk_faults.h"

TEST(GameDiskFaults, NeverCostASavedGameOrTheSettings) {
    SmallGame game;
    game.play();
    EXPECT_THAT(faults_in_saving("savegam1.kor", [] { return savegame(1) == 0; }), testing::IsEmpty());
    EXPECT_THAT(faults_in_saving("korvax.ini", [] { return writesetup("korvax.ini") == 0; }), testing::IsEmpty());

    std::filesystem::remove("korvax.ini");
    std::filesystem::create_directory("korvax.ini");
    game.quit();
    EXPECT_THAT(game.output(), testing::HasSubstr("Could not save the settings in korvax.ini.\n"));
}
