// The guns: their cadence, what each does to its target, and the score.
#include <gmock/gmock.h>

#include "game/level/kormission.h"
#include "game/level/sounds.h"
#include "game/player/korgun.h"
#include "game/player/shots.h"
#include "game/player/wounds.h"
#include "tests/game/arena.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The first shot takes 11 tics because the gun must first go through its opening frames; while the
// trigger stays down, the others follow 8 tics apart.
TEST(Pistol, HeldOnAnActorFiresEveryEighthTicUntilItFalls) {
    Arena arena;
    const int actor = Arena::add_actor({3000, 0}, Status::Patrol);
    record_of(actor).fxmask = kFxDropsRedCard;
    arena.input.bits |= kInputFire;

    std::vector<int> waits, hitpoints;
    for (int shot = 1; shot <= 5; ++shot) {
        // The wait ends on the tic that uses up the round, so the hitpoints read next already
        // include that hit: six less per shot, from 24 down to 0.
        waits.push_back(arena.run_until([shot] { return ammo2[0] == 50 - shot; }));
        hitpoints.push_back(record_of(actor).hitpoints);
    }
    EXPECT_THAT(waits, ElementsAre(11, 8, 8, 8, 8));
    EXPECT_THAT(hitpoints, ElementsAre(24, 18, 12, 6, 0));
    EXPECT_EQ(score[0], 200);
    EXPECT_THAT(all_with_status(Status::Spray), SizeIs(1));
    const spriterec& card = sprite[all_with_status(Status::Dropped).at(0)];
    EXPECT_EQ(card.picnum, Tile::RedKeyCard);
    EXPECT_EQ(card.xrepeat, 8);

    // The fall takes some tics more, and only then does the body become inactive.
    arena.run(12);
    EXPECT_EQ(sprite[actor].statnum, Status::Inactive);
}

TEST(Pistol, MarksTheWallItHitsAndStainsTheOneBehindAKill) {
    Arena arena;
    shootgun(0, Gun::Pistol);
    // The puff stands 48 units in front of the wall at x = 8192 and 2048 below the eye, as z grows
    // downwards.
    EXPECT_EQ(sprite[all_with_status(Status::Puff).at(0)].xyz(), (Point3{8192 - 48, 0, posz[0] + 2048}));

    // A single hitpoint makes the next shot fatal, and the actor stands 292 units from the wall,
    // near enough for the blood to reach it.
    record_of(Arena::add_actor({7900, 0}, Status::Patrol)).hitpoints = 1;
    shootgun(0, Gun::Pistol);
    const spriterec& stain = sprite[all_with_status(Status::WallBlood).at(0)];
    EXPECT_EQ(stain.x, 8192);
    // The stain faces back along -x, away from the wall and towards the shooter.
    EXPECT_EQ(stain.ang, kHalfTurn);
    arena.run(90);
    // The reference still names the same sprite: the stain runs through its pictures to the fifth
    // after the first and then stays as an inanimate one, while the puffs are gone.
    EXPECT_EQ(stain.picnum, Tile::WallBlood + 5);
    EXPECT_EQ(stain.statnum, Status::Inanimate);
    EXPECT_THAT(all_with_status(Status::Puff), IsEmpty());
}

// Follows one gun through its whole course: an empty gun stays in hand without firing again,
// another is brought up from rest, and concealing brings the gun back to frame 0.
TEST(GunInHand, RunsDryComesDownForAnotherAndIsConcealed) {
    Arena arena;
    ammo2[0] = 1;
    arena.input.bits |= kInputFire;
    arena.run(60);
    EXPECT_EQ(arena.times_played(Sound::PlayerGun + Gun::Pistol), 1);
    EXPECT_EQ(drawweap[0], 1);

    arena.select_gun(Gun::Shrike);
    arena.run_until([] { return lastgun[0] == Gun::Shrike; });
    EXPECT_EQ(fireseq[0], 0);
    EXPECT_EQ(drawweap[0], 0);

    arena.input.bits |= kInputFire;
    // The Shrike starts with 20 rounds, so 19 marks the first shot. That the count stays there for
    // sixty tics shows that choosing the gun already in hand lets go of the trigger.
    arena.run_until([] { return ammo3[0] == 19; });
    arena.select_gun(Gun::Shrike);
    arena.run(60);
    EXPECT_EQ(ammo3[0], 19) << "released";
    EXPECT_EQ(firedonetics[0], GunPhase::Ready);

    arena.input.bits |= kInputConceal;
    arena.run(30);
    EXPECT_EQ(fireseq[0], 0);
}

TEST(GunInHand, SomeNeedAFreshPressAndTheGloveNeedsTheMatrix) {
    Arena arena;
    // The previous tic's input already has the trigger down, so the Bazooka sees no new press and
    // stays at frame 0, whereas the Pistol starts to fire.
    oflags[0] = kInputFire;
    korfiregun(Gun::Bazooka, 0);
    EXPECT_EQ(fireseq[0], 0);
    korfiregun(Gun::Pistol, 0);
    EXPECT_EQ(fireseq[0], 1);

    EXPECT_FALSE(korhasweapon(Gun::Glove, 0));
    EXPECT_EQ(arena.message, "ONLY IN MATRIX");
    // The mission decides in both directions: the Glove is refused outside the Matrix and the
    // Pistol inside it.
    mission = kMatrixMission;
    EXPECT_TRUE(korhasweapon(Gun::Glove, 0));
    EXPECT_FALSE(korhasweapon(Gun::Pistol, 0));
}

// The pairs of distances mark the exact reach: Emp works at 768 and not at 769, Flamer at 2560 and
// not at 2561. Flamer uses its round even out of reach, whereas Force and Emp leave all ten.
TEST(Guns, EachDealsWithAnActorInItsOwnWay) {
    const struct {
        int gun, distance, rounds_left, status, score;
    } cases[] = {
        {Gun::Force, 3000, 10, Status::Inactive, 600}, {Gun::Shrike, 3000, 9, Status::Inactive, 200},
        {Gun::Orlow, 3000, 9, kFreeStatus, 200},       {Gun::Emp, 768, 10, Status::Inactive, 200},
        {Gun::Emp, 769, 10, Status::Patrol, 0},        {Gun::Flamer, 2560, 9, Status::Inactive, 0},
        {Gun::Flamer, 2561, 9, Status::Patrol, 0},     {Gun::Bazooka, 3000, 9, Status::Inactive, 200},
        {Gun::Glove, 3000, 9, Status::Inactive, 200},
    };
    for (const auto& shot : cases) {
        Arena arena;
        invaccutrak[0] = 1;
        ammunition(shot.gun, 0) = 10;
        const int actor = Arena::add_actor({shot.distance, 0}, Status::Patrol);
        record_of(actor).hitpoints = 4;
        record_of(actor).attackpic = 0;
        shootgun(0, shot.gun);
        // Shots that travel and bodies that fall need time, so the outcome is read after 130 tics
        // and not straight after the shot.
        arena.run(130);
        EXPECT_THAT((std::vector<int>{ammunition(shot.gun, 0), sprite[actor].statnum, score[0], health[0]}),
                    ElementsAre(shot.rounds_left, shot.status, shot.score, 1000))
            << "gun " << shot.gun << " at " << shot.distance;
    }
}

TEST(Guns, LeaveNothingBehindThatMisses) {
    Arena arena;
    for (int gun = 0; gun < Gun::Count; ++gun) {
        ammunition(gun, 0) = 1;
        shootgun(0, gun);
    }
    arena.run(200);
    // The one sprite left in use is the player's own; a shot, puff or explosion that failed to
    // clear itself away would raise the count.
    EXPECT_EQ(std::count_if(sprite.begin(), sprite.end(), [](const spriterec& body) { return body.in_use(); }), 1);
    EXPECT_EQ(arena.times_played(Sound::BombExplosion), 4);
    EXPECT_EQ(arena.times_played(Sound::ForceExplosion), 1);
}

// Calls killscore directly, so one living actor can serve for all the rows. The cause matters as
// much as the victim: a Civilian costs 500 when shot and nothing when the virus kills, unless the
// actor is an android.
TEST(Score, DependsOnTheVictimAndTheCause) {
    const struct {
        ActorClass victim;
        int fxmask, cause, points;
    } cases[] = {
        {ActorClass::Civilian, 0, caused_by(Gun::Pistol), -500}, {ActorClass::Civilian, 0, kByVirus, 0},
        {ActorClass::KorLord, 0, caused_by(Gun::Pistol), 500},   {ActorClass::KorLord, 0, kByVirus, 1500},
        {ActorClass::Civilian, kFxAndroid, kByVirus, 200},       {ActorClass{40}, 0, caused_by(Gun::Orlow), 50},
    };
    const Arena arena;
    const int actor = Arena::add_actor({3000, 0}, Status::Patrol);
    for (const auto& kill : cases) {
        // Starting at 1000 leaves room for the loss of 500, which the floor of zero would hide.
        score[0] = 1000;
        record_of(actor).actor_class = kill.victim;
        record_of(actor).fxmask = kill.fxmask;
        killscore(actor, 0, kill.cause);
        EXPECT_EQ(score[0] - 1000, kill.points);
    }
}

// One byte less than the 516 is refused, and so are values out of range in a block of the right
// length. The reader hands back a state that korgunload then puts in force, so a refusal changes
// nothing in the game.
TEST(GunBlock, RoundTripsAndRefusesAFrameThatTheGunLacks) {
    const Arena arena;
    ammo8[15] = 77;
    fireseq[0] = 4;
    ByteWriter writer;
    korgunsave(writer);
    ASSERT_EQ(writer.position(), 516U);
    const auto read = [](ByteSpan bytes) {
        ByteReader reader(bytes);
        return read_gun_state(reader);
    };

    ammo8[15] = 0;
    korgunload(read(writer.bytes()).value());
    EXPECT_EQ(ammo8[15], 77);
    EXPECT_FALSE(read(ByteSpan(writer.bytes()).first(515)));
    for (const auto& [offset, value] : {std::pair{0, 5}, {0, -1}, {448, 8}}) {
        Bytes damaged = writer.bytes();
        store_unaligned<int32_t>(&damaged[offset], value);
        EXPECT_FALSE(read(damaged)) << offset;
    }
}

}  // namespace
