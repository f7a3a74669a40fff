// Long random play over all the sample levels, with saves, loads, deaths and changes of video mode.
//
// The suite plays a short stretch. `make endurance` sets ENDURANCE_TICS to play a long one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/console/commands.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/kortravel.h"
#include "game/player/korplayer.h"
#include "game/save/korsave.h"
#include "tests/support/scripted/scripted_program.h"

namespace {

constexpr int kPasses = 3;
constexpr int kShortRun = 3000;

constexpr Scancode kPlayKeys[] = {
    kKeyUp,     kKeyUp,        kKeyUp,          kKeyDown,        kKeyLeft,  kKeyRight, kKeyComma,
    kKeyPeriod, kKeyLeftShift, kKeyLeftControl, kKeyLeftControl, kKeySpace, kKeySpace, kKeyX,
    kKeyC,      kKeyPageUp,    kKeyPageDown,    kKeyHome,        kKeyEnter, kKeySlash, kKey1,
    kKey2,      kKey3,         kKey4,           kKey5,           kKey6,     kKey7,     kKey8,
    kKeyTab,    kKeyMinus,     kKeyEquals,      kKeyR,           kKeyE,     kKeyH,     kKeyI,
};

// OpenGL is slow here, so it is left again at once.
constexpr const char* kOpenGlMode = "vidmode 320 200 32";
constexpr const char* kSoftwareModes[] = {"vidmode 320 200 8", "vidmode 320 240 8", "setrendermode 0",
                                          "setrendermode 1",   "setrendermode 2",   "restartvid"};

int tics_to_play() {
    const char* asked = std::getenv("ENDURANCE_TICS");
    return asked ? std::stoi(asked) : kShortRun;
}

int64_t resident_bytes() {
    int64_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class Endurance : public testing::Test {
protected:
    explicit Endurance(bool opengl = false) : opengl_(opengl), game_({.opengl = opengl, .ticks_per_frame = 3}) {}

    void SetUp() override {
        game_.use_sample_data();
        put_file("korvax.ini", "forcesetup = 0\nxdim = 320\nydim = 200\nbpp = 8\n");
        game_.start();
        get_into_play();
    }

    // The campaign must never end, so won symbols and lost lives are forgotten.
    void get_into_play() {
        for (int presses = 0; !ready2send || gameover; ++presses) {
            ASSERT_LT(presses, 100) << game_.output();
            symbols.fill(0);
            killedsonny = 0;
            allsymsdeposited = {};
            game_.press(kKeyEnter);
        }
        numlives = 0;
    }

    void take_all_guns() {
        game_.hold(kKeyLeftAlt);
        game_.press(kKeyLeftShift, kKeyW);
        game_.release(kKeyLeftAlt);
    }

    void hold_random_keys(int tics) {
        std::array<Scancode, 4> held;
        for (Scancode& key : held) game_.hold(key = kPlayKeys[random_() % std::size(kPlayKeys)]);
        game_.move_mouse(static_cast<int>(random_() % 201) - 100, 0);
        game_.run_frames(tics);
        for (const Scancode key : held) game_.release(key);
        tics_played_ += tics;
        get_into_play();
    }

    void change_video_mode() {
        if (opengl_) {
            OSD_Dispatch(kOpenGlMode);
            hold_random_keys(10);
            OSD_Dispatch(kSoftwareModes[0]);
        }
        OSD_Dispatch(kSoftwareModes[random_() % std::size(kSoftwareModes)]);
    }

    // A save is loaded on the level that it was made on, or the play would seldom get anywhere.
    void play_level(int tics) {
        take_all_guns();
        ASSERT_EQ(savegame(1), 0);
        for (const int end = tics_played_ + tics; tics_played_ < end && !HasFailure();) {
            hold_random_keys(5 + static_cast<int>(random_() % 25));
            ASSERT_EQ(game_.exit_status(), std::nullopt) << game_.output();
            switch (random_() % 24) {
                case 0: ASSERT_EQ(savegame(1), 0); [[fallthrough]];
                case 1: ASSERT_EQ(loadgame(1), 0) << "on " << boardfilename; break;
                case 2: changehealth(0, -2 * kFullHealth); break;
                case 3: change_video_mode(); break;
                case 4: take_all_guns(); break;
                default: break;
            }
        }
    }

    // Each mission's districts and its subway, and then the three maps outside the missions.
    void play_every_level(int tics) {
        constexpr int kLevels = 16 + kSymbolCount + 3;
        for (int number = 0; number < kSymbolCount; ++number) {
            int district = 0;
            for (int map = 0; map < kMapNumbers; ++map) {
                mission = number;
                if (!mapreturn(map) || !accessiblemap(map)) continue;
                newmap(district = map);
                play_level(tics / kLevels);
            }
            mission = number;
            currentmapno = district;
            newmap(mapreturn(district)->subway);
            play_level(tics / kLevels);
        }
        for (int number = kMatrixMission; const char* map : {"matrix.map", "load.map", "final1.map"}) {
            mission = number++;
            newgame(map);
            play_level(tics / kLevels);
        }
    }

    bool opengl_;
    ScriptedProgram game_;
    std::mt19937 random_{1};
    int tics_played_ = 0;
};

TEST_F(Endurance, RandomPlayNeitherFailsNorGrows) {
    std::vector<int64_t> resident;
    for (int pass = 0; pass < kPasses && !HasFailure(); ++pass) {
        play_every_level(tics_to_play() / kPasses);
        OSD_Dispatch(kSoftwareModes[0]);
        resident.push_back(resident_bytes());
        std::fprintf(stderr, "%d tics: %d MiB resident\n", tics_played_, static_cast<int>(resident.back() >> 20));
    }
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back, and looks for leaks itself
    constexpr int64_t kHeapSlack = 2 << 20;
    EXPECT_LT(resident.back(), resident.front() + kHeapSlack);
#endif
}

// Mesa's software driver is slow, and its own memory comes and goes, so this is shorter and does not watch that.
class EnduranceWithOpenGl : public Endurance {
protected:
    EnduranceWithOpenGl() : Endurance(true) {}
};

TEST_F(EnduranceWithOpenGl, RandomPlaySurvivesChangesOfRenderer) {
    play_every_level(tics_to_play() / 10);
}

}  // namespace
