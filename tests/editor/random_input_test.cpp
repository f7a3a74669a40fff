// Random keys and mouse gestures in both modes. Whatever they make of the map, it must save and load again.
#include <random>

#include "editor/app/camera.h"
#include "editor/overhead/board_files.h"
#include "editor/overhead/map_view.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"
#include "engine/world/sectors.h"
#include "tests/editor/overhead/plan_editor.h"

using namespace sampledata;

namespace {

constexpr int kRounds = 12;
constexpr int kGesturesPerRound = 250;

// Without Y nothing can confirm quitting, and without F12 no time goes into screenshots.
std::vector<Scancode> usable_keys() {
    std::vector<Scancode> usable;
    for (int code = 1; code < kScancodeCount; ++code)
        if (*getkeyname(code) && code != kKeyY && code != kKeyF12 && code != kKeyGrave && code != kKeyNumLock)
            usable.push_back(static_cast<Scancode>(code));
    // The keys that build are the likeliest, and those that get out of a prompt.
    for (const Scancode key : {kKeyInsert, kKeyJ, kKeyC, kKeyS, kKeyDelete, kKeyEnter, kKeyPadEnter})
        usable.insert(usable.end(), 5, key);
    usable.insert(usable.end(), 30, kKeySpace);
    return usable;
}

class Monkey {
public:
    Monkey(PlanEditor& editor, unsigned seed) : editor_(editor), random_(seed) {}

    void make_gesture() {
        constexpr Scancode kModifiers[] = {kKeyLeftShift,    kKeyRightShift, kKeyLeftControl,
                                           kKeyRightControl, kKeyLeftAlt,    kKeyRightAlt};
        const Scancode modifier = below(4) == 0 ? kModifiers[below(6)] : kKeyNone;
        const int button = below(6) == 0 ? (below(8) == 0 ? kMouseRight : kMouseLeft) : 0;
        const Scancode key = keys_[below(keys_.size())];

        if (modifier) editor_.hold(modifier);
        if (button) editor_.hold_button(button);
        editor_.run_frames(1);
        move_pointer();
        if (key != modifier) editor_.hold(key);
        editor_.run_frames(1);
        if (key != modifier) editor_.release(key);
        if (button) editor_.release_button(button);
        if (modifier) editor_.release(modifier);
        editor_.run_frames(1);
    }

private:
    int below(size_t count) { return static_cast<int>(random_() % count); }

    // In the 2D mode mostly onto a vertex or near one, where things happen.
    void move_pointer() {
        if (qsetmode == kVideoState3d || numwalls == 0 || below(4) == 0)
            return editor_.move_mouse(below(401) - 200, below(401) - 200);
        Point2 place = wall[below(numwalls)].xy();
        if (below(2) == 0) place = place + Point2{below(5) * 512 - 1024, below(5) * 512 - 1024};
        const Point2 pixel = current_view().to_screen(place);
        editor_.move_mouse(pixel.x - searchx, pixel.y - searchy);
    }

    PlanEditor& editor_;
    std::mt19937 random_;
    std::vector<Scancode> keys_ = usable_keys();
};

// From whichever mode, prompt or menu the editor is in, to the 2D mode's Escape menu.
bool reach_menu(PlanEditor& editor) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (qsetmode == kVideoState3d) {
            editor.press(kKeyEnter);
            editor.switch_mode();
            continue;
        }
        editor.press(kKeyEscape);
        if (message_line().starts_with("(N)ew")) return true;
    }
    return false;
}

// The camera may have wandered off, or its sector been deleted.
void return_to_the_map(PlanEditor& editor) {
    zoom = 768;
    for (int w = 0; w < numwalls; ++w) {
        posx = wall[w].x + 50;
        posy = wall[w].y + 60;
        updatesector(posx, posy, cursectnum);
        if (cursectnum >= 0) break;
    }
    editor.run_frames(1);
}

class RandomInput : public testing::TestWithParam<unsigned> {};

TEST_P(RandomInput, NeverCorruptsTheMap) {
    MapBuilder map = room_and_alcove();
    map.add_island(0, rectangle(2048, 512, 3072, 1536));
    map.add_hole(0, rectangle(2048, 2560, 3072, 3584));
    for (int i = 0; i < 6; ++i) map.add_sprite({512 + 1024 * i, 2048}, i);
    PlanEditor editor;
    put_file("wrenk.cfg", "xdim3d = 320\nydim3d = 240\n");
    editor.open_plan(map);

    Monkey monkey(editor, GetParam());
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kGesturesPerRound; ++i) monkey.make_gesture();
        ASSERT_TRUE(reach_menu(editor)) << "round " << round;
        editor.type("s");
        ASSERT_EQ(message_line(), "Board saved.") << "round " << round;
        ASSERT_TRUE(is_consistent(layout_of_file(file_bytes(board_save_path())))) << "round " << round;
        std::filesystem::copy_file(board_save_path(), "round" + std::to_string(round));
        return_to_the_map(editor);
        if (round % 3 == 2) editor.switch_mode();
    }

    for (int round = 0; round < kRounds; ++round) {
        MapStart start;
        EXPECT_EQ(load_map_image(file_bytes("round" + std::to_string(round)), start), 0) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Values(1u, 2u));

}  // namespace
