// The mouse in a running game, the tics that frames make, the cheat keys and the chat line.
#include <gtest/gtest.h>

#include "engine/platform/timer.h"
#include "game/app/korclock.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/player/korgun.h"
#include "game/ui/korchat.h"
#include "game/ui/kormenu.h"
#include "tests/game/small_game.h"

namespace {

TEST(Mouse, TurnsAndWalksOrStrafesAndLooks) {
    SmallGame game;
    game.play();
    game.move_mouse(5, -3);
    game.hold_button(kMouseRight);
    game.run_frames(1);
    EXPECT_EQ(std::tuple(loc.vel, loc.svel, loc.angvel, loc.horizvel), std::tuple(24, 0, 40, 0));
    EXPECT_TRUE(loc.holds(kInputUse));

    game.hold(kKeyLeftAlt);
    game.hold(kKeyCapsLock);
    game.move_mouse(5, -3);
    game.run_frames(1);
    EXPECT_EQ(std::tuple(loc.vel, loc.svel, loc.angvel, loc.horizvel), std::tuple(0, -40, 0, 2));
}

TEST(Tics, ASlowFrameMakesOneAndTheLostTimeIsDropped) {
    SmallGame game;
    game.play();
    totalclock += 1000;
    game.run_frames(5);
    EXPECT_EQ(lockclock, 5 * kTicksPerTic);
    EXPECT_EQ(reccnt, 5);
    EXPECT_EQ(fraction_of_tic(100'000), kWholeTic);  // as after loading a long game
}

TEST(Cheats, NeedBothModifiers) {
    SmallGame game;
    game.play();
    game.hold_for({kKeyLeftShift, kKeyW}, 1);
    EXPECT_EQ(invredcards[0], 0);
    game.hold_for({kKeyLeftAlt, kKeyLeftShift, kKeyW, kKeyG}, 1);
    EXPECT_EQ(std::tuple(invredcards[0], weapons[0], ammo7[0]), std::tuple(1, 0x7F800000, 100));
    EXPECT_EQ(text_at(304, 4, 4), "HOLY");
    EXPECT_TRUE(toggles[kToggleReticule]);  // G went to the cheat
}

TEST(Chat, TypesErasesAndEndsWithoutOpeningTheMap) {
    SmallGame game;
    game.play();
    game.type("mAb 1?x\b");
    EXPECT_EQ(typemessage, "Ab 1?");
    game.press(kKeyTab);
    EXPECT_FALSE(typemode);
    EXPECT_EQ(dimensionmode[0], ViewMode::Normal);

    game.press(kKeyM);
    game.hold_for({kKeyBackspace}, 12);  // one at once, and one for each sample after the tenth
    EXPECT_EQ(typemessage, "Ab");
    game.press(kKeyEnter);
    EXPECT_EQ(std::tuple(typemode, typemessage), std::tuple(false, ""));
}

}  // namespace
