// Level preparation and the sprites' extension records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/map_appendix.h"
#include "common/map_tags.h"
#include "engine/world/automap.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korargs.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/level/korboard.h"
#include "game/level/korspots.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korplayer.h"
#include "tests/game/small_game.h"

namespace {

using sampledata::MapBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

// The sprites of this map, by number.
enum { kSleepingGuard, kGuardWithoutRecord, kChaser, kRunaway, kWildIndex, kCastSize };

// The records go into the live spriteXT because make_map_appendix is given no more than the map's
// name and the offset at which the appendix begins. That offset is the length of the map, which
// must therefore be written first.
void put_map_of_actors(const char* name) {
    MapBuilder map = hall();
    // In the order of the enum, since a sprite's number is its place in the order of adding. The
    // sleeping guard is inactive by status and a guard by its record alone, which lets the tests
    // tell which of the two a rule goes by.
    const struct {
        int16_t status, extra, basestat;
    } cast[kCastSize] = {{Status::Inactive, 40, Status::Guard},
                         {Status::Guard, kNoExtension, 0},
                         {Status::Chase, 41, Status::Chase},
                         {Status::Flee, 42, Status::Flee},
                         {Status::Inanimate, 30000, 0}};
    for (const auto& [status, extra, basestat] : cast) {
        spriterec& actor = map.add_sprite({4000, 4000}, 0);
        actor.statnum = status;
        actor.extra = extra;
        actor.xvel = 5;
        // The guard without a record and the wild 30000 stop here, before their numbers could
        // index spriteXT.
        if (!validext(extra)) continue;
        spriteXT[extra].basestat = basestat;
        spriteXT[extra].lock = kExtensionInUse;
    }
    ByteWriter file;
    file(map.file(6));
    file(make_map_appendix(name, file.position()));
    put_file(name, file.bytes());
}

class Actors : public testing::Test {
protected:
    // The map is written but not yet prepared: each test calls prepareboard itself, once it has
    // set what it needs.
    Actors() {
        game.play();
        put_map_of_actors("actors.map");
        boardfilename = "ACTORS.MAP";  // as the game spells some maps, which are imported in lower case
    }

    SmallGame game;
};

TEST_F(Actors, HuntersSpeedsFollowTheDifficulty) {
    // The map gives everyone an xvel of 5. Level 1 slows the chaser to 4, level 2 leaves it, level
    // 3 makes it 8 with a yvel of 3, and 9 acts like 3. The sleeping guard gets the same xvel,
    // while the runaway keeps its 5.
    const struct { int level, xvel, yvel; } cases[] = {{1, 4, 0}, {2, 5, 0}, {3, 8, 3}, {9, 8, 3}};
    for (const auto& [level, xvel, yvel] : cases) {
        difficulty = level;
        prepareboard(boardfilename);
        EXPECT_EQ(std::tuple(sprite[kChaser].xvel, sprite[kChaser].yvel), std::tuple(xvel, yvel)) << level;
        EXPECT_EQ(sprite[kSleepingGuard].xvel, xvel) << level;
        EXPECT_EQ(sprite[kRunaway].xvel, 5) << level;
    }
}

TEST_F(Actors, FiltersRemoveThemByStatusOrByRecord) {
    // Each call prepares the map anew, so whatever the last filter took is back. The flag is
    // cleared afterwards, or it would act on the next call too.
    const auto removed_by = [](bool& flag) {
        flag = true;
        prepareboard(boardfilename);
        flag = false;
        std::vector<int> removed;
        for (int actor = 0; actor < kCastSize; ++actor)
            if (!sprite[actor].in_use()) removed.push_back(actor);
        return removed;
    };
    // Nobody in the cast strolls, by status or by record.
    EXPECT_THAT(removed_by(nostrollflag), IsEmpty());
    // The first goes by its record's basestat, the second by its status, having no record.
    EXPECT_THAT(removed_by(noguardflag), ElementsAre(kSleepingGuard, kGuardWithoutRecord));
    // Record 40 was the sleeping guard's and is wiped along with its sprite.
    EXPECT_EQ(spriteXT[40], xtrecord{});
    // Here the record decides: the guard without one stays, and so does the wild index.
    EXPECT_THAT(removed_by(noenemiesflag), ElementsAre(kSleepingGuard, kChaser, kRunaway));
}

TEST_F(Actors, ADeletedSpriteLeavesNothingToTheNextOne) {
    prepareboard(boardfilename);
    // With 0 to 39 taken here, and 40 and 42 held by the guard and the runaway, the lowest free
    // record after the deletion is the chaser's old 41.
    for (int index = 0; index < 40; ++index) spriteXT[index].lock = kExtensionInUse;
    rqdeletesprite(kChaser);
    ASSERT_EQ(rqinsertsprite(0, Status::Puff), kChaser);
    const spriterec& fresh = sprite[kChaser];
    EXPECT_EQ(std::tuple(fresh.xvel, fresh.clipdist, fresh.owner, fresh.extra), std::tuple(0, 32, -1, -1));
    EXPECT_EQ(mapXT(kChaser), 41);
    EXPECT_EQ(spriteXT[41].basestat, 0);
}

TEST(Preparation, TakesMarkersAndHidesWhatTheMapAsksFor) {
    MapBuilder map = hall();
    const int secret = map.add_room(sampledata::rectangle(8192, 0, 9216, 1024));
    const int exit = map.add_room(sampledata::rectangle(-9216, 0, -8192, 1024));
    map.room(secret).lotag = SectorTag::Unmapped;
    map.room(exit).lotag = SectorTag::Exit;
    map.wall_near(0, {0, 8192}).lotag = WallTag::Unmapped;
    for (int spot = 0; spot < 20; ++spot) map.add_sprite({100 * spot, 500}, Tile::StartSpot);
    SmallGame game;
    game.play(map);

    EXPECT_EQ(startspotcnt, 16);
    // The four spots beyond the sixteenth are not counted, but they leave the map like the rest.
    EXPECT_EQ(headspritestat[Status::Inanimate], -1);
    EXPECT_EQ(sector[exit].lotag, 0);  // a single map leads nowhere
    EXPECT_FALSE(show2dsector.test(secret));
    int hidden_walls = 0;
    for (int wallnum = 0; wallnum < numwalls; ++wallnum) hidden_walls += !show2dwall.test(wallnum);
    EXPECT_EQ(hidden_walls, 4 + 1 + 1);  // the secret room's, the far side of its portal, and the tagged one
}

TEST(Preparation, ANetworkGameScattersItsGunsInPlainRooms) {
    MapBuilder map = hall();
    map.add_room(sampledata::rectangle(8192, 0, 8400, 1024));  // too narrow
    map.room(map.add_room(sampledata::rectangle(-9216, 0, -8192, 1024))).lotag = SectorTag::Water;
    map.add_sprite({500, 500}, Tile::StartSpot);
    map.add_sprite({600, 500}, 0).lotag = SpriteTag::SinglePlayerOnly;
    SmallGame game;
    game.play(map);
    // The level has been prepared once by now, so it must be prepared again for the option to
    // count.
    option[kOptionNetwork] = 1;
    prepareboard("room.map");

    std::vector<int> items;
    // Sector 0 is the hall. The start spot and the single-player sprite are gone from it, or their
    // pictures would be among the items.
    for (int item : sprites_with_status(Status::Inanimate)) {
        items.push_back(sprite[item].picnum);
        EXPECT_EQ(sprite[item].sectnum, 0);
    }
    EXPECT_THAT(items, testing::UnorderedElementsAre(3090, 3091, 3093, 3094, 3095));
    EXPECT_EQ(netstartspot().x, 500);
}

// A jump, a held key or a recentring view that a level was left with does not carry over into the next.
TEST(Preparation, StartsThePlayersAtRest) {
    SmallGame game;
    game.play();
    // Values other than those of rest, so that the check fails if newgame leaves one alone.
    hvel[0] = 4096;
    oflags[0] = kInputUse;
    autocenter[0] = true;
    newgame("room.map");
    EXPECT_EQ(std::tuple(hvel[0], oflags[0], autocenter[0]), std::tuple(0, 0, false));
}

}  // namespace
