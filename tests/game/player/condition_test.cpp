// Health, score and stun.
#include <gtest/gtest.h>

#include "game/app/korargs.h"
#include "game/app/koroptions.h"
#include "game/player/korplayer.h"

namespace {

// The result of changehealth tells whether the player is dead, and a dead player's health is -1,
// not 0: at level 4 a loss of 1000 from 1000 gives -1. A gain stops at 1000 and does not revive
// the dead.
TEST(Health, LossesAreScaledByDifficultyAndGainsAreCapped) {
    const struct {
        int level, before;
        int16_t delta;
        int after;
    } cases[] = {{1, 1000, -1000, 870}, {2, 1000, -1000, 750}, {3, 1000, -1000, 500}, {4, 1000, -1000, -1},
                 {0, 1000, -1, 994},    {1, 500, 200, 700},    {1, 950, 200, 1000},   {1, -1, 200, -1}};
    for (const auto& [level, before, delta, after] : cases) {
        difficulty = level;
        health[0] = before;
        EXPECT_EQ(changehealth(0, delta), after < 0) << level << " " << delta;
        EXPECT_EQ(health[0], after) << level << " " << delta;
    }
}

// The sum is rounded down to an even number and kept from going below zero: 10 - 5 gives 4, and 4
// - 5 gives 0. A sum of 100,000,000 has nine digits and starts again from 0.
TEST(Score, StaysEvenAndWithinEightDigits) {
    const struct {
        int before, delta, after;
    } cases[] = {{7, 0, 6}, {10, -5, 4}, {4, -5, 0}, {99'999'990, 9, 99'999'998}, {99'999'990, 10, 0}};
    for (const auto& [before, delta, after] : cases) {
        score[0] = before;
        changescore(0, delta);
        EXPECT_EQ(score[0], after) << before << " + " << delta;
    }
}

// The first cost comes at 65536, and it is stun alone; health follows with greater heights. A
// fatal landing leaves stun as it was.
TEST(Landing, CostsByHeightFallenUnlessInvulnerable) {
    const struct {
        int level;
        bool invulnerable;
        int fallen, health_left, stun_left;
    } cases[] = {{2, false, 65535, 1000, 1000}, {2, false, 65536, 1000, 800}, {1, false, 65536, 1000, 900},
                 {2, false, 98304, 950, 600},   {3, false, 131072, 800, 0},   {2, false, 163840, 750, 0},
                 {1, false, 196608, -1, 1000},  {3, true, 163840, 1000, 1000}};
    const Toggles cheats = toggles;
    goreflag = false;
    for (const auto& [level, invulnerable, fallen, health_left, stun_left] : cases) {
        difficulty = level;
        toggles[kToggleInvulnerable] = invulnerable;
        health[0] = stun[0] = 1000;
        posz[0] = -9000;
        hvel[0] = 9000;
        // The speed of this tic is added to the fall before landing, so it is taken off here to
        // make the total exactly the height in the table.
        fallz[0] = fallen - hvel[0];
        korchangefallz(0, 0, -50000);
        EXPECT_EQ(std::tuple(health[0], stun[0]), std::tuple(health_left, stun_left)) << level << " " << fallen;
        // Landing puts the eye 1024 above the floor at 0 and clears both speed and fall, so that
        // the next landing starts its count afresh.
        EXPECT_EQ(std::tuple(posz[0], hvel[0], fallz[0]), std::tuple(-1024, 0, 0));
    }
    toggles = cheats;  // a cheat outlasts a level, so no level that follows would turn it off
}

}  // namespace
