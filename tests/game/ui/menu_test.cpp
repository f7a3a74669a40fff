// The in-game menus, by their keys and on the screen.
#include <gtest/gtest.h>

#include "engine/art/tiles.h"
#include "engine/frame/video.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/tiles.h"
#include "game/player/korplayer.h"
#include "game/save/korsave.h"
#include "game/ui/korchat.h"
#include "game/ui/kormenu.h"
#include "game/ui/kormenudraw.h"
#include "tests/game/small_game.h"

namespace {

// Drives the menus with key presses and checks them through the game's globals, the save files and
// the pixels drawn. The Menus fixture starts a fresh game for each test. Where a test is about
// drawing, paint gives chosen tiles a solid block of this colour, and ink_starts then finds where
// they landed on a line. Tiles have to be painted before the menu or text that uses them is drawn.
constexpr uint8_t kInk = 7;

// The small game has none of the menus' tiles, so every test here also runs without their backgrounds.
class Menus : public testing::Test {
protected:
    Menus() { game.play(); }

    // Presses the whole list in order and then repeats it, rather than repeating each key in turn.
    void press(std::initializer_list<Scancode> keys, int times = 1) {
        for (int time = 0; time < times; ++time)
            for (Scancode key : keys) game.press(key);
    }

    static void paint(int tile, int width) { std::fill_n(allocatepermanenttile(tile, width, 10), width * 10, kInk); }

    // Where each run of ink starts in a line of the screen.
    static std::vector<int> ink_starts(int y) {
        // A run is found by its left edge, so two tiles that touch count as one. The scan starts
        // at column 1 because it looks at the pixel to the left, so ink beginning in column 0 is
        // not reported.
        std::vector<int> starts;
        for (int x = 1; x < xdim; ++x)
            if (pixel_at(x, y) == kInk && pixel_at(x - 1, y) != kInk) starts.push_back(x);
        return starts;
    }

    SmallGame game;
};

TEST_F(Menus, KeysWalkTheMenusAndEachRemembersItsItem) {
    // Each row is a key with the menu and item expected after it, starting from no menu. Items
    // count from 1 and wrap, so up from item 1 of the main menu leads to 5. Escape goes back to
    // the parent at the item it was left on.
    const struct {
        Scancode key;
        int menu, item;
    } steps[] = {
        {kKeyEscape, kMenuMain, 1},  {kKeyUp, kMenuMain, 5},         {kKeyPad2, kMenuMain, 1},
        {kKeyDown, kMenuMain, 2},    {kKeyEnter, kMenuOptions, 1},   {kKeyUp, kMenuOptions, 3},
        {kKeyPad8, kMenuOptions, 2}, {kKeyPadEnter, kMenuVolume, 1}, {kKeyDown, kMenuVolume, 2},
        {kKeyDown, kMenuVolume, 1},  {kKeyEscape, kMenuOptions, 2},  {kKeyEscape, kMenuMain, 2},
        {kKeyDown, kMenuMain, 3},    {kKeyEnter, kMenuLoad, 1},      {kKeyUp, kMenuLoad, 5},
        {kKeyUp, kMenuLoad, 4},      {kKeyEscape, kMenuMain, 3},     {kKeyEscape, kMenuNone, 1},
        {kKeyF1, kMenuHelp, 1},      {kKeyDown, kMenuHelp, 1},       {kKeyEscape, kMenuNone, 1},
        {kKeyF8, kMenuVolume, 1},    {kKeyEscape, kMenuNone, 1},     {kKeyF4, kMenuAbort, 1},
        {kKeyEnter, kMenuAbort, 1},  {kKeyQ, kMenuAbort, 1},         {kKeyN, kMenuNone, 1},
    };
    for (const auto& step : steps) {
        game.press(step.key);
        // Every step starts from the state the last one left, so the first mismatch ends the test.
        ASSERT_EQ(std::pair(activemenu, selopt), std::pair(step.menu, step.item)) << "step " << &step - steps;
    }
    // Enter, Q and N were all pressed in the abort menu above, and none of them may end the game.
    EXPECT_FALSE(gameover);
    press({kKeyF4, kKeyY});
    EXPECT_TRUE(gameover);
}

// In a slow frame a short tap's press and release reach the game in one pump.
TEST_F(Menus, AShortTapOfEscapeOpensAndClosesThem) {
    // No frame runs between the press and the release, so the game gets both together. The first
    // of the two frames takes them in and the second acts on them.
    const auto tap = [&](Scancode key) {
        game.hold(key);
        game.release(key);
        game.run_frames(2);
    };
    tap(kKeyEscape);
    EXPECT_EQ(activemenu, kMenuMain);
    tap(kKeyEscape);
    EXPECT_EQ(activemenu, kMenuNone);
    game.press(kKeyF1);
    ASSERT_EQ(activemenu, kMenuHelp);
    tap(kKeyEscape);
    EXPECT_EQ(activemenu, kMenuNone);
}

TEST_F(Menus, ADifficultyRestartsTheMap) {
    // Walks away from the start first, so that being back at 0 proves the restart.
    game.hold_for({kKeyUp}, 10);
    ASSERT_GT(posx[0], 0);
    press({kKeyEscape, kKeyEnter, kKeyUp, kKeyEnter});
    EXPECT_EQ(difficulty, kDifficultyHard);
    EXPECT_EQ(posx[0], 0);
    EXPECT_EQ(activemenu, kMenuNone);
}

TEST_F(Menus, SlidersStopAtTheirEndsAndTheKnobFollows) {
    paint(Tile::SliderKnob, 4);
    press({kKeyF8});
    // One press more than the 16 steps of the slider, so the end is reached and then pushed
    // against from any starting value.
    press({kKeyRight}, 17);
    press({kKeyDown});
    press({kKeyPad4}, 17);
    EXPECT_EQ(std::pair(soundv, musicv), std::pair(16, 0));
    // The knob moves 7 pixels a step from xdim / 2 + 10, so at 16 it is 112 pixels further right.
    EXPECT_EQ(ink_starts(100), std::vector{xdim / 2 + 10 + 7 * 16});
    EXPECT_EQ(ink_starts(172), std::vector{xdim / 2 + 10});

    press({kKeyEscape, kKeyF6});
    press({kKeyLeft}, 17);
    press({kKeyDown, kKeyRight});
    EXPECT_EQ(std::tuple(mousesensitivity, soundv, musicv), std::tuple(0, 16, 1));
}

TEST_F(Menus, ASaveNameTakesElevenLettersDigitsAndSpaces) {
    // Enter begins editing the second slot. The arrow keys after it must neither add to the name
    // nor move to another slot.
    press({kKeyF2, kKeyDown, kKeyEnter, kKeyLeft, kKeyUp});
    // The comma and the exclamation mark are dropped, the backspace removes the x, and letters
    // become capitals. "MY 1ST GAME" is then 11 characters long, so the rest is ignored until the
    // newline saves it.
    game.type("my, 1st!x\b game today\n");
    EXPECT_EQ(file_text("savegam2.kor").substr(0, 12), std::string("MY 1ST GAME\0", 12));
    EXPECT_EQ(activemenu, kMenuNone);
    EXPECT_FALSE(typemode) << "M is also the chat key";

    // Escape drops the edit but stays in the save menu. Had the backspace been kept, the four
    // below would leave "MY 1ST" without its final space.
    press({kKeyF2, kKeyEnter, kKeyBackspace, kKeyEscape});
    EXPECT_EQ(activemenu, kMenuSave);
    press({kKeyEnter});
    game.type("\b\b\b\b\n");
    EXPECT_EQ(slot_name(2), "MY 1ST ");
}

TEST_F(Menus, SlotsAreNamedByTheirFilesAndAFullNameEnds) {
    // The name fills its 12 bytes with no zero after it, and the map's name follows at once, so
    // reading must stop by length.
    put_file("savegam3.kor", "TWELVE CHARSroom.map");
    press({kKeyF3});
    EXPECT_EQ(slot_name(1), "-EMPTY-");
    EXPECT_EQ(slot_name(3), "TWELVE CHARS");
}

TEST_F(Menus, TextIsSpacedByItsTilesOrEvenly) {
    paint(Tile::MenuLetterA, 10);
    paint(Tile::MenuDigitZero + 7, 6);
    clearallviews(0);
    mprintf(kMenuCentred, 2, {}, "a 7?A");
    // Small and capital letters share a tile, and the space and question mark leave no ink, hence
    // three starts. The last letter ends at 331 + 10 = 341, which makes the text 42 wide from 299,
    // 21 to each side of 320.
    EXPECT_EQ(ink_starts(48), (std::vector{320 - 21, 320 - 1, 320 + 11}));
    mprintf(100, kMenuCentred, {.proportional = false}, "a 7?A");
    EXPECT_EQ(ink_starts(234), (std::vector{100, 124, 156}));
}

}  // namespace
