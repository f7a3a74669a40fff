/*
 * Drives the editor's built-in map browser with key presses and checks which map it loads and what
 * it leaves behind. The browser changes the global search settings pathsearchmode and grponlymode
 * while it is open, so several tests look at them after it closes. Maps with different numbers of
 * sectors show which file was opened.
 */
#include "editor/app/browser.h"

#include <gmock/gmock.h>

#include "editor/app/board.h"
#include "editor/overhead/screen.h"
#include "engine/resource/search_path.h"
#include "tests/editor/small_editor.h"
#include "tools/sampledata/kit/group_writer.h"

namespace {

// Escape brings up the menu; "l" then browses local files and "g" the game's files.
void open_browser(SmallEditor& editor, const char* menu_key) {
    editor.press(kKeyEscape);
    editor.type(menu_key);
}

TEST(MapBrowser, WalksTheLocalFoldersToAMap) {
    SmallEditor editor;
    const std::string folder = "a_folder_with_a_very_long_name";
    put_file(folder + "/a.map", one_room().file(7));
    put_file(folder + "/b.map", room_and_alcove().file(7));
    put_file(folder + "/c.txt", "no map");
    editor.open_empty_board();

    open_browser(editor, "l");
    editor.press(kKeyDown);  // past ".."
    // The name has 30 characters and gets 25 columns: its first 22 and three dots.
    EXPECT_EQ(text_at(8, 24, 28, kLightRed), "-> a_folder_with_a_very_l...");
    editor.press(kKeyEnter);
    // The text file is not counted, and the one folder is "..".
    EXPECT_EQ(text_at(1, 327, 17, kDarkGrey), "(1 dirs, 2 files)");
    for (int i = 0; i < 3; ++i) editor.press(kKeyDown);
    editor.press(kKeyEnter);

    EXPECT_EQ(numsectors, 2);
    EXPECT_EQ(boardfilename, (std::filesystem::current_path() / folder / "b.map").string());
}

TEST(MapBrowser, CancellingRestoresTheFileSystem) {
    SmallEditor editor;
    editor.open_empty_board();
    open_browser(editor, "l");
    editor.press(kKeyF);
    EXPECT_EQ(pathsearchmode, 0);
    editor.close_window();
    // Closing the window is only acted on once frames run.
    editor.run_frames(2);
    EXPECT_EQ(pathsearchmode, 1);
}

TEST(MapBrowser, CancellingKeepsWhatGChose) {
    SmallEditor editor;
    editor.open_empty_board();
    const int32_t search_mode = pathsearchmode;
    open_browser(editor, "g");
    editor.press(kKeyG);
    ASSERT_TRUE(grponlymode);
    editor.press(kKeyEscape);
    editor.run_frames(2);
    EXPECT_TRUE(grponlymode);
    EXPECT_EQ(pathsearchmode, search_mode);
}

TEST(MapBrowser, AMapFromTheGroupFileDoesNotGetTheRecordsOfALooseOne) {
    SmallEditor editor;
    put_file("stuff.dat", sampledata::group_file({{"room.map", room_and_alcove().file(7)}}));
    // The loose map has the same name as the packed one, so records sought by name alone would
    // come from the wrong file.
    editor.open(one_room(), {xtrecord{.lock = kExtensionInUse}});
    editor.switch_mode();

    open_browser(editor, "g");
    editor.press(kKeyG);
    editor.press(kKeyEnter);
    EXPECT_EQ(numsectors, 2);
    EXPECT_EQ(spriteXT[0].lock, kExtensionFree);
}

}  // namespace
