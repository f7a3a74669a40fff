// Saving and loading whole games.
#include "game/save/saved_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/map_tags.h"
#include "engine/platform/timer.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/player/korgun.h"
#include "game/save/korsave.h"
#include "tests/game/sectors/machinery_maps.h"
#include "tests/game/small_game.h"
#include "tests/support/forked_child.h"
#include "tests/support/full_disk.h"

namespace {

// Every kind of machinery, and a sliding door, which the value animator moves.
MapBuilder works() {
    MapBuilder map = hall();
    add_one_of_each(map);
    add_sliding_door(map, 0, {-2000, 0}, SectorTag::SlidingSplitDoor);
    return map;
}

// Where the sprites begin, in a save of the present map.
size_t after_walls() {
    // The part before the sprites has a fixed head, 40 bytes per sector, a two-byte wall count and
    // 32 bytes per wall. It uses the present map's counts, so it must be called while the map that
    // was saved is loaded.
    return 1222 + 40 * numsectors + 2 + 32 * numwalls;
}

// The running game as it would be saved, less the real clock, the count of frames and the map sound's slot.
Bytes game_state() {
    // The name is empty so that two states differ by what is in the game alone. The cleared values
    // depend on the process and not on play; the last is found from the end of the file.
    Bytes state = write_saved_game("");
    std::fill_n(&state[after_walls() + 878294], 8, 0);
    std::fill_n(state.end() - 56 - 557056 - 4, 4, 0);
    return state;
}

// Equal states give their full size, so callers compare the result with that, and a failure shows
// the offset of the first differing byte.
size_t first_difference(const Bytes& a, const Bytes& b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

TEST(SavedGame, HasItsLayoutAndIsPrivate) {
    MapBuilder map = hall();
    // Gives a map whose counts are easy to recognise: 100 sectors, and 4 + 6 + 98 * 5 = 500 walls.
    // The wall count therefore lies at 1222 + 100 * 40 = 5222.
    for (int room = 1; room < 100; ++room)
        map.add_room(sampledata::regular_polygon({1000 * room, 20000}, 400, room == 1 ? 6 : 5));
    SmallGame game;
    game.play(map);
    health[0] = 777;
    invbluecards[0] = 1;
    mission = 5;
    game.press(kKeyF2);
    // The first Enter picks the first slot and the last confirms the name, which is stored in
    // capitals in a field of 12 bytes, right before the map's name.
    game.type("\nfirst\n");

    const Bytes file = file_bytes("savegam1.kor");
    ASSERT_EQ(file.size(), 1528066U);
    EXPECT_EQ(std::filesystem::status("savegam1.kor").permissions(), std::filesystem::perms{0600});
    EXPECT_EQ(text_of(file).substr(0, 21), std::string("FIRST\0\0\0\0\0\0\0room.map\0", 21));
    const size_t w = after_walls();
    const std::pair<size_t, int> fields[] = {
        {92, 1},
        {98, -1},
        {386, 768},
        {738, 777},
        {962, 320},
        {1220, 100},
        {5222, 500},
        {w + 720896, playersprite[0]},
        {w + 862228, Gun::Pistol},
        {w + 862246, 0},
        {w + 862460, Gun::Pistol << kInputGunShift},
        {w + 867954, -1},
        {w + 878302, 17},
        {w + 878313, 112},
        {w + 878829, 2},
        {w + 883504, 1},
        {file.size() - 20, 5},
    };
    for (const auto& [offset, value] : fields) EXPECT_EQ(load_unaligned<int16_t>(&file[offset]), value) << offset;
}

// One process plays on after saving, and another loads the save and plays the same tics. The first
// runs in a child so that nothing in its memory can help the second; the two share just the files.
TEST(SavedGame, GoesOnInAnotherProcessAsIfNeverInterrupted) {
    constexpr int kTicsBeforeSave = 5, kTicsAfterSave = 300;
    SmallGame game;
    ForkedChild first_run([&] {
        game.play(works());
        set_everything_going();
        game.run_frames(kTicsBeforeSave);
        // Something must be in motion when the game is saved, or the animations in the file would
        // go untested.
        const bool saved = animatecnt > 0 && savegame(1) == 0;
        const int32_t end = lockclock + kTicsAfterSave * kTicksPerTic;
        const bool ran = game.run_until([end] { return lockclock == end; });
        put_file("outcome", game_state());
        return saved && ran ? 0 : 1;
    });
    ASSERT_EQ(first_run.wait(), ChildEnd::exited(0)) << "the first run";

    game.play();
    const int16_t switch_at_rest = sprite[kSwitch].cstat;
    // Fifty tics on another map put the clocks and lists out of step, so the load has to replace
    // them and not merely add to a fresh game.
    game.run_frames(50);
    ASSERT_EQ(loadgame(1), 0);
    EXPECT_EQ(totalclock, kTicsBeforeSave * kTicksPerTic);
    EXPECT_GT(animatecnt, 0);
    EXPECT_TRUE(game.run_until([] { return animatecnt == 0; }));

    EXPECT_TRUE(game.run_until([=] { return sprite[kSwitch].cstat == switch_at_rest; }));
    EXPECT_EQ(lockclock, 160 * kTicksPerTic);
    // Both sides stop at tic 5 + 300 = 305, so their states can be compared byte for byte.
    EXPECT_TRUE(game.run_until([] { return lockclock == (kTicsBeforeSave + kTicsAfterSave) * kTicksPerTic; }));
    const Bytes outcome = file_bytes("outcome");
    EXPECT_EQ(first_difference(outcome, game_state()), outcome.size()) << "the sprites begin at " << after_walls();
}

TEST(SavedGame, ADamagedOneIsRefusedAndPlayGoesOn) {
    SmallGame game;
    game.play(works());
    set_everything_going();
    game.run_frames(5);
    const Bytes good = write_saved_game("GOOD");
    // Moves on from the saved moment, so that a refused load which had already changed something
    // would show against the state kept here.
    game.hold_for({kKeyUp}, 5);
    const Bytes before = game_state();

    // w is where the sprites begin, walls the first wall, and body the player's sprite, at 44
    // bytes per sprite.
    const size_t w = after_walls(), walls = w - 32 * numwalls, body = w + 44 * playersprite[0];
    // A row overwrites two bytes. Many of the values are the first one out of range, such as
    // numwalls for a wall or numsectors for a portal; the circular lists make an entry point to
    // itself, which would keep a walk along the list from ending.
    const struct {
        const char* what;
        size_t offset;
        int16_t value;
    } faults[] = {
        {"map name", 12, 0x7878},
        {"player count", 92, 2},
        {"own player", 94, 1},
        {"first player", 96, 16},
        {"circular player list", 98, 0},
        {"player just beyond a wall", 194, 8500},
        {"player far away", 196, 100},
        {"zoom", 386, 0},
        {"player's sector", 546, numsectors},
        {"player's sprite", 610, kSwitch},
        {"view mode", 996, 4},
        {"sector count", 1220, 4097},
        {"sector's walls", 1224, 9000},
        {"wall count", walls - 2, -1},
        {"next point", walls + 8, numwalls},
        {"portal", walls + 12, numsectors},
        {"sprite's sector", body + 24, 1},
        {"sprite's status", body + 26, 1025},
        {"head of a list", w + 720896, 16384},
        {"circular list", w + 761858 + 2 * 100, 100},
        {"viewed player", w + 862524, 3},
        {"swinging doors", w + 863332, 33},
        {"fountain", w + 867954, numwalls},
        {"animated array", w + 868050, 0},
        {"animated field", w + 868052, 2},
        {"animated wall", w + 868054, numwalls},
        {"animation count", w + 878290, 513},
        {"shade levels", w + 878306, 300},
        {"sky sections", w + 878829, 9},
        {"gun", w + 883632 + 448, 8},
        {"picture animations", w + 883632 + 516, 33},
        {"mission", good.size() - 20, 10},
    };
    for (const auto& fault : faults) {
        Bytes damaged = good;
        store_unaligned(&damaged[fault.offset], fault.value);
        put_file("savegam1.kor", damaged);
        ASSERT_EQ(loadgame(1), -1) << fault.what;
    }
    // The cuts leave nothing, half of the sector count at 1220, the whole part before the sprites,
    // and everything but the last byte.
    for (const size_t length : {size_t{0}, size_t{1221}, w, good.size() - 1}) {
        put_file("savegam1.kor", ByteSpan(good).first(length));
        ASSERT_EQ(loadgame(1), -1) << length;
    }
    EXPECT_EQ(loadgame(2), -1);
    // Compared once after all the refusals, so a single one that touched the running game would
    // show here.
    EXPECT_TRUE(game_state() == before);

    put_file("savegam1.kor", good);
    // Loading needs no right to write the file.
    std::filesystem::permissions("savegam1.kor", std::filesystem::perms::owner_read);
    EXPECT_EQ(loadgame(1), 0);
    EXPECT_EQ(slot_name(1), "GOOD");
    // The good save was made before the walk, so x is back at the start.
    EXPECT_EQ(posx[0], 0);
}

// What went wrong is in the log in full, and on the message line where it fits there.
TEST(SavedGame, AFailureSaysWhyInTheLogAndOnTheMessageLine) {
    SmallGame game;
    game.play();
    const Bytes good = write_saved_game("GOOD");
    const struct {
        const char* what;
        void (*prepare)(const Bytes& good);
        bool saves;  // or loads
        const char* logged;
        // The message line has the short form in capitals; the log adds the file's name.
        const char* shown;
    } cases[] = {
        {"slot that is a folder", [](const Bytes&) { std::filesystem::create_directory("savegam1.kor"); }, true,
         "Could not save the game in savegam1.kor: Is a directory.\n", "SAVE FAILED: IS A DIRECTORY"},
        {"empty slot", [](const Bytes&) { std::filesystem::remove("savegam1.kor"); }, false,
         "Could not load the game from savegam1.kor: No such file or directory.\n",
         "LOAD FAILED: NO SUCH FILE OR DIRECTORY"},
        {"file cut short", [](const Bytes& good) { put_file("savegam1.kor", ByteSpan(good).first(1221)); }, false,
         "Could not load the game from savegam1.kor: it is cut short or damaged.\n",
         "LOAD FAILED: IT IS CUT SHORT OR DAMAGED"},
        {"file with a byte too many",
         [](const Bytes& good) {
             Bytes longer = good;
             longer.push_back(0);
             put_file("savegam1.kor", longer);
         },
         false, "Could not load the game from savegam1.kor: it is damaged.\n", "LOAD FAILED: IT IS DAMAGED"},
        {"file of a map that is gone",
         [](const Bytes& good) {
             put_file("savegam1.kor", good);
             // The save is written while its map still exists, and the map is then moved away. The
             // map comes back after the loop, and this is the last case, so no other case misses
             // it.
             std::filesystem::rename("room.map", "other.map");
         },
         false, "Could not load the game from savegam1.kor: map room.map is missing.\n",
         "LOAD FAILED: MAP ROOM.MAP IS MISSING"},
    };
    for (const auto& [what, prepare, saves, logged, shown] : cases) {
        // The first case leaves a folder in the slot, which remove_all clears as well as a file.
        std::filesystem::remove_all("savegam1.kor");
        prepare(good);
        EXPECT_EQ(saves ? savegame(1) : loadgame(1), -1) << what;
        // The message is drawn with the next frame, so it can't be read off the screen before.
        game.run_frames(1);
        const int length = static_cast<int>(std::strlen(shown));
        // The line is centred on x = 320 in characters 8 wide. The 27 characters of the first
        // message start at 320 - 13 * 8 = 216.
        EXPECT_EQ(text_at(320 - length / 2 * 8, 431, length), shown) << what;
        EXPECT_THAT(file_text("korvax.log"), testing::HasSubstr(logged)) << what;
    }
    std::filesystem::rename("other.map", "room.map");
}

TEST(SavedGame, APlayerBehindAWallIsAcceptedOnlyWhereAMovingOneCouldLeaveThem) {
    SmallGame game;
    game.play();
    for (const auto& [x, accepted] : {std::pair{8192, true}, {8500, true}, {20000, false}}) {
        posx[0] = x;
        // Moves the body to the new x as well, so the wall is what the check has to judge and not
        // a body apart from its player.
        place_player_sprite(0);
        EXPECT_EQ(read_saved_game(write_saved_game("")) != nullptr, accepted) << x;
    }
}

TEST(SavedGame, ASpriteThatWouldEndTheGameIsRefused) {
    SmallGame game;
    game.play();
    // The statuses of living actors and of the player's virus need data that this sprite lacks, so
    // a save with it in such a list is refused, whereas the inactive list takes it.
    const int stray = rqinsertsprite(0, Status::Inanimate);  // it has no extension and no owner
    for (const int16_t status : {Status::Chase, Status::Pinball, Status::PlayerVirus, Status::Inactive}) {
        changespritestat(stray, status);
        EXPECT_EQ(read_saved_game(write_saved_game("")) != nullptr, status == Status::Inactive) << status;
    }
}

// The checks must not be so strict that they refuse a real game. The player fires, runs and turns
// for 300 tics on six maps, and the state is then read back without being loaded.
TEST(SavedGame, TheChecksPassAGameInFullSwing) {
    ScriptedProgram game;
    game.use_sample_data();
    game.start({"practice"});
    // A player who died would restart the level and lose much of what had been set going.
    toggles[kToggleInvulnerable] = 1;
    for (const char* map : {"subway1.map", "level1.map", "beach1.map", "sewer1.map", "matrix.map", "final1.map"}) {
        newgame(map);
        for (int tic = 1; tic <= 300; ++tic) {
            // Use is down on one tic in eight and up in between, so that it counts as a new press
            // again and again.
            const uint16_t actions = kInputFire | Gun::Pistol << kInputGunShift | (tic % 8 == 0 ? kInputUse : 0);
            fsyncs[0] = {.vel = 100, .angvel = 5, .bits = actions};
            // movethings puts the input into the queue and domovethings plays it, so the two must
            // stay in this order.
            movethings();
            domovethings();
        }
        EXPECT_TRUE(read_saved_game(write_saved_game(""))) << map;
    }
}

TEST(SavedGame, AFailedSaveKeepsTheOldFile) {
    SmallGame game;
    game.play();
    ASSERT_EQ(savegame(3), 0);
    const Bytes old_file = file_bytes("savegam3.kor");
    game.hold_for({kKeyUp}, 5);
    {
        // Room for 100,000 bytes is far less than a save needs, so the write starts and then
        // fails. The limit ends with the block, and the save after it succeeds.
        const FullDisk full(100'000);
        EXPECT_EQ(savegame(3), -1);
    }
    EXPECT_TRUE(file_bytes("savegam3.kor") == old_file);
    EXPECT_EQ(savegame(3), 0);
    // The player has walked five tics since the first save, so a new file must differ from the old
    // one.
    EXPECT_FALSE(file_bytes("savegam3.kor") == old_file);
}

}  // namespace
