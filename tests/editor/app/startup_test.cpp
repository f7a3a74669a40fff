// Starting and leaving the editor: its settings, console commands and quit prompt.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/settings.h"
#include "editor/extensions/hooks.h"
#include "engine/platform/video.h"
#include "engine/resource/group_file.h"
#include "engine/scene/view.h"
#include "engine/world/map_file.h"
#include "tests/editor/small_editor.h"
#include "tests/support/full_disk.h"
#include "tests/support/scripted/machine.h"
#include "tests/support/text_matchers.h"
#include "tools/sampledata/kit/group_writer.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr int kFloorRow = 470;

TEST(EditorStart, HelpEndsItBeforeAnythingIsWritten) {
    SmallEditor editor;
    editor.start({"room", "-?"});
    EXPECT_EQ(editor.exit_status(), 0);
    EXPECT_THAT(editor.output(), HasSubstr("Syntax: wrenk [options] mapname\n"));
    EXPECT_FALSE(std::filesystem::exists("wrenk.log"));
}

TEST(EditorStart, FindsAMapInAnExtraGroupFileAndNamesOnesThatAreNotThereOrNoGroupFiles) {
    SmallEditor editor;
    put_file("more.grp", sampledata::group_file({{"packed.map", room_and_alcove().file(6)}}));
    put_file("notes.txt", "maps to draw: a yard, a closet\n");
    editor.start({"-g", "nosuch.grp", "-g", "notes.txt", "-g", "more.grp", "packed"});
    EXPECT_THAT(editor.output(), HoldsOnce("Group file notes.txt is not a group file.\n"));
    EXPECT_THAT(file_text("wrenk.log"), HoldsOnce("Group file notes.txt is not a group file.\n"));
    EXPECT_THAT(editor.output(), HasSubstr("Adding more.grp\n"));
    EXPECT_THAT(editor.output(), HasSubstr("Not adding nosuch.grp: there is no such file.\n"));
    EXPECT_THAT(editor.output(), testing::Not(HasSubstr("Adding nosuch.grp")));
    EXPECT_THAT(file_text("wrenk.log"), HasSubstr("Not adding nosuch.grp: there is no such file.\n"));
    EXPECT_EQ(numsectors, 2);
    EXPECT_EQ(mapversion, 6);
    EXPECT_EQ(start_place(), camera_place());
}

TEST(EditorStart, AVideoModeThatCannotBeSetGivesWayToTheDefaultWindow) {
    SmallEditor editor;  // without OpenGL, so with 8-bit modes alone
    put_file("wrenk.cfg", "forcesetup = 0\nxdim3d = 800\nydim3d = 600\nbpp = 32");
    editor.open();
    EXPECT_EQ(std::tuple(xdim, ydim, bpp), std::tuple(640, 480, 8));
    EXPECT_THAT(editor.output(), HasSubstr("The video mode 800 x 600, 32-bit cannot be set here; trying 640 x 480, "
                                           "8-bit windowed.\n"));
    editor.press(kKeyEscape);
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    EXPECT_THAT(file_text("wrenk.cfg"), HasSubstr("\nxdim3d = 640\nydim3d = 480\n\n; 3D-mode colour depth\nbpp = 8\n"));
}

TEST(EditorStart, NamesAPerUserFolderThatCannotBeMadeOnceOnEachOutputBeforeTheSettingsAreRead) {
    SmallEditor editor;
    std::remove("user_profiles_disabled");
    put_file("data-home", "");  // a file where the folders should be
    editor.open();
    editor.press(kKeyEscape);
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    const std::filesystem::path home = editor.folder() / "data-home";
    const std::string line =
        "Could not make the folder " + (home / "QVKorvax").string() + ": " + home.string() + ": Not a directory.\n";
    EXPECT_THAT(file_text("wrenk.log"), HoldsOnce(line));
    // Standard output gets it in the same call as the start window, which must show it before the settings dialog
    // can come: with the folder gone there is no settings file, so the dialog comes every run.
    const std::string output = editor.output();
    EXPECT_THAT(output, HoldsOnce(line));
    EXPECT_LT(output.find(line), output.find("Configuration file not found, using defaults.\n"));
}

TEST(EditorStart, DamagedArtIsFatal) {
    SmallEditor editor;
    put_file("tiles000.art", "not an art file at all");
    editor.start();
    EXPECT_EQ(editor.exit_status(), 1);
}

// What stuff.dat holds is missing when it cannot be read, and the palette with it.
struct UnreadableGroupFile {
    const char* name;
    void (*make)();
    const char* reason;
};

void PrintTo(const UnreadableGroupFile& group, std::ostream* out) {
    *out << group.name;
}

const UnreadableGroupFile kUnreadableGroupFiles[] = {
    {"Folder", [] { std::filesystem::create_directory("stuff.dat"); }, "could not be read: Is a directory."},
    {"Empty", [] { put_file("stuff.dat", ""); }, "is empty."},
    {"OneByte", [] { put_file("stuff.dat", "Y"); }, "is too short to be a group file."},
    {"Text", [] { put_file("stuff.dat", std::string(3000, 'x')); }, "is not a group file."},
    {"LoopOfLinks",
     [] {
         std::filesystem::create_symlink("other.dat", "stuff.dat");
         std::filesystem::create_symlink("stuff.dat", "other.dat");
     },
     "could not be read: Too many levels of symbolic links."},
};

class UnreadableGroup : public testing::TestWithParam<UnreadableGroupFile> {};
INSTANTIATE_TEST_SUITE_P(, UnreadableGroup, testing::ValuesIn(kUnreadableGroupFiles));

// Standard output has the group file when it is refused, and not again with the failure; the log, opened later, and
// the box have both together.
TEST_P(UnreadableGroup, IsNamedWithItsReasonInTheFatalMessageOnEveryOutput) {
    SmallEditor editor;
    std::remove("palette.dat");
    std::remove("stuff.dat");
    GetParam().make();
    const machine::CaughtBoxes boxes(true);
    editor.start();
    EXPECT_EQ(editor.exit_status(), kEngineFailed);
    const std::string group_line = "Group file stuff.dat " + std::string(GetParam().reason) + "\n";
    const std::string failure = "There was a problem initialising the Wrenk engine: Failed to load PALETTE.DAT!\n";
    EXPECT_THAT(editor.output(), HoldsOnce(group_line));
    EXPECT_THAT(editor.output(), HoldsOnce(failure));
    EXPECT_THAT(file_text("wrenk.log"), HoldsOnce(group_line + failure));
    EXPECT_THAT(file_text("wrenk.log"), HoldsOnce(group_line));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_THAT(boxes.texts().front(), StartsWith(group_line + "There was a problem initialising"));
}

// The editor works in the per-user folder, which holds the data here, and is started in another.
void start_outside_the_user_folder(const std::filesystem::path& start_folder) {
    std::remove("user_profiles_disabled");
    const std::filesystem::path user_folder = "data-home/QVKorvax";
    std::filesystem::create_directories(user_folder);
    for (const char* name : {"stuff.dat", "NAMES.H", "palette.dat", "tiles000.art"})
        std::filesystem::rename(name, user_folder / name);
    std::filesystem::create_directories(start_folder);
    std::filesystem::current_path(start_folder);
}

TEST(EditorStart, OpensAMapByItsBareNameFromTheFolderItWasStartedIn) {
    SmallEditor editor;
    start_outside_the_user_folder("maps");
    put_file("mine.map", room_and_alcove().file(7));
    put_file(editor.folder() / "data-home/QVKorvax/mine.map", one_room().file(7));
    put_file("more.grp", sampledata::group_file({{"blip.voc", {1}}}));
    editor.start({"-g", "more.grp", "mine"});
    editor.run_frames(2);
    ASSERT_EQ(editor.exit_status(), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), editor.folder() / "data-home/QVKorvax");
    EXPECT_EQ(qsetmode, kVideoState3d);
    EXPECT_EQ(numsectors, 2);
    EXPECT_EQ(boardfilename, (editor.folder() / "maps/mine.map").string());
    EXPECT_THAT(editor.output(), HasSubstr("Adding " + (editor.folder() / "maps/more.grp").string() + "\n"));
}

// As the shell and the system take it: the folder above a link is the one above the folder that it leads to.
TEST(EditorStart, TakesAPathThroughALinkAsTheSystemDoes) {
    SmallEditor editor;
    std::filesystem::create_directories("elsewhere/target");
    put_file("elsewhere/x.map", room_and_alcove().file(7));
    start_outside_the_user_folder("maps");
    std::filesystem::create_directory_symlink("../elsewhere/target", "link");
    put_file("x.map", one_room().file(7));
    editor.start({"link/../x.map"});
    editor.run_frames(2);
    EXPECT_EQ(numsectors, 2);
}

// A new map named by a path into a folder that is there is made there, and not beside the editor's own files.
TEST(EditorStart, MakesANewMapInTheFolderThatItsPathNamesFromTheStartFolder) {
    SmallEditor editor;
    start_outside_the_user_folder("maps");
    std::filesystem::create_directory("sub");
    editor.start({"sub/new"});
    EXPECT_EQ(boardfilename, (editor.folder() / "maps/sub/new.map").string());
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");
    EXPECT_TRUE(std::filesystem::exists(editor.folder() / "maps/sub/new.map"));
}

// Without a name there is the new board's, which is the editor's own and not one for the start folder.
TEST(EditorStart, LooksForTheNewBoardWhereItWorksWhenNoMapIsNamed) {
    SmallEditor editor;
    start_outside_the_user_folder("maps");
    put_file("newboard.map", one_room().file(7));
    editor.start();
    EXPECT_EQ(boardfilename, "newboard.map");
    EXPECT_EQ(numsectors, 0);
}

// The name alone would be sought where the editor works, and might find another map there.
TEST(EditorStart, RefusesAMapWhosePathFromTheStartFolderIsTooLong) {
    SmallEditor editor;
    start_outside_the_user_folder("maps");
    std::string folders;
    for (int level = 0; level < 5; ++level) folders += std::string(200, 'a' + level) + '/';
    std::filesystem::create_directories(folders);
    put_file(folders + "x.map", one_room().file(7));
    put_file(folders + "x.grp", sampledata::group_file({{"blip.voc", {1}}}));
    editor.start({"-g", folders + "x.grp", folders + "x.map"});
    const std::string log = file_text(editor.folder() / "data-home/QVKorvax/wrenk.log");
    for (const std::string& words : {"Not opening " + folders + "x.map", "Not adding " + folders + "x.grp"}) {
        const std::string line = words + ": its full path is longer than 1023 characters.\n";
        EXPECT_THAT(editor.output(), HoldsOnce(line));
        EXPECT_THAT(log, HoldsOnce(line));
    }
    EXPECT_THAT(editor.output(), testing::Not(HasSubstr("Adding")));
    EXPECT_EQ(message_line(), "New board: the path to x.map is too long.");
    EXPECT_EQ(numsectors, 0);
    EXPECT_EQ(boardfilename, "newboard.map");
}

// The change is saved where the map came from, and nothing is left in the per-user folder.
TEST(EditorStart, OpensAndSavesAMapByAPathFromTheFolderItWasStartedIn) {
    SmallEditor editor;
    put_file("en/my map.map", one_room().file(7));
    start_outside_the_user_folder("fr");
    editor.start({"../en/my map.map"});
    editor.run_frames(2);
    ASSERT_EQ(qsetmode, kVideoState3d);
    ASSERT_EQ(numsectors, 1);
    editor.point_at_pixel(320, kFloorRow);
    editor.press(kKeyPageUp);
    editor.press(kKeyEscape);
    editor.press(kKeyY);
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);

    MapStart start;
    ASSERT_EQ(load_map_image(file_bytes(editor.folder() / "en/my map.map"), start), 0);
    EXPECT_EQ(sector[0].floorz, 7168);
    EXPECT_FALSE(std::filesystem::exists(editor.folder() / "data-home/QVKorvax/my map.map"));
}

// The board that stands in for a map that could not be read is saved beside it, under a name that says so.
TEST(EditorStart, SavesTheBoardForAnUnreadableMapFromTheStartFolderBesideIt) {
    SmallEditor editor;
    start_outside_the_user_folder("maps");
    put_file("bad.map", "not a map");
    editor.start({"bad"});
    EXPECT_EQ(message_line(), "New board: bad.map could not be read.");
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved as newboard.map.");
    EXPECT_TRUE(std::filesystem::exists(editor.folder() / "maps/newboard.map"));
    EXPECT_EQ(file_text(editor.folder() / "maps/bad.map"), "not a map");
}

// Sector 2 has no walls, and four sprites: a save cannot keep them, and says so before it leaves them out.
TEST(EditorStart, SaysWhatADamagedMapLacksAndAsksBeforeASaveLeavesItOut) {
    SmallEditor editor;
    sampledata::MapBuilder map = room_and_alcove();
    map.add_sprite({1024, 1024}, 1);
    sampledata::MapRecords records = map.build();
    sectorrec empty = records.sectors.front();
    empty.wallptr = 0;
    empty.wallnum = 0;
    records.sectors.push_back(empty);
    for (int i = 0; i < 4; ++i) {
        spriterec thing = records.sprites.front();
        thing.sectnum = 2;
        records.sprites.push_back(thing);
    }
    put_file("broken.map", sampledata::map_file(records, 7));
    const Bytes before = file_bytes("broken.map");
    editor.start({"broken"});
    editor.run_frames(2);
    EXPECT_EQ(top_line(), "Damaged map: sector 2 has no walls.");
    EXPECT_THAT(editor.output(), HasSubstr("broken.map is damaged: a sector without walls (2), holding 4 sprites. A "
                                           "save leaves them out.\n"));

    editor.switch_mode();
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Drop sector 2 and 4 sprites? (Y/N)");
    editor.type("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");
    EXPECT_EQ(file_bytes("broken.map"), before);

    editor.press(kKeyEscape);
    editor.type("s");
    editor.type("y");
    EXPECT_EQ(message_line(), "Board saved.");
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");
    MapStart start;
    ASSERT_EQ(load_map_image(file_bytes("broken.map"), start), 0);
    EXPECT_EQ(numsectors, 2);
    EXPECT_EQ(sprites_in_saved_order().size(), 1u);
}

TEST(EditorStart, AMapThatItCannotReadIsNeverSavedOver) {
    SmallEditor editor;
    put_file("precious.map", "from a later version");
    put_file("newboard.map", "yesterday's work");
    editor.start({"precious"});
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved as newboard2.map.");
    EXPECT_EQ(file_text("precious.map"), "from a later version");
    EXPECT_EQ(file_text("newboard.map"), "yesterday's work");
    EXPECT_TRUE(std::filesystem::exists("newboard2.map"));
}

TEST(EditorStart, SaysThatTheMapCouldNotBeReadAndAsksBeforeReplacingIt) {
    SmallEditor editor;
    put_file("precious.map", "from a later version");
    editor.start({"precious"});
    EXPECT_EQ(message_line(), "New board: precious.map could not be read.");

    const auto save_as_precious = [&](const char* answer) {
        editor.press(kKeyEscape);
        editor.type("a");
        ASSERT_EQ(message_line(), "Save as: newboard_");
        editor.type(std::string(8, '\b') + "precious\n");
        EXPECT_EQ(message_line(), "Replace unreadable precious.map? (Y/N)");
        editor.type(answer);
    };
    save_as_precious("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");
    EXPECT_EQ(file_text("precious.map"), "from a later version");
    EXPECT_EQ(boardfilename, "newboard.map");

    save_as_precious("y");
    EXPECT_EQ(message_line(), "Board saved.");
    EXPECT_EQ(boardfilename, "precious.map");
    EXPECT_EQ(file_bytes("precious.map").size(), 60u);  // the empty board and its appendix

    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");

    // A file that one load refused and a later one took holds a map again.
    const auto load_other = [&] {
        choose_files({"other.map"});
        editor.press(kKeyEscape);
        editor.type("l");
    };
    put_file("other.map", "not yet a map");
    load_other();
    EXPECT_EQ(message_line(), "Invalid map format.");
    put_file("other.map", one_room().file(7));
    load_other();
    EXPECT_EQ(message_line(), "Map loaded successfully.");
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");
}

// With the palette loose, the editor starts on a group file that was cut short, in which the map is then not found.
TEST(EditorStart, AMapInADamagedGroupFileIsNotReplacedUnasked) {
    SmallEditor editor;
    Bytes group = sampledata::group_file({{"level1.map", one_room().file(7)}});
    group.pop_back();
    put_file("stuff.dat", group);
    editor.start({"level1"});
    EXPECT_THAT(editor.output(), HasSubstr("Group file stuff.dat is damaged\n"));
    EXPECT_EQ(message_line(), "New board: level1.map could not be read.");
    EXPECT_EQ(boardfilename, "level1.map");

    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Replace unreadable level1.map? (Y/N)");
    editor.type("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");

    // A path that the panel gives is absolute, and names the same file.
    choose_files({std::filesystem::absolute("level1.map")});
    editor.press(kKeyEscape);
    editor.type("a");
    EXPECT_EQ(message_line(), "Replace unreadable level1.map? (Y/N)");
    editor.type("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");

    // The 3D mode asks in its own way, and a refusal keeps the editor and the changes.
    set_camera_place(one_room().install());
    editor.switch_mode();
    editor.point_at_pixel(320, kFloorRow);
    editor.press(kKeyPageUp);
    const auto quit_and_save = [&] {
        editor.press(kKeyEscape);
        editor.press(kKeyY);
        editor.press(kKeyY);
    };
    quit_and_save();
    ASSERT_EQ(editor.exit_status(), std::nullopt);
    EXPECT_EQ(top_line(), "Replace unreadable level1.map? (Y/N)");
    editor.press(kKeyN);
    ASSERT_EQ(editor.exit_status(), std::nullopt);
    EXPECT_EQ(top_line(), "Board NOT saved!");
    EXPECT_TRUE(asksave);
    EXPECT_FALSE(std::filesystem::exists("level1.map"));

    quit_and_save();
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    MapStart start;
    ASSERT_EQ(load_map_image(file_bytes("level1.map"), start), 0);
    EXPECT_EQ(numsectors, 1);
}

// The game-file browser names a packed map from the root, "/bad.map", while a save of it goes to the current folder,
// where a loose file would then hide the packed one.
TEST(EditorStart, AMapRefusedThroughTheGameFileBrowserIsNotReplacedUnasked) {
    SmallEditor editor;
    put_file("more.grp", sampledata::group_file({{"bad.map", {'n', 'o'}}}));
    editor.start({"-g", "more.grp"});
    const auto load_bad = [&] {
        editor.press(kKeyEscape);
        editor.type("g");
        editor.press(kKeyEnter);
    };
    load_bad();
    ASSERT_EQ(message_line(), "Invalid map format.");

    editor.press(kKeyEscape);
    editor.type("a");
    ASSERT_EQ(message_line(), "Save as: newboard_");
    editor.type(std::string(8, '\b') + "bad\n");
    EXPECT_EQ(message_line(), "Replace unreadable bad.map? (Y/N)");
    editor.type("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");
    EXPECT_FALSE(std::filesystem::exists("bad.map"));

    // A loose map of that name that the browser then loads is what a save replaces, and was readable.
    put_file("bad.map", one_room().file(7));
    load_bad();
    ASSERT_EQ(message_line(), "Map loaded successfully.");
    ASSERT_EQ(boardfilename, "/bad.map");
    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");
}

// A group of sounds whose directory was lost is not taken to have held the board that the editor names itself.
TEST(EditorStart, AGroupFileWithALostDirectoryLeavesANewBoardFreeToSave) {
    SmallEditor editor;
    Bytes group = sampledata::group_file({{"blip.voc", {1}}});
    store_unaligned(&group[kGroupSignature.size()], -1);  // the count of entries
    put_file("sounds.grp", group);
    editor.start({"-g", "sounds.grp"});
    EXPECT_THAT(editor.output(), HasSubstr("Group file sounds.grp is damaged\n"));
    EXPECT_THAT(message_line(), testing::Not(HasSubstr("could not be read")));
    EXPECT_EQ(boardfilename, "newboard.map");

    editor.press(kKeyEscape);
    editor.type("s");
    EXPECT_EQ(message_line(), "Board saved.");
    EXPECT_TRUE(std::filesystem::exists("newboard.map"));
}

TEST(EditorStart, TheFirstVisitToThe2DModeKeepsAStartThatWasSetThere) {
    SmallEditor editor;
    editor.open_empty_board();
    set_camera_place(one_room().install());
    editor.press(kKeyScrollLock);
    posx += 500;
    editor.switch_mode();
    ASSERT_EQ(qsetmode, kVideoState3d);
    EXPECT_EQ(startposx, 1024);
}

TEST(EditorSettings, AreCleanedAndRewrittenInFull) {
    SmallEditor editor;
    put_file("wrenk.cfg",
             "forcesetup = 0\nBRIGHTNESS = 40\nmousesensitivity = 1.5\nkeyforward = 11\nkeyrun = 100\n"
             "xdim3d = 0\nusegammabrightness = 0\nrenderer = 2\n");
    editor.open();
    EXPECT_EQ(msens, 98304);
    editor.hold(kKeyW);
    editor.run_ticks(30);
    EXPECT_GT(posx, 1024);

    editor.press(kKeyEscape);
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    const std::string written = file_text("wrenk.cfg");
    for (const char* line :
         {"\nforcesetup = 0\n", "\nbrightness = 15\n", "\nmousesensitivity = 1.5\n", "\nxdim3d = 320\n",
          "\nrenderer = 2\n", "\nkeyforward = 11\n", "\nkeyrun = 2A\n", "\nkeyconsole = 45\n"})
        EXPECT_THAT(written, HasSubstr(line));
}

TEST(EditorConsole, CommandsCheckTheirArguments) {
    SmallEditor editor;
    editor.open();
    const struct {
        const char *command, *reply;
    } cases[] = {
        {"mapversion 6", "mapversion is now 6 (was 7)\n"},
        {"mapversion 9", ""},
        {"mapversion", "mapversion is 6\n"},
        {"showspriteextents 2", "showspriteextents is now 2"},
        {"showspriteextents 3", ""},
        {"showspriteextents 1 1", "showspriteextents is 2\n"},
        {"vidmode 32", "vidmode: Mode change failed!\n"},
    };
    for (const auto& [command, reply] : cases) {
        editor.take_output();
        editor.run_command(command);
        EXPECT_THAT(editor.take_output(), HasSubstr(reply)) << command;
    }

    editor.run_command("vidmode 800 600");
    editor.run_command("restartvid");
    EXPECT_EQ(xdim, 800);
    EXPECT_EQ(ydimgame, 600);
    editor.switch_mode();
    editor.run_command("vidmode 1024 768");
    EXPECT_EQ(xdimgame, 800);
}

TEST(EditorQuit, SavesTheChangesWhenAskedTo) {
    SmallEditor editor;
    editor.open();
    editor.point_at_pixel(320, kFloorRow);
    editor.press(kKeyPageUp);
    editor.press(kKeyLeftShift, kKeyLeftBracket);

    editor.press(kKeyEscape);
    EXPECT_EQ(top_line(), "Really want to quit?");
    editor.press(kKeyN);
    editor.close_window();
    editor.run_frames(2);
    editor.press(kKeyY);
    EXPECT_EQ(top_line(), "Save changes?");
    editor.press(kKeyY);
    ASSERT_EQ(editor.run_to_end(), 0);
    EXPECT_THAT(editor.output(), HasSubstr("Memory status: 1048576("));

    MapStart start;
    sector[0] = {};
    ASSERT_EQ(load_map_image(file_bytes("room.map"), start), 0);
    EXPECT_EQ(sector[0].floorz, 7168);
    EXPECT_EQ(sector[0].floorheinum, -1);
    EXPECT_EQ(sector[0].floorstat, kPlaneSloped);
}

TEST(EditorQuit, AFailedSaveKeepsTheEditorAndTheOldFile) {
    SmallEditor editor;
    editor.open();
    const Bytes before = file_bytes("room.map");
    editor.point_at_pixel(320, kFloorRow);
    editor.press(kKeyPageUp);
    editor.press(kKeyEscape);
    editor.press(kKeyY);
    {
        const FullDisk disk(before.size() - 1);  // room for the map, but not for all of its appendix
        editor.press(kKeyY);
    }
    EXPECT_EQ(editor.exit_status(), std::nullopt);
    EXPECT_EQ(top_line(), "Board NOT saved! File too large.");
    EXPECT_TRUE(asksave);
    EXPECT_EQ(file_bytes("room.map"), before);

    editor.press(kKeyEscape);
    editor.press(kKeyY);
    editor.press(kKeyN);
    EXPECT_EQ(editor.run_to_end(), 0);
    EXPECT_EQ(file_bytes("room.map"), before);
}

}  // namespace
