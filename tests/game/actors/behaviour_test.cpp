// What actors do by themselves, and how they answer the player.
#include <gmock/gmock.h>

#include "common/map_tags.h"
#include "game/actors/actor.h"
#include "game/actors/attack.h"
#include "game/actors/measures.h"
#include "game/actors/movement.h"
#include "game/level/sounds.h"
#include "game/player/korgun.h"
#include "game/ui/kormenu.h"
#include "tests/game/arena.h"

using testing::ElementsAre;

namespace {

int add_walker(Point2 place, int status) {
    const int actor = Arena::add_actor(place, status);
    sprite[actor].xvel = sprite[actor].yvel = 4;  // 32 units a tic
    return actor;
}

// Two rooms side by side, with the player in the west one.
MapBuilder two_rooms(int lotag, int32_t east_floor = kGround) {
    // The new room becomes sector 1 and shares the edge at x = 8192 with the yard. The map is
    // returned before it is installed, so a test can still change its rooms.
    MapBuilder map = yard();
    const int east = map.add_room(rectangle(8192, -8192, 16384, 8192), {.ceilingz = kRoof, .floorz = east_floor});
    map.room(east).lotag = lotag;
    return map;
}

TEST(Chaser, ClosesInShootsAndFleesWhenHurt) {
    Arena arena;
    Arena::put_player({-7000, 0});
    const int actor = add_walker({7000, 500}, Status::Chase);
    record_of(actor).weapon = kWeaponShrike;

    // The two start about 14000 units apart. At 32 units a tic it takes some 180 tics to come
    // within 8192, so a wound in the first 100 would mean a shot from too far off.
    ASSERT_GT(arena.run_until([] { return health[0] < 1000; }), 100);
    EXPECT_LT(range_between(sprite[actor].xy(), eye_of(0).xy()), 8192);
    EXPECT_EQ(health[0], 996);
    EXPECT_THAT(arena.sounds, ElementsAre(Sound::EnemyGun));

    drawweap[0] = 1;
    // Ten points hurt the actor without killing it, and fleeing follows from the damage.
    damagesprite(actor, 10);
    arena.run_until([&] { return sprite[actor].statnum == Status::Flee; });
    const int32_t x = sprite[actor].x;
    arena.run(10);
    // Ten tics bring it 400 units further from the player, so it flees at 40 units a tic and not
    // at its walking speed of 32.
    EXPECT_NEAR(sprite[actor].x, x + 400, 20);
}

TEST(Stalker, IsTwiceAsFastWhileUnseenAndWaitsForMenus) {
    Arena arena;
    Arena::put_player({-7000, 0});
    const int actor = add_walker({7000, 0}, Status::Stalk);
    // Runs one tic and returns how far the actor came towards the player, who is to the west, so a
    // falling x counts as positive.
    const auto advance = [&] {
        const int32_t x = sprite[actor].x;
        arena.run();
        return x - sprite[actor].x;
    };
    EXPECT_EQ(advance(), 64);
    // Setting the flag by hand marks the actor as seen for the next tic, which halves its step
    // from 64 to 32.
    record_of(actor).aimask |= kAiSeenThisFrame;
    EXPECT_EQ(advance(), 32);
    activemenu = kMenuMain;
    EXPECT_EQ(advance(), 0);
}

TEST(Ambusher, SpringsOnlyWhenItSeesThePlayer) {
    Arena arena;
    const int actor = Arena::add_actor({3000, 0}, Status::Ambush);
    record_of(actor).basestat = Status::Patrol;
    // At angle 0 it looks east, away from the player, and must stay put. After a half turn one tic
    // is enough, and it wakes into the status kept in basestat.
    sprite[actor].ang = 0;
    arena.run(5);
    EXPECT_EQ(sprite[actor].statnum, Status::Ambush);
    sprite[actor].ang = kHalfTurn;
    arena.run();
    EXPECT_EQ(sprite[actor].statnum, Status::Patrol);
    EXPECT_THAT(arena.sounds, ElementsAre(testing::AnyOf(151, 153, 155, 157)));
}

TEST(Guard, WarnsAtADrawnGunAndShootsAfterAShot) {
    Arena arena;
    const int guard = Arena::add_actor({3000, 0}, Status::Guard);
    record_of(guard).basepic = Tile::GuardWalk;
    record_of(guard).weapon = kWeaponStunner;
    drawweap[0] = 1;
    // Fifty tics in front of a drawn gun bring a single warning and a raised weapon, but no harm.
    arena.run(50);
    EXPECT_THAT(arena.sounds, ElementsAre(testing::AnyOf(197, 201)));
    EXPECT_EQ(sprite[guard].picnum, kThug.attack + 1);
    EXPECT_EQ(health[0], 1000);

    // The guard is told of a shot without any bullet being fired, and that alone must make it
    // shoot back.
    playergunshot(0);
    EXPECT_GT(arena.run_until([] { return health[0] < 1000; }, 100), 0);
}

TEST(Stroller, CowersNearADrawnGunAndRunsFromAFarOne) {
    Arena arena;
    const int near = add_walker({3000, 0}, Status::Stroll);
    const int far = add_walker({6000, 1000}, Status::Stroll);
    arena.run(5);
    EXPECT_EQ(sprite[near].statnum, Status::Stroll);

    drawweap[0] = 1;
    arena.run();
    EXPECT_EQ(sprite[far].statnum, Status::Flee);
    std::vector<int> phases;
    arena.run_until([&] {
        // Status and picture are packed into one number, which works while pictures stay below
        // 10000: status 311 with picture 701 becomes 3110701. Only changes are kept, so the list
        // shows the order of the phases and not their length.
        const int phase = sprite[near].statnum * 10000 + sprite[near].picnum;
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
        return sprite[near].statnum == Status::Flee;
    });
    EXPECT_THAT(phases, ElementsAre(311'0701, 311'0702, 312'0701, 312'0700, 205'0355));

    // Putting the gun away ends the flight within one tic.
    drawweap[0] = 0;
    arena.run();
    EXPECT_EQ(sprite[near].statnum, Status::Stroll);
}

TEST(Walkers, KeepOutOfWhatBarsThem) {
    // A picture of 64 texels at repeat 48 is 64 * 48 * 4 = 12288 high in z. A floor that lies
    // lower by just that much is still entered, and one step more keeps the walker out.
    const struct {
        int status, lotag;
        int32_t floor;
        bool enters;
    } cases[] = {
        {Status::Stroll, 0, kGround, true},
        {Status::Stroll, SectorTag::NoStrollers, kGround, false},
        {Status::Stalk, SectorTag::NoStrollers, kGround, true},
        {Status::Stalk, SectorTag::NoActors, kGround, false},
        {Status::Guard, 0, kGround, false},
        {Status::Stroll, 0, kGround + 12288, true},  // the highest step for 64 texels at repeat 48
        {Status::Stroll, 0, kGround + 12289, false},
    };
    for (const auto& walk : cases) {
        Arena arena(two_rooms(walk.lotag, walk.floor));
        // The player waits in the east room, so a stalker, which heads for him, has a reason to
        // cross.
        Arena::put_player({15000, 0});
        const int actor = add_walker({8170, 0}, walk.status);
        sprite[actor].ang = 0;
        // Twelve tics at 32 units make 384, which takes a walker from 8170 to about 8554 if
        // nothing bars it, well past the limit of 8320.
        arena.run(12);
        EXPECT_EQ(sprite[actor].x > 8192 + 128, walk.enters) << walk.status << " " << walk.lotag << " " << walk.floor;
    }
}

TEST(Walkers, BounceOffAWallWithAHighNumber) {
    MapBuilder map;
    // Five rooms of 1000 walls use up numbers 0 to 4999, so the first wall of the last room, its
    // east side, is 5000. That is more than 12 bits can hold: cut to 12 bits it would read as 904.
    for (int room = 0; room < 5; ++room) map.add_room(sampledata::regular_polygon({room * 50000, 90000}, 20000, 1000));
    map.add_room({{4096, -4096}, {4096, 4096}, {-4096, 4096}, {-4096, -4096}}, kOpenRoom);
    map.set_start({0, 0}, 0);
    const Arena arena(map);
    const int actor = add_walker({3960, 2000}, Status::Patrol);
    sprite[actor].ang = 100;

    const int32_t hit = movesprite(actor, at_height(step_of(sprite[actor]), 0), kClipMovement);
    ASSERT_EQ(hit_index(hit), 5000);
    turn_from(sprite[actor], hit);
    // A bounce off a wall that runs along y reverses only the x part of the heading, which turns
    // angle a into a half turn minus a.
    EXPECT_EQ(sprite[actor].ang & kAngleMask, kHalfTurn - 100);
}

TEST(Walkers, OpenDoorsAndAreRunOverOnTracks) {
    MapBuilder map = two_rooms(SectorTag::VisibilityToggle);
    map.room(map.add_island(0, rectangle(2000, 2000, 3000, 3000), kOpenRoom)).hitag = VehicleTag::First;
    Arena arena(map);
    enemynewsector(Arena::add_actor({1000, 1000}, Status::Patrol));  // the first call of a run is skipped

    sprite[add_walker({8170, 0}, Status::Stroll)].ang = 0;
    // It starts 20 units outside the island, so a step of 32 carries it onto the track in the
    // first tic.
    const int careless = add_walker({3020, 2500}, Status::Stroll);
    // The number of the record is read before the run, because the sprite is deleted in it and the
    // record must be found empty afterwards.
    const int extension = sprite[careless].extra;
    arena.run();
    EXPECT_EQ(sector[1].visibility, 212);
    EXPECT_FALSE(sprite[careless].in_use());
    EXPECT_EQ(spriteXT[extension], xtrecord{});
    EXPECT_GE(all_with_status(Status::BodyPart).size(), 8U);
}

TEST(Flyer, KeepsMidwayAndItsPulseHits) {
    Arena arena;
    const int flyer = add_walker({4000, 0}, Status::Fly);
    record_of(flyer).weapon = kWeaponPulsar;
    arena.run(2);
    EXPECT_EQ(sprite[flyer].z, (kRoof + kGround) / 2);
    // After two tics the pulse is on its way but has not arrived; the loss of 8 health comes
    // during the next 15.
    EXPECT_EQ(all_with_status(Status::EnemyShot).size(), 1U);
    arena.run(15);
    EXPECT_EQ(health[0], 992);
}

TEST(Blows, HurtByWhatTheAttackerIs) {
    // A blow reaches 1024 units and not 1025. It costs the player 2 health, 4 from a hologram and
    // 8 from an android, which is itself gone afterwards.
    const struct {
        int fxmask, distance, health;
        bool survives;
    } cases[] = {
        {0, 1024, 998, true}, {0, 1025, 1000, true}, {kFxHologram, 500, 996, true}, {kFxAndroid, 500, 992, false}};
    for (const auto& blow : cases) {
        Arena arena;
        const int actor = Arena::add_actor({blow.distance, 0}, Status::Patrol);
        record_of(actor).fxmask = blow.fxmask;
        newstatus(actor, Status::Attack);
        arena.run(30);
        EXPECT_EQ(health[0], blow.health) << blow.fxmask;
        EXPECT_EQ(sprite[actor].statnum, blow.survives ? Status::Patrol : kFreeStatus) << blow.fxmask;
    }
}

TEST(ActorTrigger, WakesItsActorsOnceAndSpawnsACopy) {
    MapBuilder map = two_rooms(SectorTag::ActorTrigger);
    map.room(1).hitag = 7;
    const Arena arena(map);
    Arena::enter({9000, 0});
    // Without an actor to wake, the trigger keeps its hitag and can still go off later. Once it
    // has been answered the hitag is 0.
    EXPECT_EQ(sector[1].hitag, 7) << "nobody answered";

    const auto add_sleeper = [](int lotag, int hitag) {
        const int actor = Arena::add_actor({2000, 0}, Status::Inanimate);
        record_of(actor).basestat = Status::Chase;
        sprite[actor].lotag = lotag;
        sprite[actor].hitag = hitag;
        return actor;
    };
    const int sleeper = add_sleeper(0, 7);
    add_sleeper(0, 8);
    add_sleeper(SpriteTag::Untriggerable, 7);
    const int spawner = add_sleeper(SpriteTag::Spawner, 7);
    Arena::enter({9000, 0});

    const std::vector<int> awake = all_with_status(Status::Chase);
    // The sleepers with another hitag or the untriggerable tag stay asleep. The spawner also stays
    // as it is, and the second actor awake is a new sprite, placed 256 units to its west.
    ASSERT_THAT(awake, ElementsAre(sleeper, testing::Ne(spawner)));
    EXPECT_EQ(sprite[awake[1]].xy(), (Point2{2000 - 256, 0}));
    EXPECT_EQ(record_of(awake[1]).attackpic, kThug.attack);
    EXPECT_EQ(record_of(awake[1]).hitpoints, 0);
    // The attack picture is filled in for the copy only, so the spawner's own record is unchanged.
    EXPECT_EQ(record_of(spawner).attackpic, 0);
    EXPECT_EQ(sector[1].hitag, 0);
}

}  // namespace
