// Whatever happens while the editor writes a mapper's file, the old one stays whole and the failure is known.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/app/settings.h"
#include "editor/overhead/board_files.h"
#include "tests/editor/small_editor.h"
#include "tests/support/full_disk.h"
#include "tests/support/scripted/disk_faults.h"

TEST(EditorDiskFaults, NeverCostAMapItsAppendixOrTheSettings) {
    sampledata::MapBuilder map = one_room();
    map.add_sprite({2048, 2048}, 0).extra = 0;
    SmallEditor editor;
    editor.open(map, {{.hitpoints = 20, .lock = kExtensionInUse}});
    EXPECT_THAT(faults_in_saving("room.map", [] { return save_board([](std::string_view) { return true; }).saved(); }),
                testing::IsEmpty());
    EXPECT_THAT(faults_in_saving("wrenk.cfg", [] { return writesetup("wrenk.cfg") == 0; }), testing::IsEmpty());
}

// The log has the file's name and the reason; the screen, where the mapper looks after F12, has the reason.
TEST(EditorDiskFaults, AScreenshotNotSavedIsSaidOnTheScreen) {
    SmallEditor editor;
    editor.open();
    const FullDisk disk(1000);
    editor.press(kKeyF12);
    EXPECT_EQ(top_line(), "Screenshot not saved: File too large.");
    editor.switch_mode();
    editor.press(kKeyF12);
    EXPECT_EQ(message_line(), "Screenshot not saved: File too large.");
    EXPECT_FALSE(std::filesystem::exists("capt0000.tga"));
}
