// Items taken, carried and tossed; and how sprites are shown.
#include "game/actors/items.h"

#include <gmock/gmock.h>

#include "common/map_tags.h"
#include "engine/scene/draw_list.h"
#include "game/actors/sprite_views.h"
#include "game/app/koroptions.h"
#include "game/level/sounds.h"
#include "game/player/korgun.h"
#include "game/sectors/operate.h"
#include "game/ui/korscreen.h"
#include "tests/game/arena.h"

using testing::IsEmpty;

namespace {

// Puts a sprite of the tile at a fixed spot and runs the touch check for player 0. A taken sprite
// is no longer in use; a refused one is deleted here, so that the next call does not find it still
// lying there.
bool takes(int tile) {
    const int item = Arena::add({300, 200}, tile);
    checktouchsprite(0, 0);
    const bool taken = !sprite[item].in_use();
    if (!taken) rqdeletesprite(item);
    return taken;
}

// The index comes back even if the sprite was picked up, so a caller can ask whether it is still
// in use.
int carry(int index) {
    sprite[index].lotag = SpriteTag::Carriable;
    operatesprite(index);
    return index;
}

TEST(Pickups, AreTakenOnlyWhenOfUse) {
    Arena arena;
    EXPECT_FALSE(takes(Tile::LargeMedicKit));
    health[0] = 600;
    EXPECT_TRUE(takes(Tile::SmallMedicKit));
    EXPECT_EQ(health[0], 700);
    difficulty = kDifficultyHard;
    EXPECT_FALSE(takes(Tile::Donuts));

    EXPECT_TRUE(takes(Tile::BlueKeyCard));
    EXPECT_FALSE(takes(Tile::BlueKeyCard));
    EXPECT_FALSE(takes(Tile::PistolItem));

    // The clip brings 90 up to 100, and at 100 the box is refused.
    ammo2[0] = 90;
    EXPECT_TRUE(takes(Tile::PistolClip));
    EXPECT_EQ(ammo2[0], 100);
    EXPECT_FALSE(takes(Tile::PistolClipBox));

    EXPECT_FALSE(korhasweapon(Gun::Bazooka, 0));
    EXPECT_TRUE(takes(Tile::BazookaItem));
    EXPECT_TRUE(korhasweapon(Gun::Bazooka, 0));
    EXPECT_EQ(ammo7[0], 10);
    EXPECT_EQ(arena.message, "BAZOOKA");
    // One sound for each item taken: small medic kit, key card, clip and bazooka. The five
    // refusals are silent.
    EXPECT_EQ(arena.times_played(Sound::Pickup), 4);
}

TEST(Tossing, ARatLandsAsItself) {
    Arena arena;
    const int rat = Arena::add_actor({500, 0}, Status::Rodent);
    sprite[rat].picnum = record_of(rat).runpic = Tile::Rat;
    const int extension = sprite[rat].extra;
    carry(rat);
    EXPECT_EQ(arena.message, "LIVE RAT");
    EXPECT_TRUE(sprite[carry(Arena::add({500, 500}, Tile::Grenade))].in_use()) << "the hands are full";
    // The carried rat still owns its record, so a new actor must be given another one.
    EXPECT_NE(sprite[Arena::add_actor({-3000, 0}, Status::Patrol)].extra, extension);

    toss(0);
    // With nothing tossed, at(0) throws and fails the test instead of reading past the end.
    const int thrown = all_with_status(Status::Tossed).at(0);
    EXPECT_EQ(sprite[thrown].picnum, Tile::RatTossed);
    EXPECT_EQ(pickup.picnum, 0);
    arena.run_until([&] { return sprite[thrown].statnum != Status::Tossed; });
    EXPECT_EQ(sprite[thrown].statnum, Status::Rodent);
    EXPECT_EQ(sprite[thrown].picnum, Tile::Rat);
    EXPECT_EQ(sprite[thrown].lotag, SpriteTag::Carriable);
}

TEST(Tossing, WithNoRoomForASpriteFreesTheRecord) {
    const Arena arena;
    carry(Arena::add_actor({500, 0}, Status::Rodent));
    // While the actor is carried, pickup holds the number of its record. The loop below then uses
    // up every free sprite, so the toss cannot make one to hand the record to.
    const int extension = pickup.extra;
    while (rqinsertsprite(0, Status::Inactive) >= 0) continue;
    toss(0);
    EXPECT_EQ(spriteXT[extension].lock, kExtensionFree);
}

TEST(Tossing, AGrenadeExplodesOnLandAndInWater) {
    for (const int16_t ground : {int16_t{0}, SectorTag::Water}) {
        MapBuilder map = yard();
        // The island starts at x = 600, beyond the grenade's place at 300, so the throw comes down
        // on the ground under test.
        map.room(map.add_island(0, rectangle(600, -4000, 8000, 4000), kOpenRoom)).lotag = ground;
        Arena arena(map);
        carry(Arena::add({300, 0}, Tile::Grenade));
        toss(0);
        arena.run_until([] { return headspritestat[Status::Fused] >= 0; });
        // The result must be above 0: the fuse burns for a while before the explosion.
        EXPECT_GT(arena.run_until([] { return headspritestat[Status::Explosion] >= 0; }, 256), 0);
        EXPECT_THAT(all_with_status(Status::Fused), IsEmpty());
        EXPECT_EQ(arena.times_played(Sound::Splash), ground == 0 ? 0 : 2);
    }
}

TEST(StackedObject, FallsWhenItsSupportIsGone) {
    Arena arena;
    const int crate = Arena::add({3000, 0}, 1);
    sprite[crate].cstat = kSpriteBlocking | kSpriteHitscan;
    const int box = Arena::add({3000, 0}, 2, Status::Stacked);
    // z grows downwards, so the box starts 12288 units above the ground, held up by the crate.
    sprite[box].z = kGround - 64 * 48 * 4;
    arena.run(30);
    EXPECT_EQ(sprite[box].statnum, Status::Stacked);
    rqdeletesprite(crate);
    arena.run(14);
    EXPECT_EQ(sprite[box].statnum, Status::Inanimate);
    EXPECT_EQ(sprite[box].z, kGround);
}

TEST(SpriteViews, ShowTheSideThatFacesTheViewer) {
    // The viewer is at the origin and the sprite at x = 1000, so angle 1024 of the 2048 in a
    // circle faces the viewer. For tile 355 each view spans 256 units and lies four tiles on: 1151
    // still shows 355, 1152 shows 359, and 0, the back, shows 371. Views of the other side are
    // mirrored, as at 512.
    const struct {
        int tile, angle, shown;
        bool flipped;
    } cases[] = {
        {355, 1024, 355, false},  {355, 1151, 355, false},  {355, 1152, 359, false}, {355, 0, 371, false},
        {355, 512, 363, true},    {375, 1536, 379, false},  {350, 768, 351, true},   {1198, 0, 1210, false},
        {1074, 1536, 1076, true}, {1074, 512, 1076, false}, {390, 0, 390, false},    {-5, 0, -5, false},
    };
    for (const auto& view : cases) {
        tsprite[0] = {.x = 1000, .picnum = int16_t(view.tile), .ang = int16_t(view.angle), .extra = -1};
        spritesortcnt = 1;
        analyzesprites(0, 0, ViewKind::Front);
        EXPECT_EQ(tsprite[0].picnum, view.shown) << view.tile << " " << view.angle;
        EXPECT_EQ((tsprite[0].cstat & kSpriteFlipX) != 0, view.flipped) << view.tile << " " << view.angle;
    }
}

TEST(SpriteViews, InterpolateEffectsAndMarkOnlyWhatIsSeenAhead) {
    Arena arena;  // its records start unseen
    tsprite[0] = {.x = 200000, .statnum = Status::Puff, .owner = 9, .extra = 4};
    osprite[9] = {100000, 0, 0};
    // 49152 is three quarters of 65536, so x is 100000 + 0.75 * 100000 = 175000.
    smoothratio = 49152;
    spritesortcnt = 1;
    // The rear view goes first, as the front view sets the mark that must still be absent here.
    analyzesprites(0, 0, ViewKind::Rear);
    EXPECT_EQ(tsprite[0].x, 175000);
    EXPECT_EQ(spriteXT[4].aimask, 0);
    analyzesprites(0, 0, ViewKind::Front);
    EXPECT_EQ(spriteXT[4].aimask, kAiSeenThisFrame);
}

}  // namespace
