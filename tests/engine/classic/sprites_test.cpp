// The masked pass: the four kinds of sprite, masked walls, and their order.
#include "engine/art/voxels.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/pick.h"
#include "engine/world/automap.h"
#include "tests/support/stage/one_room.h"
#include "tools/sampledata/kit/voxel_file.h"

using namespace sampledata;

namespace {

// Puts sprites of each kind into the one-room map, draws it, and checks which pixels they cover,
// what hides them and which is drawn last. Drawing has two passes: drawrooms fills tsprite and
// counts the entries in spritesortcnt, then drawmasks draws them and uses the list up. Most tests
// run both through look, while those that inspect or alter the list call the passes separately and
// work in between.
class Sprites : public OneRoom {
protected:
    static constexpr int16_t kCubeTile = 7;

    // Stands a cube of 32 voxels a side in for kCubeTile. Its coarser level is blue.
    Sprites() {
        const Bytes fine = voxel_file({32, 32, 32}, 1, [](Point3) { return kRed; });
        const Bytes coarse = voxel_file({16, 16, 16}, 1, [](Point3) { return kBlue; });
        // The first image gives up its last 768 bytes so that the coarse level follows the fine
        // one directly, and the tail of the coarse image ends the whole.
        Bytes both(fine.begin(), fine.end() - 768);
        both.insert(both.end(), coarse.begin(), coarse.end());
        EXPECT_TRUE(load_voxel_image(0, both));
        stage.put_tile(kCubeTile, flat_tile(8, 8, 1));
        tiletovox[kCubeTile] = 0;
    }
    // The two are the user's settings, which no start of the engine resets.
    ~Sprites() override {
        usevoxels = voxels_were_used;
        novoxmips = mips_were_skipped;
    }

    // One red sprite of the kind, in plain view.
    spriterec& add(int kind, Point2 where = {1024, 0}) {
        spriterec& added = map.add_sprite(where, kind == kSpriteVoxel ? kCubeTile : kRed);
        // A voxel sprite keeps its ordinary cstat, since tiletovox is what turns its tile into a
        // model. A floor sprite is put below the eye, where its upper side shows; z grows
        // downwards.
        if (kind != kSpriteVoxel) added.cstat = static_cast<int16_t>(kind);
        if (kind == kSpriteFloor) added.z = 4096;
        added.ang = kHalfTurn;
        return added;
    }

    // Read before the constructor's body and the test can change the settings. Each test gets a
    // fixture of its own, so the destructor restores them even when an assertion ends the test
    // early.
    const bool voxels_were_used = usevoxels;
    const bool mips_were_skipped = novoxmips;
};

constexpr int kKinds[] = {kSpriteFace, kSpriteWall, kSpriteFloor, kSpriteVoxel};

TEST_F(Sprites, FaceSpriteIsFourFifthsAsWideAsAWallSprite) {
    spriterec& picture = add(kSpriteFace);
    look();
    EXPECT_EQ(box_around(kRed), (PixelBox{97, 223, 36, 162}));
    picture.cstat = kSpriteWall;
    look();
    EXPECT_EQ(box_around(kRed), (PixelBox{80, 240, 36, 163}));

    stage.resize(1920, 1080);
    picture.cstat = kSpriteFace;
    look();
    EXPECT_EQ(box_around(kRed), (PixelBox{673, 1247, 194, 884}));
}

TEST_F(Sprites, TranslucencyReadsTheTableEitherWayRoundAndSkipsTheClearColour) {
    // The colour already on the screen picks the row and the sprite's colour the entry within it;
    // the reverse flag swaps the two. Hence 1 without the flag and 2 with it.
    transluc[kFar * 256 + kRed] = 1;
    transluc[kRed * 256 + kFar] = 2;
    stage.put_tile(kRed, make_tile(64, 64, [](int x, int) { return x < 32 ? kRed : 255; }));
    spriterec& picture = add(kSpriteFace);
    for (const auto& [flags, blend] : {std::pair{0, 1}, {kSpriteReverseBlend, 2}}) {
        picture.cstat = static_cast<int16_t>(kSpriteTranslucent | flags);
        look();
        EXPECT_EQ(getpixel(130, 100), blend);
        EXPECT_EQ(getpixel(190, 100), kFar);
    }
}

TEST_F(Sprites, EveryKindIsPickedAndMappedInViewButNotBehindAPillar) {
    automapping = 1;
    const MapBuilder empty = map;
    for (const int kind : kKinds) {
        for (const bool hidden : {false, true}) {
            map = empty;
            if (hidden) map.add_hole(0, rectangle(100, -200, 200, 200));
            look();
            const uint32_t without = frame_crc();
            add(kind).xrepeat = 32;
            searchit = kSearchWanted;
            searchx = 160;
            searchy = kind == kSpriteFloor ? 135 : 150;
            look();
            EXPECT_EQ(frame_crc() == without, hidden) << kind;
            EXPECT_EQ(searchstat, hidden ? kPickWall : kPickSprite) << kind;
            EXPECT_EQ(show2dsprite.test(0), !hidden) << kind;
            // The marks pile up from view to view. Without this, the sprite seen in the first pass
            // would still be marked when the pillar hides it in the second.
            clear_automap();
        }
    }
}

TEST_F(Sprites, StepsInFrontCutOffTheFeetOfEveryKind) {
    map.add_island(0, rectangle(300, -900, 400, 900), {-16384, 1200, kSide, kFloor, kCeiling});
    const MapBuilder empty = map;
    for (const int kind : kKinds) {
        map = empty;
        add(kind);
        look();
        // At this size of screen a height z at distance d lies z * 8 / d rows from row 100. The
        // step's far edge gives 1200 * 8 / 400 = 24, so row 124 and everything below it belongs to
        // the step.
        EXPECT_EQ(box_around(kRed).bottom, 123) << kind;  // the step's far edge is at row 124
    }
}

TEST_F(Sprites, OneSidedSpritesShowOnlyTheirFront) {
    // The eye is at z = 0 and looks along angle 0, so a wall sprite faces it at a half turn. A
    // floor sprite shows its front from above, or from below when flipped; level with the eye it
    // is edge-on and shows nothing.
    const struct {
        int cstat, angle, z;
        bool shown;
    } cases[] = {{kSpriteWall, kHalfTurn, 8192, true},
                 {kSpriteWall, 0, 8192, false},
                 {kSpriteFloor, 0, 4096, true},
                 {kSpriteFloor, 0, -4096, false},
                 {kSpriteFloor | kSpriteFlipY, 0, 4096, false},
                 {kSpriteFloor | kSpriteFlipY, 0, -4096, true},
                 {kSpriteFloor | kSpriteFlipY, 0, 0, false}};
    spriterec& picture = add(kSpriteFace);
    for (const auto [cstat, angle, z, shown] : cases) {
        picture.cstat = static_cast<int16_t>(cstat | kSpriteOneSided);
        picture.ang = static_cast<int16_t>(angle);
        picture.z = z;
        look();
        EXPECT_EQ(count_pixels(kRed) > 0, shown) << cstat << ' ' << angle << ' ' << z;
    }
}

TEST_F(Sprites, NearerSpriteBehindASlantingMaskedWallIsDrawnBeforeIt) {
    // The glass runs from (600, -600) to (1900, 600). At x = 1100 it is at y = -138, so the red
    // sprite at y = -500 is behind it, though nearer than the one at x = 1700. Distance alone
    // cannot settle the order: red has to come before the glass, which then covers it, and the
    // sprite at x = 800 after it.
    const int booth =
        map.add_island(0, {{600, -600}, {1900, 600}, {1900, -900}}, {-16384, 8192, kSide, kFloor, kCeiling});
    wallrec& glass = map.wall_near(0, {1250, 0});
    ASSERT_EQ(glass.nextsector, booth);
    glass.cstat = kWallMasked;
    glass.overpicnum = kBlue;
    add(kSpriteFace, {1100, -500}).xrepeat = 8;  // behind the glass
    map.add_sprite({1700, 800}, kFloor);         // farther away, but on this side of it
    map.add_sprite({800, -100}, kFar).xrepeat = 8;
    look();
    EXPECT_EQ(count_pixels(kRed), 0);
    EXPECT_EQ(getpixel(140, 120), kFar);
    EXPECT_EQ(spritesortcnt, 0);
}

TEST_F(Sprites, AmongSpritesInOnePlaceTheLowestStatusIsOnTop) {
    spriterec& red = add(kSpriteFace);
    spriterec& blue = map.add_sprite({1024, 0}, kBlue);
    red.statnum = 1;
    look();
    EXPECT_EQ(getpixel(160, 100), kBlue);
    blue.statnum = 2;
    look();
    EXPECT_EQ(getpixel(160, 100), kRed);

    blue.statnum = 1;
    blue.yrepeat = 16;  // no longer reaches eye height
    look();
    EXPECT_EQ(getpixel(160, 150), kRed);
}

TEST_F(Sprites, VoxelModelHasItsSizeAndGetsCoarserWithDistance) {
    spriterec& cube = add(kSpriteVoxel);
    cube.cstat = kSpriteCentred;
    cube.z = 0;
    look();
    // Its near face, 410 units wide and 8192 high, is about 820 units away.
    const PixelBox box = box_around(kRed);
    // Both sizes come to 80: 160 * 410 / 820 columns and 8192 * 8 / 820 rows. Centred at eye
    // height, the cube is seen head-on and shows only this face.
    EXPECT_NEAR(box.right - box.left + 1, 80, 3);
    EXPECT_NEAR(box.bottom - box.top + 1, 80, 3);
    EXPECT_NEAR(count_pixels(kRed), box.area(), box.area() / 20);

    cube.xrepeat = cube.yrepeat = 10;
    look();
    EXPECT_GT(count_pixels(kBlue), 0);
    novoxmips = true;
    look();
    EXPECT_EQ(count_pixels(kBlue), 0);
    usevoxels = false;
    look();
    EXPECT_TRUE(count_pixels(1) > 0 && count_pixels(kRed) == 0);
}

TEST_F(Sprites, EntriesThatTheProgramSpoilsDrawNothing) {
    add(kSpriteFace);
    look(kHalfTurn);
    // These two lines prepare the last two spoilers: kBlue now leads to a voxel number far out of
    // range, and the cube's own model is scaled down until nothing is left to draw.
    tiletovox[kBlue] = 70000;
    voxscale[0] = 1;
    void (*const spoilers[])(spriterec&) = {
        [](spriterec& entry) { entry.picnum = -1; },  // tile 0, which is empty
        [](spriterec& entry) { entry.picnum = 30000; },
        [](spriterec& entry) { entry.owner = -1; },
        [](spriterec& entry) { entry.owner = 30000; },
        [](spriterec& entry) { entry.sectnum = kFreeSector; },
        [](spriterec& entry) { entry.yrepeat = 0; },
        [](spriterec& entry) { entry.cstat = kSpriteVoxel; },  // an empty slot
        [](spriterec& entry) { entry.picnum = kBlue; },
        [](spriterec& entry) { entry.picnum = kCubeTile; },
    };
    for (const auto& spoil : spoilers) {
        drawrooms(0, 0, 0, 0, kLevelHorizon, 0);
        const uint32_t without = frame_crc();
        ASSERT_EQ(spritesortcnt, 1);
        // The list is open to changes between the passes, so drawmasks has to check each entry
        // again. The checksum taken before it is that of the room without the sprite.
        spoil(tsprite[0]);
        drawmasks();
        EXPECT_EQ(frame_crc(), without) << &spoil - spoilers;
    }
}

TEST_F(Sprites, OnlySoManyAreCollected) {
    // One sprite more than the list holds. The count is read before drawmasks, which would bring
    // it back to 0.
    for (int i = 0; i <= kMaxSpritesOnScreen; ++i) add(kSpriteFace, {500 + i / 2, i % 64}).xrepeat = 1;
    map.install();
    drawrooms(0, 0, 0, 0, kLevelHorizon, 0);
    EXPECT_EQ(spritesortcnt, kMaxSpritesOnScreen);
    drawmasks();
    EXPECT_GT(count_pixels(kRed), 0);
}

}  // namespace
