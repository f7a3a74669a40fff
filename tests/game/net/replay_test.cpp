// The replay of the recorded tics.
#include <gtest/gtest.h>

#include <map>

#include "game/app/korclock.h"
#include "game/app/kortic.h"
#include "game/net/korreplay.h"
#include "tests/game/small_game.h"

namespace {

using Path = std::map<int32_t, std::tuple<int32_t, int32_t, int32_t, int>>;  // by the game clock

class Replay : public testing::Test {
protected:
    // Holds the keys for that many tics and notes the place after each one under the game clock,
    // then lets go. A clock value met again overwrites the earlier place.
    void follow(Path& path, std::initializer_list<Scancode> held, int tics) {
        for (Scancode key : held) game.hold(key);
        for (int tic = 0; tic < tics; ++tic) {
            game.run_frames(1);
            path[lockclock] = {posx[0], posy[0], posz[0], ang[0]};
        }
        for (Scancode key : held) game.release(key);
    }

    void start_replay(Path& recorded) {
        // The tic that starts the replay is noted too, since it still belongs to the recorded run.
        follow(recorded, {kKeyLeftShift, kKeyRightShift, kKeyR}, 1);
        ASSERT_TRUE(is_replaying());
    }

    SmallGame game;
};

TEST_F(Replay, RetracesTheRunAgainAndAgainUntilEscape) {
    game.play();
    Path recorded;
    follow(recorded, {kKeyUp}, 15);
    follow(recorded, {kKeyUp, kKeyLeft}, 15);
    follow(recorded, {kKeyComma, kKeyX}, 4);  // the replay starts in mid-jump
    start_replay(recorded);

    for (int round = 0; round < 2; ++round) {
        Path replayed;
        // Twice the recorded length passes through each recorded clock value wherever the replay
        // stands at the start. The held key would spoil the path if live input got in. A clock
        // value that was missed would give a place of zeros here.
        follow(replayed, {kKeyDown}, 2 * reccnt);
        for (const auto& [clock, place] : recorded) ASSERT_EQ(replayed[clock], place) << round << ": " << clock;
    }
    ASSERT_TRUE(game.run_until([] { return lockclock == kTicksPerTic; }));
    // Tab still works in a replay and goes round the three views, ending where it began.
    for (ViewMode mode : {ViewMode::MapOverView, ViewMode::MapOnly, ViewMode::Normal}) {
        game.press(kKeyTab);
        EXPECT_EQ(dimensionmode[0], mode);
    }
    game.press(kKeyEscape);
    EXPECT_EQ(game.exit_status(), 0);
    EXPECT_FALSE(std::filesystem::exists("korvax.ini"));
}

TEST_F(Replay, AReplayedDeathLetsNoLiveInputIn) {
    game.play();
    Path path;
    follow(path, {}, 400);
    start_replay(path);
    game.run_frames(5);
    health[0] = -1;
    // Health above zero again means that the level has restarted after the death; the replay must
    // still be in charge then, so ready2send stays off.
    ASSERT_TRUE(game.run_until([] { return health[0] > 0; }));
    EXPECT_FALSE(ready2send);
    EXPECT_LE(lockclock, kTicksPerTic) << "the replay keeps its pace";
    game.hold_for({kKeyUp}, 10);
    // The recorded player stood still, so a live step forward would show as a change of x.
    EXPECT_EQ(posx[0], 0);
}

}  // namespace
