// The campaign's rules and its menus, on bare rooms and blank films.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/map_tags.h"
#include "engine/scene/view.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/player/korgun.h"
#include "game/ui/kormenu.h"
#include "tests/game/small_game.h"
#include "tools/sampledata/kit/smacker_writer.h"

using namespace sampledata;

namespace {

// A film is all of one colour, its place here plus kFirstFilmColour. Films that are not here are missing.
const std::vector<std::string> kFilms = {"dollar1", "dollar2", "dollar3", "dollar4",
                                         "dollar5", "finalb",  "finaldb", "credits"};
// Above the highest menu frame, 81, so that one pixel tells a film from a menu: 100 is dollar1,
// 107 is credits, and anything lower is the number of a menu frame.
constexpr int kFirstFilmColour = 100;

Bytes flat_film(int colour) {
    SmackerWriter writer({.width = 8, .height = 8, .rate = 11025});
    for (int frame = 0; frame < 4; ++frame) {
        writer.add_frame(Bytes(64, colour));
        writer.set_sound(Bytes(1104, 128));
    }
    return writer.file();
}

// Frame n, from 1, is all of colour n.
Bytes numbered_menu(int frames) {
    SmackerWriter writer({.width = 8, .height = 8});
    for (int frame = 1; frame <= frames; ++frame) writer.add_frame(Bytes(64, frame));
    return writer.file();
}

// An exit lies a few steps ahead of the start.
MapBuilder hall_with_exit_to(int map_number) {
    // The island lies inside room 0, across the way of a player who holds the up key from the
    // start. The exit's hitag names the map it leads to.
    MapBuilder map = hall();
    const int exit = map.add_island(0, rectangle(512, -512, 2048, 512), {.ceilingz = -65536, .floorz = kHallFloor});
    map.room(exit).lotag = SectorTag::Exit;
    map.room(exit).hitag = static_cast<int16_t>(map_number);
    return map;
}

class Campaign : public testing::Test {
protected:
    // The files are laid out before the game starts. Each test calls start itself, so it can first
    // replace a map or set the symbols.
    Campaign() {
        for (size_t film = 0; film < kFilms.size(); ++film)
            put_file(kFilms[film] + ".smk", flat_film(kFirstFilmColour + film));
        put_file("smkmm.smk", numbered_menu(55));
        put_file("smkgm.smk", numbered_menu(81));
        for (const char* map : {"subway0.map", "subway1.map", "matrix.map", "load.map", "final1.map", "mid2.map"})
            put_file(map, hall().file(6));
    }

    // Films and menus are of one flat colour per frame, so the pixel in the middle stands for the
    // whole picture.
    static int frame_shown() { return pixel_at(xdim / 2, ydim / 2); }
    static bool in_menu() { return !ready2send && frame_shown() < kFirstFilmColour; }

    // The films that are shown from now until play or a menu.
    std::string watch_films() {
        // Polls the screen and notes each change of film. A frame is run first, so that what was
        // on the screen before the last key is not taken for a film.
        std::string seen, last;
        game.run_frames(1);
        const auto note_film = [&] {
            if (ready2send || in_menu()) return true;
            // A colour beyond the last film makes at() throw instead of reading past the list.
            const std::string& film = kFilms.at(frame_shown() - kFirstFilmColour);
            // The exchange stores the new name and hands back the old one, so a film is added when
            // it first appears and not again for its later frames.
            if (std::exchange(last, film) != film) seen += (seen.empty() ? "" : " ") + film;
            return false;
        };
        EXPECT_TRUE(game.run_until(note_film));
        return seen;
    }

    std::string start_mission() {
        game.press(kKeyEnter);
        std::string films = watch_films();
        game.run_frames(2);
        return films;
    }

    // Reports a death straight to missionaccomplished, without a fight: a fresh sprite gets a
    // record of its own with just the class and the picture of death that the rules look at.
    static void kill(ActorClass actor_class, uint16_t deathpic) {
        const int body = rqinsertsprite(0, 0);
        xtrecord& record = spriteXT[mapXT(body)];
        record.actor_class = actor_class;
        record.deathpic = deathpic;
        missionaccomplished(body);
    }

    // Waits for the game to notice the death and give the player health again, so that a test can
    // call this several times in a row.
    void die() {
        health[0] = -1;
        ASSERT_TRUE(game.run_until([] { return health[0] > 0; }));
    }

    void walk_until_map(const std::string& map) {
        game.hold(kKeyUp);
        ASSERT_TRUE(game.run_until([&] { return boardfilename == map; }));
        game.release(kKeyUp);
    }

    SmallGame game;
};

TEST_F(Campaign, KillingTheLordWinsHisSymbolAndClosesHisMission) {
    game.start();
    EXPECT_EQ(start_mission(), "dollar1");
    EXPECT_EQ(boardfilename, "subway0.map");
    // Neither ends the mission: the lord has the wrong picture of death, and the right picture
    // belongs to a mere boss. It takes both together.
    kill(ActorClass::KorLord, 2551);
    kill(ActorClass::KorBoss, 2550);
    EXPECT_FALSE(gameover);

    kill(ActorClass::KorLord, 2550);
    EXPECT_EQ(watch_films(), "dollar2");
    EXPECT_EQ(symbols, (PerSymbol{1}));
    // The mark is still on the mission just won, so Enter does not start it again.
    game.press(kKeyEnter);
    EXPECT_TRUE(in_menu());
}

TEST_F(Campaign, TheDebriefingTellsOfDeadCiviliansAndOfGivingUp) {
    game.start();
    start_mission();
    kill(ActorClass::Civilian, 0);
    game.press(kKeyLeftAlt, kKeyQ);
    EXPECT_EQ(watch_films(), "dollar5");

    // Given up again, but with no civilian dead this time: dollar4 instead of dollar5 shows that
    // the earlier death is not carried over.
    start_mission();
    game.press(kKeyLeftAlt, kKeyQ);
    EXPECT_EQ(watch_films(), "dollar4");

    start_mission();
    kill(ActorClass::Civilian, 0);
    kill(ActorClass::KorLord, 2550);
    EXPECT_EQ(watch_films(), "dollar3");
}

TEST_F(Campaign, TheDifficultySetsHowManyDeathsLoseAMission) {
    game.start();
    // The mission survives every death but the last. On the hard level the first leaves it running
    // and the second loses it, with the same film as giving up.
    for (const auto& [level, lives] : {std::pair{kDifficultyHard, 2}, {kDifficultyMedium, 4}, {kDifficultyEasy, 6}}) {
        difficulty = level;
        start_mission();
        for (int death = 1; death <= lives; ++death) {
            ASSERT_FALSE(gameover) << level << ": " << death;
            die();
        }
        EXPECT_EQ(watch_films(), "dollar4") << level;
    }
}

TEST_F(Campaign, ArrowsPassOverWonMissionsAndReachTheMatrixOnlyWithASymbol) {
    game.start();
    // Without a symbol the matrix is refused: frame 53 says so for a while, and then the first
    // mission's frame 5 comes back.
    game.press(kKeyUp);
    EXPECT_EQ(frame_shown(), 53);
    game.run_ticks(129);
    EXPECT_EQ(frame_shown(), 5);
    game.press(kKeyLeft);
    // Left of mission 0 wraps round to 6, and 4 * 6 + 5 is frame 29.
    EXPECT_EQ(frame_shown(), 4 * 6 + 5);

    // Missions 0 and 2 are won. From 6, right wraps past 0 to 1, and the next passes over 2 to 3.
    // Up goes to the matrix, 7, and down returns to the mission that was marked before it.
    symbols = {1, 0, 1};
    const std::pair<Scancode, int> steps[] = {{kKeyRight, 1}, {kKeyRight, 3}, {kKeyDown, 3}, {kKeyUp, 7},
                                              {kKeyUp, 7},    {kKeyDown, 3},  {kKeyLeft, 1}, {kKeyLeft, 6},
                                              {kKeyUp, 7},    {kKeyRight, 1}};
    for (const auto& [key, chosen] : steps) {
        game.press(key);
        EXPECT_EQ(mission, chosen);
    }
    EXPECT_EQ(frame_shown(), 35 + 2 * 2) << "the last symbol's mark";
}

TEST_F(Campaign, TheMenuOffersHelpWhenLeftAloneAndAsksBeforeQuitting) {
    game.start();
    // The help, frame 55, comes up somewhere between 1020 and 1032 ticks without a key.
    game.run_ticks(1020);
    EXPECT_EQ(frame_shown(), 5);
    game.run_ticks(12);
    EXPECT_EQ(frame_shown(), 55);

    // Space leaves the help. Escape asks the question of frame 51, N goes back to the menu, and Y
    // leads to the closing screen, 81, which a further key leaves.
    const std::pair<Scancode, int> steps[] = {
        {kKeySpace, 5}, {kKeyEscape, 51}, {kKeyN, 5}, {kKeyEscape, 51}, {kKeyY, 81}};
    for (const auto& [key, frame] : steps) {
        game.press(key);
        EXPECT_EQ(frame_shown(), frame);
    }
    game.press(kKeyS);
    EXPECT_EQ(game.exit_status(), 0);
}

TEST_F(Campaign, ClosingTheWindowEndsTheProgramEvenAtAQuestion) {
    game.start();
    game.press(kKeyEscape);
    game.close_window();
    EXPECT_EQ(game.run_to_end(6), 0);
}

TEST_F(Campaign, AGameLoadedFromTheMenuBringsItsMissionBack) {
    game.start();
    // Wraps from mission 0 to 6, whose subway is subway3.map.
    game.press(kKeyLeft);
    put_file("subway3.map", hall().file(6));
    start_mission();
    game.press(kKeyF2);
    game.type("\nsix\n");
    game.press(kKeyLeftAlt, kKeyQ);

    game.press(kKeyL);
    EXPECT_EQ(boardfilename, "load.map");
    EXPECT_EQ(activemenu, kMenuLoad);
    // The load menu has a map of its own, and the mission given up is no longer in force. Its maps
    // open again when the saved game is loaded.
    EXPECT_FALSE(accessiblemap(3));
    game.press(kKeyEnter);
    EXPECT_EQ(boardfilename, "subway3.map");
    EXPECT_EQ(mission, 6);
    // Mission 6 opens its subway, 3, and its districts, 25 to 27. The range also tries a number
    // below the first map.
    for (int map = -1; map <= 32; ++map) EXPECT_EQ(accessiblemap(map), map == 3 || (map >= 25 && map <= 27)) << map;
}

TEST_F(Campaign, TheSeventhDepositOpensTheFinalMapWhoseLordEndsTheGame) {
    MapBuilder matrix = hall();
    matrix.room(0).lotag = SectorTag::Altar;
    // Indexed by symbol. The sprites are added in this order, so sprite n is the altar of symbol
    // n.
    const int16_t altars[] = {3600, 3604, 3608, 3612, 3592, 3596, 3616};
    for (int16_t tile : altars) matrix.add_sprite({4000, 0}, tile);
    put_file("matrix.map", matrix.file(6));
    symbols.fill(1);
    game.start();
    game.press(kKeyLeft);
    EXPECT_EQ(start_mission(), "");
    EXPECT_EQ(boardfilename, "matrix.map");
    EXPECT_EQ(locselectedgun, Gun::Glove);

    // One room serves as all seven altars, since its hitag is changed to the wanted symbol before
    // each use.
    const auto use_altar = [this](int16_t symbol) {
        sector[0].hitag = symbol;
        game.press(kKeySpace);
    };
    // The player lacks symbol 3 for now. The round below also tries -1 and 7, which are no symbols
    // and must change nothing.
    symbols[3] = 0;
    for (int16_t symbol : {-1, 7, 0, 1, 2, 3, 4, 5, 6}) use_altar(symbol);
    // An altar's picture goes up by one when its symbol is laid down, as from 3600 to 3601. That
    // of symbol 3 stays at 3612.
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        EXPECT_EQ(sprite[symbol].picnum, altars[symbol] + (symbol != 3)) << symbol;
    EXPECT_FALSE(gameover);

    symbols[3] = 1;
    use_altar(3);
    EXPECT_EQ(watch_films(), "finalb");
    EXPECT_EQ(boardfilename, "final1.map");
    // The final lord's picture of death is 2910, not the 2550 of the missions' lords.
    kill(ActorClass::KorLord, 2910);
    EXPECT_EQ(watch_films(), "finaldb credits");
    EXPECT_EQ(frame_shown(), 81);
}

TEST_F(Campaign, SkippingTheFinalDebriefingSkipsTheCreditsToo) {
    MapBuilder matrix = hall();
    matrix.room(0).lotag = SectorTag::Altar;  // of the first symbol, the only one still to lay down
    put_file("matrix.map", matrix.file(6));
    symbols.fill(1);
    symbolsdeposited.fill(1);
    symbolsdeposited[0] = 0;
    game.start();
    start_mission();
    game.press(kKeySpace);
    EXPECT_EQ(watch_films(), "finalb");

    kill(ActorClass::KorLord, 2910);
    // finaldb is the seventh film in the list, so its colour is 106. Escape must wait until it is
    // on the screen, or it would not be this film that is skipped.
    const int debriefing = kFirstFilmColour + static_cast<int>(std::ranges::find(kFilms, "finaldb") - kFilms.begin());
    ASSERT_TRUE(game.run_until([&] { return frame_shown() == debriefing; }));
    game.press(kKeyEscape);
    EXPECT_EQ(watch_films(), "");
    EXPECT_EQ(frame_shown(), 81) << "the closing screen";
}

TEST_F(Campaign, LeavingAMapLandsAtItsStationWithHealthAndCards) {
    MapBuilder subway = hall_with_exit_to(16);
    // Filler, so that the station added next gets number 486, the sector where the player is to
    // land. The small rooms are 32 wide and 64 apart, and so never touch.
    while (subway.room_count() < 486) {
        const int32_t x = 64 * subway.room_count();
        subway.add_room(rectangle(x, -20000, x + 32, -19968));
    }
    subway.add_room(rectangle(23000, 38000, 26000, 41000), {.ceilingz = -65536, .floorz = kHallFloor});
    put_file("subway1.map", subway.file(6));
    put_file("mid2.map", hall_with_exit_to(1).file(6));
    game.start();
    for (int step = 0; step < 3; ++step) game.press(kKeyRight);
    start_mission();

    walk_until_map("mid2.map");
    // Neither number leads anywhere in this mission, so the player stays on mid2.map and can still
    // walk to its exit.
    newmap(-1);
    newmap(10);
    // Unusual values, which a fresh start would not give, to show that health and cards come along
    // to the subway.
    health[0] = 444;
    invbluecards[0] = 1;
    walk_until_map("subway1.map");
    EXPECT_EQ(std::tuple(posx[0], posy[0], ang[0], cursectnum[0]), std::tuple(24322, 39300, 1536, 486));
    EXPECT_EQ(sprite[playersprite[0]].sectnum, 486);
    EXPECT_EQ(std::tuple(health[0], invredcards[0], invbluecards[0]), std::tuple(444, 0, 1));
    // He must also stay there: a wrong height or sector would show once the game has moved him for
    // some frames.
    game.run_frames(20);
    EXPECT_EQ(cursectnum[0], 486);
}

TEST_F(Campaign, AnExitToAnotherMapsSubwayIsFatal) {
    put_file("subway0.map", hall_with_exit_to(16).file(6));
    put_file("mid2.map", hall_with_exit_to(0).file(6));
    game.start();
    start_mission();
    // The key stays down across the change of map, so he walks through the first exit and on into
    // the one on mid2.map. That names map 0, while the station of mid2.map is on subway 1.
    game.hold(kKeyUp);
    EXPECT_EQ(game.run_to_end(600), 1);
    EXPECT_TRUE(game.output().ends_with("bad return map\n"));
}

TEST_F(Campaign, PracticeIsAGridThatWrapsAndHasNoMiddle) {
    game.start({"practice"});
    // Entries 0 to 8 in rows of three: left from 0 wraps to 8, and up from 1 to 7. The middle one,
    // 4, can be marked, but Enter starts nothing there. The last step leaves the mark on 7, which
    // is mid2.map.
    const std::pair<Scancode, int> steps[] = {{kKeyLeft, 8}, {kKeyRight, 0}, {kKeyRight, 1}, {kKeyUp, 7},
                                              {kKeyDown, 1}, {kKeyDown, 4},  {kKeyEnter, 4}, {kKeyDown, 7}};
    for (const auto& [key, entry] : steps) {
        game.press(key);
        EXPECT_EQ(frame_shown(), 4 * entry + 7);
    }
    EXPECT_EQ(start_mission(), "");
    EXPECT_EQ(boardfilename, "mid2.map");
    EXPECT_TRUE(ready2send);
}

}  // namespace
