// The editor's start window and the desktop's file panels: the real program on a private display, with real keys.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/editor/small_editor.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/virtual_display.h"

using testing::HasSubstr;

namespace {

// The editor looks at Escape once a frame, so a mere tap could fall between two.
const std::string kOpenMenu = "keydown Escape sleep 0.2 keyup Escape sleep 0.1 ";

class EditorOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        keep_desktop_program_here();
        editor.emplace(std::vector<std::string>{program_folder() / "wrenk"});
        ASSERT_TRUE(display.focus_window("^Wrenk$"));
    }

    bool shown(const std::string& title) const { return !display.windows(title).empty(); }

    [[nodiscard]] bool open_panel(const std::string& menu_key, const std::string& title) const {
        return display.repeat_until(kOpenMenu + "key " + menu_key + " sleep 0.3", [&] { return shown(title); }) &&
               display.focus_window(title);
    }

    // Types a name into the save panel, and waits for that panel to go.
    [[nodiscard]] bool answer_save_panel(const std::string& name) const {
        const std::string panel = display.windows("^Save$");
        display.xdotool("sleep 0.3 key ctrl+a type " + name);
        display.xdotool("sleep 0.3 key Return");
        return eventually([&] { return display.windows("^Save$") != panel; });
    }

    ScratchFolder scratch;
    VirtualDisplay display{800, 600};
    std::optional<ChildProcess> editor;
};

TEST_F(EditorOnTheDesktop, StartsInTheChosenModeAndLoadsAndSavesThroughThePanels) {
    put_file("maps/first.map", room_and_alcove().file(6));
    put_file("maps/taken.map", "a month's work");

    ASSERT_TRUE(display.pick_from_list('2', "End"));
    display.xdotool("key alt+s");
    ASSERT_TRUE(eventually([] { return file_text("wrenk.log").find("mode 800x600") != std::string::npos; }))
        << file_text("wrenk.log");

    ASSERT_TRUE(display.focus_window("new board"));
    ASSERT_TRUE(open_panel("l", "^Open$"));
    display.xdotool("sleep 0.3 key ctrl+l sleep 0.3 type '" + (scratch.path() / "maps/first.map").string() + "'");
    ASSERT_TRUE(display.repeat_until("sleep 0.3 key Return", [&] { return shown("maps/first.map$"); }));

    // "taken.MAP" is free, but would be written as "taken.map": the panel must come back.
    ASSERT_TRUE(display.focus_window("maps/first.map$"));
    ASSERT_TRUE(open_panel("a", "^Save$"));
    ASSERT_TRUE(answer_save_panel("taken.MAP"));
    ASSERT_TRUE(display.focus_window("^Save$"));
    ASSERT_TRUE(answer_save_panel("second"));
    ASSERT_TRUE(display.focus_window("maps/second.map$"));
    EXPECT_EQ(file_text("maps/taken.map"), "a month's work");
    EXPECT_GE(file_bytes("maps/second.map").size(), file_bytes("maps/first.map").size());

    ASSERT_TRUE(
        display.repeat_until(kOpenMenu + "key --delay 200 q y", [] { return std::filesystem::exists("wrenk.cfg"); }));
    EXPECT_EQ(editor->wait_for_exit(), 0);
    EXPECT_THAT(file_text("wrenk.cfg"), AllOf(HasSubstr("xdim2d = 800\n"), HasSubstr("xdim3d = 640\n")));
}

}  // namespace
