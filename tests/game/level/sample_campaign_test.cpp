// The sample campaign, played through the keyboard and the mouse by a player who can die.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "common/map_tags.h"
#include "engine/base/text.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/sector_tools.h"
#include "game/sectors/vehicles.h"
#include "tests/game/level/sample_game.h"
#include "tests/support/autopilot/autopilot.h"

namespace {

const std::vector<int> kDistrictsOfMissions[kSymbolCount] = {{4, 5},       {8},      {11, 12},    {15, 16, 17},
                                                             {18, 19, 20}, {22, 23}, {25, 26, 27}};

class SampleCampaign : public testing::Test {
protected:
    void SetUp() override { start_sample_game(game_); }

    // Enter skips a film, and starts the mission that is marked. Right moves the mark off one that has been won.
    bool begin(int wanted) {
        const auto playing = [] { return ready2send && !gameover; };
        for (int presses = 0; presses < 100 && !playing(); ++presses)
            game_.press(holds_symbol(mission) && presses % 2 ? kKeyRight : kKeyEnter);
        game_.run_ticks(120);  // the fade, which ignores the keys
        pilot_.begin_mission();
        health_at_end_.reset();
        return playing() && mission == wanted;
    }

    // Through the mission's districts to its lord, at the campaign's difficulty and as mortal as any player, who
    // cannot beat a lord unhurt. Prints what the mission cost, won or lost.
    void win_lord_mission(int number) {
        const Report report{*this, format_text("mission %d", number), "the lord"};
        ASSERT_EQ(difficulty, kDifficultyEasy);
        ASSERT_FALSE(toggles[kToggleInvulnerable]);
        ASSERT_EQ(health[0], kFullHealth);
        for (const int map : kDistrictsOfMissions[number])
            ASSERT_TRUE(pilot_.travel_to(map)) << "to map " << map << " from " << Autopilot::whereabouts();
        ASSERT_TRUE(defeat_lord()) << Autopilot::whereabouts();
        EXPECT_LT(pilot_.cost().lowest_health, kFullHealth);
        EXPECT_TRUE(mission_accomplished);
        EXPECT_TRUE(holds_symbol(number));
    }

    // Says what a mission has cost when it ends, even when a failed assertion ends it, so that a reader sees how close
    // the player came to losing.
    struct Report {
        const SampleCampaign& campaign;
        std::string mission;
        const char* end;  // where the health at the end is read, when the player gets there
        ~Report() {
            const Autopilot::Cost& cost = campaign.pilot_.cost();
            const std::string at_end = campaign.health_at_end_
                                           ? format_text("%d health at %s", *campaign.health_at_end_, end)
                                           : format_text("%s not reached", end);
            std::fprintf(stderr, "%s: %d deaths, %d loads, %d lives lost, %d lowest health, %s\n", mission.c_str(),
                         cost.deaths, cost.loads, numlives, cost.lowest_health, at_end.c_str());
        }
    };

    // The missions that the menu's arrows mark once the debriefing is over: those still to be won, or else the matrix.
    // The mark is left where it first arrived.
    std::set<int> missions_on_offer() {
        const int won = mission;
        for (int presses = 0; presses < 200 && mission == won; ++presses) game_.press(kKeyRight);
        if (holds_symbol(mission)) game_.press(kKeyRight);  // the menu opens with the first lord marked
        const int first = mission;
        std::set<int> marked{first};
        for (int presses = 0; presses < kSymbolCount; ++presses) {
            game_.press(kKeyRight);
            if (!marked.insert(mission).second) break;
        }
        EXPECT_EQ(mission, first);
        return marked;
    }

    static std::set<int> missions_after(int won) {
        std::set<int> left;
        for (int number = won + 1; number < kSymbolCount; ++number) left.insert(number);
        return left.empty() ? std::set<int>{kMatrixMission} : left;
    }

    bool defeat_lord() {
        const auto lord = std::ranges::find_if(sprite, [](const spriterec& body) {
            return body.in_use() && validext(body.extra) && spriteXT[body.extra].actor_class == ActorClass::KorLord;
        });
        if (lord == sprite.end() || !pilot_.kill(lord - sprite.begin())) return false;
        health_at_end_ = health[0];
        return game_.run_until([] { return gameover; });
    }

    void lay_symbols_on_altars() {
        const Report report{*this, "the matrix", "the last altar"};
        for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
            if (sector[sectnum].lotag != SectorTag::Altar) continue;
            ASSERT_TRUE(pilot_.walk_to(centroid_of(sectnum))) << Autopilot::whereabouts();
            const int symbol = sector[sectnum].hitag;
            game_.press(kKeySpace);
            EXPECT_TRUE(symbolsdeposited[symbol]) << symbol;
        }
        health_at_end_ = health[0];
    }

    ScriptedProgram game_{kSampleGameOptions};
    Autopilot pilot_{game_};
    std::optional<int32_t> health_at_end_;
};

// No cheat, at the default difficulty: every card is fetched, every switch thrown and every enemy in the way fought by
// a mortal player. He saves as he enters each district by its exit, and loads that game when he dies there; a death on
// the subway, in the matrix or in the final starts the map again. Each mission's debriefing is watched, and the menu
// then offers only the lords still to be beaten.
TEST_F(SampleCampaign, CanBePlayedFromTheIntroToTheCredits) {
    for (int number = 0; number < kSymbolCount; ++number) {
        ASSERT_TRUE(begin(number)) << "mission " << number;
        ASSERT_NO_FATAL_FAILURE(win_lord_mission(number));
        ASSERT_EQ(missions_on_offer(), missions_after(number)) << "after mission " << number;
    }

    ASSERT_TRUE(begin(kMatrixMission));
    ASSERT_NO_FATAL_FAILURE(lay_symbols_on_altars());

    ASSERT_TRUE(begin(kFinalMission));
    {
        const Report report{*this, "the final", "the lord"};
        ASSERT_TRUE(defeat_lord()) << Autopilot::whereabouts();
        EXPECT_LT(pilot_.cost().lowest_health, kFullHealth);
    }
    EXPECT_TRUE(killedsonny);

    // The last two films are watched to their end, and a key leaves the closing screen.
    EXPECT_EQ(game_.run_to_end(15 * 120), std::nullopt);
    game_.press(kKeyEnter);
    EXPECT_EQ(game_.run_to_end(), 0);
}

TEST_F(SampleCampaign, TheTrainCarriesThePlayerToADistrictWhoseStairsLeadBack) {
    ASSERT_TRUE(begin(0));
    const SubwayTrack& track = classic_effects.subwaytracklist[0];
    ASSERT_EQ(track.subwaystopcnt, 3);  // the terminus and the two districts of this mission, but not the third
    const auto doors_open_at = [&](int stop) {
        return game_.run_until([&] { return track.subwaygoalstop == stop && track.subwaypausetime < 600; });
    };
    const auto doors = [&] { return centroid_of(track.subwaytracksector[1]); };
    const int32_t platform_y = track.subwaytracky1 - 512;
    const int32_t terminus_x = track.subwaystop[0] + doors().x - track.subwayx;

    ASSERT_TRUE(pilot_.walk_to({terminus_x, platform_y}));
    ASSERT_TRUE(doors_open_at(0));
    ASSERT_TRUE(pilot_.step_to(doors())) << Autopilot::whereabouts();
    const int32_t boarded = health[0];  // the terminus has its gunmen too
    ASSERT_TRUE(doors_open_at(1));
    ASSERT_TRUE(pilot_.step_to({doors().x, platform_y})) << Autopilot::whereabouts();
    EXPECT_NEAR(posx[0], mapreturn(4)->place.x, 1024);
    EXPECT_EQ(health[0], boarded);

    ASSERT_TRUE(pilot_.travel_to(4)) << Autopilot::whereabouts();
    ASSERT_TRUE(pilot_.travel_to(0)) << Autopilot::whereabouts();
    EXPECT_TRUE(pilot_.travel_to(5)) << Autopilot::whereabouts();
}

// The campaign run saves as it enters each district, but it may win every district without dying there, and then it
// never loads. Here the player, saved as he enters the first district, walks onto the tram's track and stands there
// until he dies, shot at by the gunmen, or run over when the tram's cab comes round within the minute; the game that
// he then loads puts him back as he was saved.
TEST_F(SampleCampaign, APlayerWhoDiesInADistrictLoadsTheGameSavedAsHeCameIn) {
    constexpr int kPlaza = 4;
    constexpr int kMinute = 60 * kTicsPerSecond;  // the tram takes less to come round
    constexpr int32_t kEyeSettling = 64;          // the eye settles in the tics after the load
    struct State {
        int32_t x, y, health, score;
        int16_t angle;
        bool operator==(const State&) const = default;
    };
    const auto now = [] { return State{posx[0], posy[0], health[0], score[0], ang[0]}; };
    ASSERT_TRUE(begin(0));
    ASSERT_TRUE(pilot_.travel_to(kPlaza)) << Autopilot::whereabouts();
    const State saved = now();
    const int32_t saved_eye = posz[0];

    ASSERT_EQ(numvehicles, 1);
    const vehiclerecord& tram = sectorvehicle[0];
    ASSERT_GT(tram.track_point_count, 0);
    ASSERT_TRUE(pilot_.walk_to({tram.track_x[0], tram.track_y[0]})) << Autopilot::whereabouts();
    ASSERT_GT(health[0], 0);
    pilot_.stand_for(kMinute);

    EXPECT_EQ(pilot_.cost().deaths, 1);
    EXPECT_LE(pilot_.cost().lowest_health, 0);
    EXPECT_EQ(pilot_.cost().loads, 1);
    EXPECT_EQ(boardfilename, "level1.map");
    EXPECT_EQ(now(), saved);
    EXPECT_NEAR(posz[0], saved_eye, kEyeSettling);
}

}  // namespace
