// Refused starts, the order of start-up, the settings file over a run, the trace and the ways of ending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "engine/art/brightness.h"
#include "engine/platform/video.h"
#include "engine/scene/view.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/kortrace.h"
#include "game/player/korplayer.h"
#include "tests/game/small_game.h"
#include "tests/support/captured_log.h"
#include "tests/support/scripted/machine.h"
#include "tests/support/text_matchers.h"

namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Counts matches that do not overlap. A pattern that begins with a newline cannot match the first
// line of the text. The expression needs a name because the iterators keep a pointer to it; the
// braces stand for the end iterator.
int count_matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {});
}

// One way to spoil a start and what must come of it. The rows fill the fields by position, so the
// order of the three flags matters. The damage is a plain function pointer, so its lambdas can
// capture nothing.
struct Refusal {
    const char* name;
    std::string argument;
    void (*damage)();
    int status;
    const char* message;  // on standard output, once (line by line, after a group file that was refused)
    bool writes_settings = false;
    bool logs_message = false;     // in korvax.log too, which a refused command line has not yet opened
    bool refuses_windows = false;  // as a machine that can show no video mode, the default window included
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// 76 letters and the 4 of the extension make 80 characters, one more than the 79 allowed. It must
// be defined above kRefusals, which copies it when the file's globals are initialised from top to
// bottom.
const std::string kLongName = std::string(76, 'a') + ".map";

// In a map file of version 6.
constexpr size_t kStartX = 4;           // then y
// Both offsets count bytes from the start of the file and fit the layout of version 6 only, so the
// functions that use them ask for file(6).
constexpr size_t kFirstWallCount = 24;  // in the first sector record

// The hall, whose one sector claims a single wall of its four.
void put_hall_of_one_wall() {
    // The int16_t fixes the width of the write at two bytes; a plain 1 would overwrite the field
    // after the count too.
    Bytes map = hall().file(6);
    store_unaligned(&map[kFirstWallCount], int16_t{1});
    put_file("room.map", map);
}

// Broken in three ways, stuff.dat holds what would otherwise be loose.
void put_unreadable_group(void (*make)()) {
    // With no loose palette, refusing the group file leads on to the PALETTE.DAT failure, which
    // gives these cases their second message. The old stuff.dat must go first, as a folder or a
    // link cannot be made over an existing file.
    std::remove("palette.dat");
    std::remove("stuff.dat");
    make();
}

// A refused command line ends with status 255, a later failure with 1. Only the three rows that
// fail at the sounds or songs get far enough for the settings to be written.
const Refusal kRefusals[] = {
    {"UnknownWord", "--bogus", [] {}, 255,
     "\nUnknown option \"--bogus\".\nkorvax [option1] [option2] .... [optionN]\noptions:    practice\n"},
    {"MissingMap", "nofile.map", [] {}, 255, "\ncant find nofile.map\n"},
    {"LongMapName", kLongName, [] { put_file(kLongName, hall().file(6)); }, 255,
     "aaa.map is too long: it may have at most 79 characters.\n"},
    {"NewerMap", "room.map", [] { put_file("room.map", hall().file(7)); }, 1,
     "The map room.map is of version 7; the game reads versions 4 to 6.\nBoard not found\n", false, true},
    {"TruncatedMap", "room.map", [] { std::filesystem::resize_file("room.map", 100); }, 1,
     "The map room.map (version 6) is cut short; the game reads versions 4 to 6.\nBoard not found\n", false, true},
    {"MapOfNoSectors", "room.map", [] { put_file("room.map", sampledata::MapBuilder().file(6)); }, 1,
     "The map room.map has no sectors, so it has no place to start.\nBoard not found\n", false, true},
    {"MapStartOutsideEverySector", "room.map",
     [] {
         // The start is moved far from the hall, and the message must repeat both numbers, the
         // negative one with its sign. Each coordinate takes four bytes, so y lies at kStartX + 4.
         Bytes map = hall().file(6);
         store_unaligned(&map[kStartX], int32_t{20000});
         store_unaligned(&map[kStartX + 4], int32_t{-300});
         put_file("room.map", map);
     },
     1, "The map room.map has no place to start: its start at 20000, -300 lies in no sector.\nBoard not found\n", false,
     true},
    {"MapOfASectorOfOneWall", "room.map", put_hall_of_one_wall, 1,
     "The map room.map has no place to start: its start lies in sector 0, which has 1 wall; a sector needs at least "
     "3.\nBoard not found\n",
     false, true},
    {"NoPalette", "room.map", [] { std::remove("palette.dat"); }, 1,
     "There was a problem initialising the Wrenk engine: Failed to load PALETTE.DAT!\n", false, true},
    {"GroupFileThatIsAFolder", "room.map",
     [] { put_unreadable_group([] { std::filesystem::create_directory("stuff.dat"); }); }, 1,
     "Group file stuff.dat could not be read: Is a directory.\nThere was a problem initialising the Wrenk engine: "
     "Failed to load PALETTE.DAT!\n",
     false, true},
    {"EmptyGroupFile", "room.map", [] { put_unreadable_group([] { put_file("stuff.dat", ""); }); }, 1,
     "Group file stuff.dat is empty.\nThere was a problem initialising the Wrenk engine: Failed to load "
     "PALETTE.DAT!\n",
     false, true},
    {"GroupFileOfOneByte", "room.map", [] { put_unreadable_group([] { put_file("stuff.dat", "Y"); }); }, 1,
     "Group file stuff.dat is too short to be a group file.\nThere was a problem initialising the Wrenk engine: "
     "Failed to load PALETTE.DAT!\n",
     false, true},
    {"GroupFileOfText", "room.map", [] { put_unreadable_group([] { put_file("stuff.dat", std::string(3000, 'x')); }); },
     1,
     "Group file stuff.dat is not a group file.\nThere was a problem initialising the Wrenk engine: Failed to load "
     "PALETTE.DAT!\n",
     false, true},
    {"GroupFileInALoopOfLinks", "room.map",
     [] {
         // Each link names the other, so opening either never reaches a file and the system gives
         // up. The first may be made before its target exists.
         put_unreadable_group([] {
             std::filesystem::create_symlink("other.dat", "stuff.dat");
             std::filesystem::create_symlink("stuff.dat", "other.dat");
         });
     },
     1,
     "Group file stuff.dat could not be read: Too many levels of symbolic links.\nThere was a problem initialising "
     "the Wrenk engine: Failed to load PALETTE.DAT!\n",
     false, true},
    {"DamagedArt", "room.map", [] { put_file("tiles000.art", "not an art file, but long"); }, 1,
     "Could not load tiles000.art.\n", false, true},
    {"NoVideoMode", "room.map", [] { put_file("korvax.ini", "forcesetup = 0\nxdim = 800\nydim = 600\nbpp = 32\n"); }, 1,
     "Could not set the video mode 800 x 600, 32-bit.\n", false, true, true},
    {"NoSounds", "room.map", [] { std::remove("sounds"); }, 1, "setupdigi: cant open sounds\n", true, true},
    {"ShortSounds", "room.map", [] { put_file("sounds", "x"); }, 1, "setupdigi: bad read of digilist\n", true, true},
    {"NoSongs", "room.map", [] { std::remove("songs"); }, 1, "setupmidi: cant open songs\n", true, true},
};

class RefusedStart : public testing::TestWithParam<Refusal> {};
// With an empty prefix the tests are numbered by their place in kRefusals, so a new row in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, RefusedStart, testing::ValuesIn(kRefusals));

// A group file that was refused is said when it is, on standard output and in the log, and not again with the failure
// that it leads to; the box, the one place that the player may look, shows both.
TEST_P(RefusedStart, SaysWhyAndFails) {
    SmallGame game;
    put_file("room.map", hall().file(6));
    // Comes after the good map is in place, because several rows overwrite or shorten room.map.
    GetParam().damage();
    // An optional, so that the refusal lasts to the end of the test; an object declared inside the
    // if would be gone before the game starts.
    std::optional<machine::RefusedWindows> refused;
    if (GetParam().refuses_windows) refused.emplace();
    const std::string message = GetParam().message;
    // The start of the message picks the second half of this test, which always looks in the log
    // and never reads logs_message.
    const bool group_refused = message.starts_with("Group file ");
    std::optional<machine::CaughtBoxes> boxes;
    if (group_refused) boxes.emplace(true);
    game.start({GetParam().argument});
    EXPECT_EQ(game.run_to_end(120), GetParam().status);
    const std::string output = game.output();
    // Looks for a setting that the game writes, not just for the file, because the NoVideoMode row
    // puts a korvax.ini there itself.
    EXPECT_EQ(file_text("korvax.ini").find("difficulty = 1") != std::string::npos, GetParam().writes_settings);
    if (!group_refused) {
        EXPECT_THAT(output, HoldsOnce(message));
        if (GetParam().logs_message) {
            EXPECT_THAT(file_text("korvax.log"), HasSubstr(message));
        }
        return;
    }
    const std::string log = file_text("korvax.log");
    // Checks each line by itself, as other output may come between them. Every message must end in
    // a newline: without one, find returns npos, adding 1 makes end 0, and the loop never
    // finishes. For the empty group file it runs twice, once for the refusal and once for the
    // palette.
    for (size_t start = 0; start < message.size();) {
        const size_t end = message.find('\n', start) + 1;
        EXPECT_THAT(output, HoldsOnce(message.substr(start, end - start)));
        EXPECT_THAT(log, HoldsOnce(message.substr(start, end - start)));
        start = end;
    }
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_THAT(boxes->texts().front(), StartsWith(message.substr(0, message.find('\n') + 1)));
    EXPECT_THAT(boxes->texts().front(), HasSubstr("There was a problem initialising"));
}

TEST(Startup, ServicesStartInOrderAndAreLogged) {
    SmallGame game;
    game.play();
    // The dots are not escaped: three of them stand for the printed dots and the rest skips
    // whatever lies between, newlines included. So each service must appear after the one before
    // it, with other output allowed in between.
    EXPECT_THAT(game.output(), ContainsRegex(" korloadsetup....* initgroupfile....* inittimer....* korinitmultiplayers."
                                             "...* loadpics....* korpreinit....* korgamestarted....* initinput....* "
                                             "initmouse....* initsb..."));
    EXPECT_EQ(game.quit(), 0);
    EXPECT_THAT(file_text("korvax.log"), StartsWith("\nQVKorvax\nKorvax V1.00\nVersion "));
}

// Both names are relative to the launch folder that the test makes, one inside it and one beside
// it.
class NamedMap : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, NamedMap, testing::Values("here.map", "../there.map"));

TEST_P(NamedMap, IsStillFoundFromTheUsersFolder) {
    SmallGame game;
    std::filesystem::create_directories("data-home/QVKorvax");
    // Only the user's folder now holds the game data, so the game has to find it there while the
    // map is still looked for from where it was launched.
    for (const std::string name : {"palette.dat", "tiles000.art", "sounds", "songs"})
        std::filesystem::rename(name, "data-home/QVKorvax/" + name);
    std::filesystem::create_directory("launch");
    std::filesystem::current_path("launch");
    // Written after the change of folder, so that the name means the same here as it will to the
    // game.
    put_file(GetParam(), hall().file(6));

    game.start({GetParam()});
    // The clock moves only once the map is loaded and tics are made, so this shows that both the
    // data and the map were found.
    EXPECT_TRUE(game.run_until([] { return lockclock > 0; }));
    EXPECT_EQ(game.quit(), 0);
    // Needs the full path, as the current folder is now launch.
    EXPECT_TRUE(exists(game.folder() / "data-home/QVKorvax/korvax.ini"));
}

TEST(Settings, SurviveARunAndAreWrittenBackInFull) {
    SmallGame game;
    put_file("korvax.ini",
             "forcesetup = 0\nxdim = 800\nkeyfire = 1d\nbrightness = 20\nusegammabrightness = 2\njunk 5\n"
             "ydim 600\n");
    game.play();
    // The width is taken, the height stays at its default since its line has no equals sign, and
    // the brightness of 20 is brought down to 15.
    EXPECT_EQ(std::tuple(xdim, ydim, curbrightness), std::tuple(800, 480, 15));
    // This key and the command below each change a setting during play, to be found in the written
    // file as showhealth and mousesensitivity.
    game.press(kKeyH);
    game.run_command("mousespeed 3 0");
    ASSERT_EQ(game.quit(), 0);
    // One report for each of the line's two words.
    EXPECT_EQ(count_matches(game.output(), "loadsetup: error on line 6\n"), 2);
    EXPECT_EQ(count_matches(game.output(), "loadsetup: error on line 7\n"), 2);  // 600 is no key either

    const std::string written = file_text("korvax.ini");
    // Counts every setting written, so adding or removing one means changing this number.
    EXPECT_EQ(count_matches(written, "\n[a-z0-9]+ = "), 65);
    for (const char* line : {"\nxdim = 800\nydim = 480\n", "\nkeyfire = 1D\n", "\nbrightness = 15\n",
                             "\nscreensize = 320\n", "\nmousesensitivity = 3\n", "\nshowhealth = 1\n"})
        EXPECT_THAT(written, HasSubstr(line));

    // Loading the written file and writing it again must give the same text, and the empty log
    // shows that the game accepts every line it wrote.
    CapturedLog log;
    ASSERT_EQ(loadsetup("korvax.ini"), 0);
    ASSERT_EQ(writesetup("again.ini"), 0);
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(file_text("again.ini"), written);
}

TEST(Trace, HasALineForEachTicAndGoesOnInTheNextFile) {
    SmallGame game;
    game.play(hall(), {"DEBUG"});
    game.hold_for({kKeyLeftShift}, 1);
    game.run_frames(1);
    krand_intercept("TEST 123");
    for (int line = 3; line < 2002; ++line) debugout(0);
    ASSERT_EQ(game.quit(), 0);

    EXPECT_THAT(file_text("DEBUG.000"), StartsWith(" P  CLOCK PLC BITS  ANG   X     Y     Z   HEALTH RSEED\n"
                                                   "== ====== === ==== ==== ===== ===== ===== ====== =========\n"
                                                   " 0      0   0 0000 0000 000000 000000 -00512 001000 17\n"
                                                   " 0      3   1 2000 0000 000000 000000 -00512 001000 17\n"
                                                   " 0      6   2 2100 0000 000000 000000 -00512 001000 17\n"
                                                   "TEST 123(17       ) \n"));
    EXPECT_EQ(count_matches(file_text("DEBUG.000"), "\n 0 "), 2001);
    EXPECT_THAT(file_text("DEBUG.001"), StartsWith(" P  CLOCK"));
}

TEST(FatalError, DuringPlayWritesTheSettingsThenTheMessage) {
    SmallGame game;
    game.play();
    // The hall has a single sector, so 7 is no sector of the map and the next tics must stop on
    // it.
    cursectnum[0] = 7;
    EXPECT_EQ(game.run_to_end(6), 1);
    EXPECT_THAT(game.output(), EndsWith("game718: Invalid sector for player 0 @ 0,0 (7)\n"));
    EXPECT_THAT(file_text("korvax.log"), HasSubstr("\ngame718: Invalid sector for player 0 @ 0,0 (7)\n"));
    EXPECT_TRUE(std::filesystem::exists("korvax.ini"));
}

TEST(VideoCommands, ChangeTheModeAndTheSettingsOnlyWhenItExists) {
    SmallGame game;
    game.play();
    game.run_command("vidmode 803 601");
    // The odd size is brought to the nearest mode, 800 x 600, and the view's bottom row follows
    // it, leaving 16 rows below (599 - 583).
    EXPECT_EQ(std::tuple(xdim, ydim, xdimgame, ydimgame, windowy2), std::tuple(800, 600, 800, 600, 583));
    game.run_command("vidmode 32");
    EXPECT_THAT(game.take_output(), HasSubstr("vidmode: unrecognised video mode.\n"));
    // Sets the kept mode again, which would bring out anything that the refused request had left
    // behind.
    game.run_command("restartvid");
    EXPECT_EQ(std::tuple(xdim, bppgame, windowy2), std::tuple(800, 8, 583));
}

}  // namespace
