/*
 * Runs the importer on a made-up disc folder inside a scratch folder and checks the result code,
 * the files that arrive and the log. The fixture's import_disc does each run, with a cancel
 * callback that counts down patience. Files are put in place before the call, and a test may lower
 * patience first to stop a copy midway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/app/korimport.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/umask_setting.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class Import : public testing::Test {
protected:
    ImportResult import_disc() {
        wrenksetlogfile("log");
        // The cancel callback says yes once patience falls below 0, so patience = 8 allows eight
        // questions and cancels at the ninth.
        const ImportResult result =
            ImportDataFromPath("disc", {[](const std::string&) {}, [this] { return --patience < 0; }});
        wrenksetlogfile(nullptr);
        return result;
    }

    ScratchFolder scratch;
    int patience = 1000;  // how often the user answers "go on"
};

TEST_F(Import, CopiesKnownFilesOnceInLowerCaseAndMendsThePalette) {
    Bytes palette(1000);
    palette[675] = 12;
    put_file("disc/PALETTE.DAT", palette);
    put_file("disc/art/TILES000.ART", Bytes(2 * 16384, 7));
    put_file("disc/README.TXT", "text");
    // The link leads from disc/art back to disc, so a search that followed it would go round in
    // circles.
    fs::create_directory_symlink("..", "disc/art/round");

    EXPECT_EQ(import_disc(), ImportResult::Imported);
    // Only these two bytes change, from 0 to 1; the rest must arrive as on the disc.
    palette[676] = palette[677] = 1;
    EXPECT_EQ(file_bytes("palette.dat"), palette);
    EXPECT_EQ(file_bytes("tiles000.art"), Bytes(2 * 16384, 7));
    EXPECT_FALSE(fs::exists("readme.txt"));
    EXPECT_THAT(file_text("log"), HasSubstr("Imported disc/art/TILES000.ART\n"));
    EXPECT_THAT(file_text("log"), Not(HasSubstr("round")));

    put_file("tiles000.art", "the user's own");
    EXPECT_EQ(import_disc(), ImportResult::Nothing);
    EXPECT_EQ(file_text("tiles000.art"), "the user's own");
    EXPECT_THAT(file_text("log"), AllOf(HasSubstr("Skipped disc/PALETTE.DAT\n"), HasSubstr("Patched PALETTE.DAT\n")));
}

// Game data is for everyone who plays on the machine, as far as the user's umask allows.
TEST_F(Import, CopiesAreCreatedAsTheUmaskAllows) {
    put_file("disc/LEVEL1.MAP", "map");
    put_file("disc/SOUNDS", "bank");
    // Files made with mode 0666 lose the bit in 0002, which leaves 0664.
    const UmaskSetting setting(0002);
    EXPECT_EQ(import_disc(), ImportResult::Imported);
    for (const char* name : {"level1.map", "sounds"})
        EXPECT_EQ(fs::status(name).permissions(), fs::perms{0664}) << name;
}

TEST_F(Import, ACancelledOrFailedCopyLeavesNothingBehind) {
    put_file("disc/intro.smk", Bytes(20 * 16384));
    patience = 8;
    EXPECT_EQ(import_disc(), ImportResult::Failed);
    EXPECT_EQ(file_text("log"), "Error importing disc/intro.smk\n");
    EXPECT_FALSE(fs::exists("intro.smk"));

    patience = 1000;
    // The file's 327680 bytes do not fit, and with patience restored only the full disk can stop
    // the copy.
    const FullDisk disk(50'000);
    EXPECT_EQ(import_disc(), ImportResult::Failed);
    EXPECT_FALSE(fs::exists("intro.smk"));
    EXPECT_EQ(ImportDataFromFile("disc/songs", 0, {}), ImportResult::Failed);
}

}  // namespace
