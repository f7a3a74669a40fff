// The event pump, fed by a script.
#include "engine/platform/input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/console/console.h"
#include "engine/platform/system.h"
#include "tests/support/console_screen.h"
#include "tests/support/scripted/scripted_program.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Empties the queue; a press is the key's code and a release its negative.
std::vector<int> take_keys() {
    std::vector<int> keys;
    while (bkeyhit()) keys.push_back(bgetkey());
    return keys;
}

std::string take_characters() {
    std::string characters;
    while (bkbhit()) characters += static_cast<char>(bgetchar());
    return characters;
}

std::array<int32_t, 3> take_mouse() {
    int32_t x, y, buttons;
    getmousevalues(&x, &y, &buttons);
    return {x, y, buttons};
}

class Input : public testing::Test {
protected:
    void SetUp() override {
        // The function never returns. It pumps for ever, and the script decides with run_frames
        // how far it gets.
        user.start_function([this]() -> int {
            SDL_Init(SDL_INIT_VIDEO);
            OSD_Init();
            initinput();
            initmouse();
            for (;;) pump_result = handleevents();
        });
    }
    void TearDown() override { SDL_Quit(); }

    ScriptedProgram user;
    // What the latest pump returned.
    int pump_result = 0;
};

TEST_F(Input, RepeatsAreQueuedButDoNotReviveAConsumedPress) {
    user.hold(kKeyA);
    user.run_frames(1);
    // Sets the state to 0 as a game does when it has acted on a press.
    EXPECT_EQ(std::exchange(keystatus[kKeyA], 0), 1);
    user.repeat(kKeyA);
    user.run_frames(1);
    EXPECT_EQ(keystatus[kKeyA], 0);
    user.release(kKeyA);
    user.run_frames(1);
    // Press, repeat and release are all queued, whatever became of the state.
    EXPECT_THAT(take_keys(), ElementsAre(30, 30, -30));
    EXPECT_EQ(bgetkey(), 0);
    EXPECT_EQ(take_characters(), "aa");
}

// A frame may take longer than a tap, so the press and the release come in one pump.
TEST_F(Input, AKeyTappedWithinOnePumpIsDownForOnePass) {
    user.hold(kKeyA);
    user.release(kKeyA);
    user.run_frames(1);
    // The release is already queued, but the state keeps the press until the next pump; otherwise
    // a program that looks only at keystatus would miss the tap.
    EXPECT_EQ(keystatus[kKeyA], 1);
    EXPECT_THAT(take_keys(), ElementsAre(30, -30));
    user.run_frames(1);
    EXPECT_EQ(keystatus[kKeyA], 0);

    // Tapped again within the pump, it stays down; released in a later pump, it is up at once.
    user.hold(kKeyB);
    user.release(kKeyB);
    user.hold(kKeyB);
    user.run_frames(2);
    EXPECT_EQ(keystatus[kKeyB], 1);
    user.release(kKeyB);
    user.run_frames(1);
    EXPECT_EQ(keystatus[kKeyB], 0);
}

TEST_F(Input, FullQueuesDropTheNewest) {
    // More than either queue holds. The state of B must still change, although neither its press
    // nor its character finds room.
    for (int event = 0; event < 70; ++event) user.repeat(kKeyA);
    user.hold(kKeyB);
    user.run_frames(1);
    EXPECT_EQ(keystatus[kKeyB], 1);
    EXPECT_EQ(take_characters(), std::string(63, 'a'));

    bgetkey();
    user.hold(kKeyC);
    user.run_frames(1);
    // The queue kept 31 presses. Taking one made room for exactly one more, so 30 old ones are
    // followed by C.
    std::vector<int> expected(30, kKeyA);
    expected.push_back(kKeyC);
    EXPECT_EQ(take_keys(), expected);
}

TEST_F(Input, ControlCharactersDependOnTheModifiers) {
    const struct {
        std::vector<Scancode> chord;
        // Control with a letter gives its place in the alphabet, 26 or 0x1a for Z, and the right
        // bracket follows as 0x5d - 0x40 = 0x1d.
        std::string typed;
    } cases[] = {
        {{kKeyPadEnter}, "\r"},
        {{kKeyLeftShift, kKeyEnter}, ""},
        {{kKeyLeftControl, kKeyTab}, ""},
        {{kKeyRightControl, kKeyZ}, "\x1a"},
        {{kKeyLeftControl, kKeyRightControl, kKeyRightBracket}, "\x1d"},
        {{kKeyLeftControl, kKeyLeftShift, kKeyA}, ""},
    };
    for (const auto& [chord, typed] : cases) {
        for (const Scancode key : chord) user.hold(key);
        // Released before the pump runs, so that no modifier is left down for the next case.
        for (const Scancode key : chord) user.release(key);
        user.run_frames(1);
        EXPECT_EQ(take_characters(), typed) << testing::PrintToString(chord);
    }
}

TEST_F(Input, TheConsoleTakesEverythingButTheCharacterOfItsOwnKey) {
    user.hold(kKeyNumLock);  // types nothing, so the "a" must survive
    user.hold(kKeyA);
    user.run_frames(1);
    EXPECT_EQ(read_console_screen().edit_row, "  >a|");

    OSD_CaptureKey(kKeyGrave);
    // The first key press hides the console and the second shows it again. Neither may leave its
    // character in the edit row, while the B after them must arrive.
    user.type("``B");
    EXPECT_EQ(read_console_screen().edit_row, "  >aB|");
    user.type("`");
    EXPECT_FALSE(console_is_shown());
    // What the console took must not reach the program as well, neither through the queues nor
    // through the state.
    EXPECT_THAT(take_keys(), IsEmpty());
    EXPECT_EQ(take_characters(), "");
    EXPECT_THAT(keystatus, testing::Each(0));
}

TEST_F(Input, ControlGTogglesTheGrabAndLeavesNoKeyDown) {
    user.press(kKeyLeftControl, kKeyG);
    EXPECT_FALSE(mouseacquired);
    // The program loses or regains the mouse here, and a key still marked as down could appear
    // stuck.
    EXPECT_THAT(keystatus, testing::Each(0));
    user.press(kKeyRightControl, kKeyG);
    EXPECT_TRUE(mouseacquired);
}

TEST_F(Input, OnlyTheEditorTurnsRightGuiDeleteIntoInsert) {
    user.press(kKeyRightGui, kKeyDelete);
    // Element 0 is the press of the modifier.
    EXPECT_EQ(take_keys()[1], kKeyDelete);
    editstatus = 1;
    user.press(kKeyLeftGui, kKeyDelete);
    EXPECT_EQ(take_keys()[1], kKeyDelete);
    user.press(kKeyRightGui, kKeyDelete);
    // The release is translated like the press; otherwise Insert would seem to stay down.
    EXPECT_THAT(take_keys(), ElementsAre(0xdc, 0xd2, -0xd2, -0xdc));
}

TEST_F(Input, MouseMotionAddsUpAndTheWheelIsReportedOnce) {
    user.move_mouse(500, 500);  // the first pump's is not the user's
    user.run_frames(1);
    user.move_mouse(3, -4);
    user.move_mouse(2, 1);
    user.hold_button(kMouseRight);
    user.turn_wheel(1);
    user.turn_wheel(1);
    user.run_frames(1);
    // 3 + 2 across and -4 + 1 down. The right button is 2 and the wheel 32, set once although it
    // was turned twice.
    EXPECT_THAT(take_mouse(), ElementsAre(5, -3, 2 | 32));
    // Reading clears the motion and the wheel, but a button stays as long as it is held.
    EXPECT_THAT(take_mouse(), ElementsAre(0, 0, 2));
}

TEST_F(Input, AWindowWithoutFocusHasNoMouse) {
    user.run_frames(1);
    user.set_focus(false);
    user.move_mouse(9, 9);
    user.hold_button(kMouseMiddle);
    user.run_frames(1);
    EXPECT_EQ(pump_result, -1);
    EXPECT_THAT(take_mouse(), ElementsAre(0, 0, 0));

    user.set_focus(true);
    user.run_frames(2);
    EXPECT_EQ(pump_result, 0);
    // The button held meanwhile shows up once focus is back, but the motion made without focus is
    // lost.
    EXPECT_THAT(take_mouse(), ElementsAre(0, 0, 4));

    user.close_window();
    user.run_frames(1);
    EXPECT_EQ(pump_result, -1);
    EXPECT_TRUE(quitevent);
}

TEST_F(Input, KeysHaveNames) {
    EXPECT_STREQ(getkeyname(0xfe), "PrintScreen");
    EXPECT_STREQ(getkeyname(0x59), "Pause");
    // A code without a key has an empty name, while one outside 0 to 255 has none at all.
    EXPECT_STREQ(getkeyname(0xb7), "");
    EXPECT_EQ(getkeyname(-1), nullptr);
    EXPECT_EQ(getkeyname(256), nullptr);
}

}  // namespace
