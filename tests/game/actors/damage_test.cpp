// Changes of status, damage, death, and explosions.
#include <gmock/gmock.h>

#include "common/map_tags.h"
#include "game/actors/actor.h"
#include "game/actors/viruses.h"
#include "game/app/koroptions.h"
#include "game/player/korgun.h"
#include "tests/game/arena.h"
#include "tests/support/scratch_folder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST(NewStatus, SetsPictureTimersAndBase) {
    // A lotag of 5, a hitag of 7 or a picture of 1 in a row means that newstatus left the value
    // alone. The request need not be the status that results: 309 ends as 305 with a different
    // timer, and 202 falls back to the base, 207. Some statuses, such as 203, become the new base,
    // while passing ones such as 302 leave it at 207.
    const struct {
        int request, status, picture, lotag, hitag, base;
    } cases[] = {
        {201, 201, kThug.stand, 5, 7, 207},
        {203, 203, kThug.walk, 0, 7, 203},
        {205, 205, kThug.walk, 0, 7, 207},
        {403, 403, kThug.walk, 5, 7, 403},
        {502, 502, kThug.walk, 0, 7, 502},
        {300, 300, kThug.attack, 64, 64, 207},
        {301, 301, kThug.death, 63, 63, 207},
        {302, 302, kThug.pain, 16, 7, 207},
        {305, 305, 1, 47, 64, 207},
        {309, 305, 1, 31, 0, 207},
        {310, 306, 1, 31, 0, 207},
        {311, 311, 1, 31, 256, 207},
        {313, 313, 1, 95, 7, 207},
        {322, 100, 1, 5, 7, 207},
        {202, 207, 1, 5, 7, 207},
        {304, 207, 1, 5, 7, 207},  // it has no such picture
    };
    const Arena arena;
    for (const auto& wanted : cases) {
        const int actor = Arena::add_actor({2000, 0}, Status::Patrol);
        spriterec& body = sprite[actor];
        // These marks differ from what newstatus sets, so an untouched field can be told from a
        // written one.
        body.picnum = 1;
        body.lotag = 5;
        body.hitag = 7;
        newstatus(actor, wanted.request);
        EXPECT_THAT((std::vector<int>{body.statnum, body.picnum, body.lotag, body.hitag, record_of(actor).basestat}),
                    ElementsAre(wanted.status, wanted.picture, wanted.lotag, wanted.hitag, wanted.base))
            << wanted.request;
    }
}

TEST(Damage, TakesHitPointsByMagnitude) {
    // Flight begins between 25 and 24 points left: 31 - 6 doesn't trigger it, 30 - 6 does. At
    // difficulty 0 a blow of 2 is enough to kill an actor with 3 points. A negative damage counts
    // by its size, an actor already below zero dies of any hit, and one in status 302 takes
    // nothing at all.
    const struct {
        int difficulty, status, before, damage, after;
        bool kills, flees;
    } cases[] = {
        {2, 207, 31, 6, 25, false, false},   {2, 207, 30, 6, 24, false, true},   {2, 207, 3, 5, 0, true, true},
        {0, 207, 3, 2, 0, true, true},       {2, 207, 127, -500, 0, true, true}, {2, 207, -56, 1, 0, true, true},
        {2, 302, 30, 500, 30, false, false},
    };
    const Arena arena;
    for (const auto& hit : cases) {
        const int actor = Arena::add_actor({2000, 0}, hit.status);
        record_of(actor).hitpoints = hit.before;
        difficulty = hit.difficulty;
        EXPECT_EQ(damagesprite(actor, hit.damage), hit.kills) << hit.before;
        EXPECT_EQ(record_of(actor).hitpoints, hit.after) << hit.before;
        EXPECT_EQ((record_of(actor).aimask & kAiFlees) != 0, hit.flees) << hit.before;
    }
}

TEST(Damage, PainAndAKillInOneTicLeaveABody) {
    Arena arena;
    const int actor = Arena::add_actor({2000, 0}, Status::Patrol);
    damagesprite(actor, 6);
    // The second blow falls before a tic has run, so the actor goes from pain to death without its
    // pain being shown. The pictures must be those of one unbroken death.
    damagesprite(actor, 100);

    std::vector<int> pictures;
    arena.run_until([&] {
        if (pictures.empty() || pictures.back() != sprite[actor].picnum) pictures.push_back(sprite[actor].picnum);
        // The picture is noted before the status is tested, so the one that remains when dying
        // ends is part of the list.
        return sprite[actor].statnum != Status::Dying;
    });
    EXPECT_THAT(pictures, ElementsAre(390, 391, 392, 393));
    arena.run(20);
    EXPECT_EQ(sprite[actor].statnum, Status::Inactive);
    // With no flags left the body neither blocks movers nor stops shots.
    EXPECT_EQ(sprite[actor].cstat, 0);
    EXPECT_THAT(arena.sounds, ElementsAre(testing::AllOf(testing::Ge(129), testing::Le(136))));
}

TEST(Death, DropsOneItemOrRevealsAnImpostor) {
    // The first row has two cards and a weapon to give, and only the red card falls. An item of 0
    // means that nothing may be dropped, as with the impostors.
    const struct {
        int fxmask, weapon, item;
        std::string message;
    } cases[] = {
        {kFxDropsRedCard | kFxDropsBlueCard, kWeaponShrike, Tile::RedKeyCard, ""},
        {kFxDropsBlueCard, 0, Tile::BlueKeyCard, ""},
        {0, kWeaponKralov, Tile::PistolClip, ""},
        {kFxAndroid, kWeaponShrike, 0, "WAS AN ANDROID"},
        {kFxHologram, 0, 0, "WAS A HOLOGRAM"},
    };
    for (const auto& dead : cases) {
        Arena arena;
        const int actor = Arena::add_actor({5000, 0}, Status::Patrol);
        record_of(actor).fxmask = dead.fxmask;
        record_of(actor).weapon = dead.weapon;
        damagesprite(actor, 100);
        arena.run(400);

        const std::vector<int> items = all_with_status(Status::Inanimate);
        EXPECT_EQ(items.empty() ? 0 : sprite[items[0]].picnum, dead.item);
        EXPECT_LE(items.size(), 1U);
        EXPECT_EQ(arena.message, dead.message);
        // An impostor leaves a message and no body; for the others it is the reverse.
        EXPECT_EQ(sprite[actor].in_use(), dead.message.empty());
    }
}

TEST(Death, InWaterLeavesABodyAfloatInItsPool) {
    MapBuilder map = yard();
    const int pool = map.add_island(0, rectangle(2000, -500, 3000, 500), kOpenRoom);
    map.room(pool).lotag = SectorTag::Water;
    Arena arena(map);
    const int actor = Arena::add_actor({2500, 0}, Status::Patrol);
    damagesprite(actor, 100);
    arena.run(600);
    EXPECT_EQ(sprite[actor].statnum, Status::Floating);
    EXPECT_EQ(sprite[actor].sectnum, pool);
    // The body is 64 * 48 * 4 = 12288 high, so this depth is half of it. The wide tolerance leaves
    // room for it to bob up and down.
    EXPECT_NEAR(sprite[actor].z, kGround + 64 * 48 * 2, 2048);
}

TEST(Barrels, GoOffInAChainWithinTheTicOfTheShot) {
    MapBuilder map = yard();
    // A value unlike those of the flash, so that the return to it can be recognised at the end.
    map.room(0).visibility = 40;
    Arena arena(map);
    // The first barrel stands in the line of fire. The others are 500 further and 400 to either
    // side, about 640 from it, and can only go off through its blast.
    for (const Point2 place : {Point2{2500, 0}, {3000, 400}, {3000, -400}})
        sprite[Arena::add(place, Tile::LargeBarrel, Status::LargeBarrel)].cstat = kSpriteBlocking | kSpriteHitscan;
    const int bystander = Arena::add_actor({4000, 1000}, Status::Patrol);

    arena.input.bits |= kInputFire;
    // The run stops in the tic in which the first round is spent, so everything checked next must
    // have happened within it.
    arena.run_until([] { return ammo2[0] < 50; });
    EXPECT_THAT(all_with_status(Status::LargeBarrel), IsEmpty());
    // The test has to stop here if there is no explosion, since the next line reads the first one.
    ASSERT_THAT(all_with_status(Status::Explosion), SizeIs(3));
    EXPECT_EQ(sprite[all_with_status(Status::Explosion)[0]].picnum, Tile::LargeExplosion);
    EXPECT_EQ(health[0], 850);
    EXPECT_EQ(sprite[bystander].statnum, Status::Dying);

    std::vector<int> visibilities;
    // The room is sampled before each further tic, so the first value belongs to the tic of the
    // shot. The light flickers for three tics and then the old visibility is back.
    for (int tic = 0; tic < 4; ++tic, arena.run()) visibilities.push_back(sector[0].visibility);
    EXPECT_THAT(visibilities, ElementsAre(0, 128, 0, 40));
}

TEST(Viruses, FlamesDriveAnActorWildAndCharIt) {
    Arena arena;
    const int actor = Arena::add_actor({4000, 3000}, Status::Patrol);
    EXPECT_TRUE(attachvirus(actor, Tile::Flames));
    // An actor that already burns is not given a second virus.
    EXPECT_FALSE(attachvirus(actor, Tile::Flames));
    EXPECT_EQ(sprite[actor].statnum, Status::Pinball);

    // The fire needs exactly 78 tics to bring it down. By then the actor has run about, and the
    // virus goes with its host.
    EXPECT_EQ(arena.run_until([&] { return sprite[actor].statnum == Status::Dying; }), 13 * 6);
    EXPECT_NE(sprite[actor].x, 4000);
    EXPECT_THAT(all_with_status(Status::ActorVirus), IsEmpty());
}

TEST(Viruses, APlayerWhoCatchesFireBurnsToDeath) {
    Arena arena;
    EXPECT_TRUE(playervirus(0, Tile::Flames));
    EXPECT_FALSE(playervirus(0, Tile::Flames));
    arena.run(8);
    // Eight tics of burning cost 32 health, two bites of 16.
    EXPECT_EQ(health[0], 1000 - 2 * 16);
    arena.run_until([] { return health[0] <= 0; });
    EXPECT_EQ(arena.message, "BURNED");
    EXPECT_THAT(all_with_status(Status::PlayerVirus), IsEmpty());
}

TEST(ActorChecks, APlayerSpriteOrAMissingRecordEndsTheGame) {
    const ScratchFolder folder;  // for the settings that the end writes
    Arena arena;
    // EXPECT_EXIT runs the statement in a child process, so the end of the game doesn't end the
    // test, and whatever the call changed is not seen by the lines below.
    EXPECT_EXIT(damagesprite(playersprite[0], 1), testing::ExitedWithCode(1), "");
    // Arena::add places a bare sprite, without the record that a chasing actor needs, and the
    // first tic must notice that.
    Arena::add({100, 2000}, 1, Status::Chase);
    EXPECT_EXIT(arena.run(), testing::ExitedWithCode(1), "");
}

}  // namespace
