// What the polygon modes put where. The judges are plain geometry and the classic renderer.
#include <functional>

#include "engine/art/tiles.h"
#include "engine/platform/video.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/pick.h"
#include "engine/scene/scans.h"
#include "engine/world/automap.h"
#include "tests/engine/polygon/polygon_stage.h"
#include "tests/support/stage/showcase.h"

using namespace sampledata;

namespace {

class EveryMode : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Polygons, EveryMode,
                         testing::Values(kRenderFlatPolygons, kRenderSoftwarePolygons, kRenderOpenGl));

TEST_P(EveryMode, AWallCoversWhatGeometrySays) {
    PolygonStage stage(GetParam());
    const PlainRoom room(stage);
    // The wall is 2048 away and reaches 1024 to each side: 160 * 1024 / 2048 = 80 columns either
    // way from 160. Its 8192 z units up and down come to 32 rows either way from 100.
    EXPECT_TRUE(is_near(room.look().box_around(palette_rgb(PlainRoom::kFar)), {80, 239, 68, 131}));

    // The window is 160 x 100, half the screen each way, so the wall shrinks to 40 columns and 16
    // rows either side of the window's middle at (180, 90). What lies outside the window must stay
    // unpainted.
    setview(100, 40, 259, 139);
    const Picture windowed = room.look();
    EXPECT_TRUE(is_near(windowed.box_around(palette_rgb(PlainRoom::kFar)), {140, 219, 74, 105}));
    EXPECT_EQ(windowed.count(palette_rgb(PolygonStage::kUnpainted)), 320 * 200 - 160 * 100);
}

TEST_P(EveryMode, NoPixelIsLeftOutWhileTurningPitchingAndRolling) {
    PolygonStage stage(GetParam());
    const Rgb unpainted = palette_rgb(PolygonStage::kUnpainted);
    int view = 0, level_holes = 0, tilted_holes = 0;
    // Each place is a copy, so its angle can be changed freely. The view number runs on from place
    // to place, which gives each place other angles and pitches than the one before.
    for (MapStart place : showcase::install(stage)) {
        for (int step = 0; step < 16; ++step, ++view) {
            place.ang = static_cast<int16_t>(view * 171 & kAngleMask);
            // The tilted look of the step before may have left a roll, which would spoil the level
            // count.
            setrollangle(0);
            level_holes += stage.look(place).count(unpainted);
            // Only odd steps roll, so even ones test pitch by itself.
            setrollangle(step % 2 * view * 37);
            tilted_holes += stage.look(place, view * 53 % 200).count(unpainted);
        }
    }
    EXPECT_EQ(level_holes, 0);
    EXPECT_LT(tilted_holes, 8) << "of five million pixels; tilting rounds each corner by itself";
}

TEST_P(EveryMode, PitchAndRollTurnThePicture) {
    PolygonStage stage(GetParam());
    const PlainRoom room(stage);
    const Rgb far = palette_rgb(PlainRoom::kFar);

    // Pitched up by atan(40 / 160), the wall's edges at atan(0.2) above and below the horizon move to these rows.
    const PixelBox pitched = room.look(0, kLevelHorizon + 40).box_around(far);
    // The top edge ends up 14.04 - 11.31 = 2.73 degrees below the middle, 160 * tan = 7.6 rows,
    // and the bottom edge 25.35 degrees, 75.8 rows. The bottom edge is now the nearer one, at 0.92
    // of the depth, so it sets the width: 80 / 0.92 = 87 columns either side.
    EXPECT_TRUE(is_near(pitched, {73, 246, 108, 175}));

    // A quarter turn swaps the half sizes: 80 columns become rows 100 - 80 to 100 + 79, and 32
    // rows become columns 160 - 32 to 160 + 31. The floor comes to lie on the left.
    setrollangle(kQuarterTurn);
    const Picture rolled = room.look();
    EXPECT_TRUE(is_near(rolled.box_around(far), {128, 191, 20, 179}));
    EXPECT_EQ(rolled.at(5, 100), palette_rgb(PlainRoom::kFloor));
}

TEST_P(EveryMode, AMirrorPassIsFlipped) {
    PolygonStage stage(GetParam());
    const PlainRoom room(stage);
    // The view is turned by 100 so that the wall is off centre; a straight view would look the
    // same flipped.
    const PixelBox plain = room.look(100).box_around(palette_rgb(PlainRoom::kFar));
    // Drawing clears this flag, as the last check shows, so it has to be set again for each mirror
    // pass.
    inpreparemirror = true;
    const PixelBox mirrored = room.look(100).box_around(palette_rgb(PlainRoom::kFar));
    EXPECT_TRUE(is_near(mirrored, {319 - plain.right, 319 - plain.left, plain.top, plain.bottom}));
    EXPECT_FALSE(inpreparemirror);
}

TEST_P(EveryMode, HostileTileNumbersAndPlacesAreSafe) {
    PolygonStage stage(GetParam());
    PlainRoom room(stage);
    // Tile 0 stands in for numbers out of range, so the wall with tile -5 must show this colour.
    // Its odd size, 3 x 1, is no power of two across.
    stage.put_tile(0, flat_tile(3, 1, PlainRoom::kSprite));
    room.far_wall().picnum = -5;
    room.map.room(0).floorpicnum = 30000;
    room.map.room(0).ceilingpicnum = kMaxTiles - 1;
    room.map.room(0).ceilingstat = kPlaneParallax;
    pskyoff[0] = 1;
    for (const int kind : {kSpriteFace, kSpriteWall, kSpriteFloor, kSpriteVoxel}) {
        // The sprites stand almost square to the line of sight, outside the view, and so cannot
        // cover the pixel that is checked.
        for (const int tile : {-1, 5000, 20000})
            room.map.add_sprite({17, 900}, tile).cstat = static_cast<int16_t>(kind);
    }
    EXPECT_EQ(room.look().at(160, 100), palette_rgb(PlainRoom::kSprite));

    // Outside every sector and looking away, a mirror pass has no bunch to begin with.
    inpreparemirror = true;
    // The request must be answered and switched off even though nothing was drawn, or it would
    // stay pending into a later frame.
    searchit = kSearchWanted;
    stage.look({.x = 9000, .y = 0, .z = 0, .ang = 0, .sectnum = -1});
    EXPECT_EQ(searchstat, kPickNothing);
    EXPECT_EQ(searchit, kSearchOff);
}

TEST(PolygonScene, MoreWallsThanTheListsHoldStillDraw) {
    PolygonStage stage(kRenderSoftwarePolygons);
    PlainRoom room(stage);
    sampledata::Outline saw = {{-100, -30000}};
    // The teeth alternate between x 40000 and 40008, so each one is a wall of its own facing the
    // eye, 500 more than the list has room for.
    for (int tooth = 0; tooth < kMaxScans + 500; ++tooth) saw.push_back({40000 + tooth % 2 * 8, -30000 + tooth * 13});
    saw.push_back({-100, 30000});
    room.map = {};
    room.map.add_room(saw, {-80000, 80000, PlainRoom::kFar, PlainRoom::kFloor, PlainRoom::kCeiling});
    room.map.set_start({0, 0}, 0);
    EXPECT_EQ(room.look().at(160, 100), palette_rgb(PlainRoom::kFar));
    // The count stops exactly at the limit: further walls are dropped, not written past the end.
    EXPECT_EQ(numscans, kMaxScans);
}

TEST(PolygonScene, OnlyWhatIsSeenGoesOnTheOverheadMap) {
    PolygonStage stage(kRenderSoftwarePolygons);
    PlainRoom room(stage);
    const int ahead = room.map.add_room(rectangle(2048, -512, 3072, 512));
    const int behind = room.map.add_room(rectangle(-3072, -512, -2048, 512));
    room.map.add_sprite({1000, 0}, PlainRoom::kSprite);
    // This sprite shares the visible sector with the first but is behind the eye, so sprites have
    // to be judged one by one and not by their sector.
    room.map.add_sprite({-1000, 0}, PlainRoom::kSprite).cstat = kSpriteWall;
    automapping = 1;
    room.look();
    EXPECT_TRUE(show2dsector.test(ahead));
    EXPECT_FALSE(show2dsector.test(behind));
    EXPECT_TRUE(show2dsprite.test(0));
    EXPECT_FALSE(show2dsprite.test(1));
}

// ---- Against the classic renderer

constexpr int16_t kBlocks = 20, kCutOut = 21, kPlain = 22, kTall = 23;

// Every block of 8 x 8 texels has a colour of its own, so that any shift, flip or stretch shows.
uint8_t block_colour(int x, int y) {
    // Eight columns step by 8 and eight rows by 1, which gives 32 to 95 without repeats in a 64 x
    // 64 tile. Texel (17, 9) gets 32 + 16 + 1 = 49.
    return static_cast<uint8_t>(32 + x / 8 * 8 + y / 8);
}

// A room that looks, over a step and under a lintel, into a second.
MapBuilder two_rooms() {
    MapBuilder map;
    map.add_room({{-1500, -900}, {1800, -1300}, {1800, 1100}, {-1500, 1100}},
                 {-14000, 9000, kBlocks, kBlocks, kBlocks});
    // z grows downwards: the floor at 3000 is above the first room's 9000, which makes the step,
    // and the ceiling at -6000 is below its -14000, which makes the lintel.
    map.add_room(rectangle(1800, -700, 3000, 800), {-6000, 3000, kPlain, kPlain, kPlain});
    map.set_start({200, 100}, 60);
    map.start().z = 0;
    return map;
}

// One change to the two rooms, with the name that a failed comparison prints.
struct Dressing {
    std::string name;
    std::function<void(MapBuilder&)> apply;
};

Dressing planes(int stat, int heinum = 0) {
    // The captures are copies, because the function is called long after these arguments are gone.
    return {"planes " + std::to_string(stat), [=](MapBuilder& map) {
                sectorrec& room = map.room(0);
                room.floorstat = room.ceilingstat = static_cast<int16_t>(stat);
                room.floorheinum = room.ceilingheinum = static_cast<int16_t>(heinum);
                if (stat & kPlaneParallax) room.floorpicnum = room.ceilingpicnum = kTall;
                // Floor and ceiling get the two pannings the other way round, so that mixed up
                // axes show.
                room.floorxpanning = room.ceilingypanning = 30;
                room.floorypanning = room.ceilingxpanning = 70;
            }};
}

Dressing walls(int cstat) {
    return {"walls " + std::to_string(cstat), [=](MapBuilder& map) {
                for (wallrec* edge : map.walls(0)) {
                    // Masked and one-way bits make sense only where there is a sector behind, so
                    // outer walls lose them and keep the rest.
                    edge->cstat =
                        static_cast<int16_t>(edge->nextsector < 0 ? cstat & ~(kWallMasked | kWallOneWay) : cstat);
                    // A one-way wall gets the solid tile, a masked one the tile with a hole,
                    // through which the second room shows.
                    edge->overpicnum = cstat & kWallOneWay ? kBlocks : kCutOut;
                    edge->xpanning = 21;
                    edge->ypanning = 77;
                    edge->yrepeat = 11;
                }
                // The other side of the opening pans by 200 and not 77, so it shows from which
                // side the step took its texture.
                map.portal(1, 0).ypanning = 200;
            }};
}

Dressing one_sprite(int cstat, int angle, int32_t z) {
    return {"sprite " + std::to_string(cstat), [=](MapBuilder& map) {
                spriterec& added = map.add_sprite({1100, 200}, kCutOut);
                added.cstat = static_cast<int16_t>(cstat);
                added.ang = static_cast<int16_t>(angle);
                added.z = z;
                added.xrepeat = 56;
                added.yrepeat = 40;
                // A face sprite loses its offset along the axis it is mirrored in. Mirrored wall
                // and floor sprites keep 7 and 5.
                added.xoffset = cstat == (kSpriteFace | kSpriteFlipX) ? 0 : 7;
                added.yoffset = cstat == (kSpriteFace | kSpriteFlipY) ? 0 : 5;
            }};
}

std::vector<Dressing> dressings() {
    std::vector<Dressing> all;
    // The unary plus makes a plain int of each constant, so that all values in the braces have one
    // type and the loop can deduce it. The cases add up to 14 planes, 1 sky, 12 walls and 25
    // sprites.
    for (const int aligned : {0, +kPlaneAlignToWall}) {
        for (const int stat :
             {0, +kPlaneSwapAxes, +kPlaneFlipX, kPlaneFlipY | kPlaneHalfScale, kPlaneSwapAxes | kPlaneFlipY})
            all.push_back(planes(aligned | stat));
        all.push_back(planes(aligned | kPlaneSloped, -700));
        all.push_back(planes(aligned | kPlaneSloped | kPlaneSwapAxes, 1100));
    }
    all.push_back(planes(kPlaneParallax));
    for (const int kind : {0, +kWallMasked, +kWallOneWay}) {
        for (const int cstat : {0, +kWallAlignBottom, +kWallFlipX, kWallFlipY | kWallSwapBottom})
            all.push_back(walls(kind | cstat));
    }
    for (const int cstat : {0, +kSpriteFlipX, +kSpriteFlipY, +kSpriteCentred, +kSpriteOneSided}) {
        all.push_back(one_sprite(kSpriteFace | cstat, 0, 6000));
        all.push_back(one_sprite(kSpriteWall | cstat, 900, 6000));
        // A z of 12000 is below the floor at 9000, so this sprite is partly sunk into it.
        all.push_back(one_sprite(kSpriteWall | cstat, 150, 12000));
        // Floor sprites lie at 7000 and -7000, below and above the eye at 0, so they are seen from
        // both sides, which matters for one-sided ones.
        all.push_back(one_sprite(kSpriteFloor | cstat, 300, 7000));
        all.push_back(one_sprite(kSpriteFloor | cstat, 1300, -7000));
    }
    return all;
}

// The same drawing by the classic renderer and in a polygon mode, for each of a number of cases.
void expect_like_classic(int mode, size_t cases, const std::function<std::string(size_t)>& draw) {
    constexpr double kTolerance = 0.006;
    std::vector<Picture> classic;
    // The classic mode must come first, since its pictures are the standard for the second pass.
    // Each pass has a stage of its own, whose end restores the settings, so tiles and sky are set
    // up again. The draw function has to give the same scene whenever it is called with the same
    // number.
    for (const int drawing_mode : {kRenderClassic, mode}) {
        PolygonStage stage(drawing_mode);
        stage.put_tile(kBlocks, make_tile(64, 64, block_colour));
        // The hole is 24 x 16 in one corner, so a flip or an exchange of axes moves it. Adding 100
        // gives colours 132 to 195, apart from those of kBlocks.
        stage.put_tile(kCutOut, make_tile(64, 64, [](int x, int y) {
                           return x < 24 && y < 16 ? kTransparentColour : block_colour(x, y) + 100;
                       }));
        stage.put_tile(kPlain, flat_tile(64, 64, 9));
        stage.put_tile(kTall, make_tile(64, 512, [](int x, int y) { return block_colour(x, y % 64); }));
        pskybits = 4;
        for (size_t i = 0; i < cases; ++i) {
            const std::string name = draw(i);
            if (drawing_mode == kRenderClassic) {
                classic.push_back(take_picture());
            } else {
                EXPECT_LT(mismatch(take_picture(), classic[i]), kTolerance) << name;
            }
        }
    }
}

class TexturedMode : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Polygons, TexturedMode, testing::Values(kRenderSoftwarePolygons, kRenderOpenGl));

TEST_P(TexturedMode, TexturesLieAsInTheClassicRenderer) {
    const std::vector<Dressing> all = dressings();
    expect_like_classic(GetParam(), all.size(), [&](size_t i) {
        // Dressings change the map for good, so each case starts from new rooms.
        MapBuilder map = two_rooms();
        all[i].apply(map);
        PolygonStage::look(map.install());
        return all[i].name;
    });
}

TEST_P(TexturedMode, ScreenSpritesLieAsInTheClassicRenderer) {
    const struct {
        unsigned flags;
        int angle;
    } cases[] = {{0, 0},
                 {kScreenFlipY, 300},
                 {kScreenTopLeft | kScreenIgnoreView, 1900},
                 {kScreenScaled, 1024},
                 {kScreenScaled | kScreenIgnoreView | kScreenStretch, 0},
                 {kScreenOpaque, 700}};
    expect_like_classic(GetParam(), std::size(cases), [&](size_t i) {
        // The sprite covers only part of the screen; without this the case before would still show
        // around it.
        clearallviews(0);
        setview(20, 10, 259, 169);
        rotatesprite(150 << 16, 90 << 16, 150000, cases[i].angle, kCutOut, 0, 0, cases[i].flags, 90, 30, 250, 160);
        return "flags " + std::to_string(cases[i].flags);
    });
}

TEST_P(TexturedMode, TwoHalvesOfAScaledPictureMeetWithoutASeam) {
    // In the 320 x 200 space of scaled sprites, 240 rows at 200 / 480 are 100 high. Centred on 50
    // and 150 the halves meet at 100, screen row 240. The division rounds down to 27306, so each
    // half is a hair short, and a gap would show just there.
    constexpr int32_t kZoom = 65536 * 200 / 480;
    PolygonStage stage(GetParam(), 640, 480);
    stage.put_tile(kPlain, flat_tile(640, 240, 9));
    clearallviews(PolygonStage::kUnpainted);
    for (const int y : {50, 150})
        rotatesprite(160 << 16, y << 16, kZoom, 0, kPlain, 0, 0, kScreenScaled | kScreenIgnoreView, 0, 0, 639, 479);
    const Picture picture = take_picture();
    for (int y = 0; y < 480; ++y) EXPECT_EQ(picture.at(320, y), palette_rgb(9)) << y;
}

TEST(PolygonScene, TheOverheadMapIsFilledAsInTheClassicRenderer) {
    expect_like_classic(kRenderOpenGl, 6, [](size_t i) {
        MapBuilder map;
        const RoomLook look = {.floor_tile = kBlocks};
        // The outline has a notch and an inner corner, and the next line puts a hole in it, so it
        // cannot be filled as one convex shape.
        map.add_room({{0, 0}, {4000, 0}, {4000, 1500}, {2000, 1500}, {2000, 3500}, {1000, 2500}, {0, 3500}}, look);
        map.add_hole(0, regular_polygon({900, 900}, 500, 5));
        map.add_room(regular_polygon({3300, 2800}, 900, 7), look);
        map.set_start({100, 100}, 0);
        map.install();
        // The map shows only sectors marked as seen, and no view has been drawn that could mark
        // them.
        show2dsector.set_all();
        clearallviews(0);
        // Zoom runs from 900 to 2150 and the angle from 0 to 1920.
        drawmapview(2000, 1700, static_cast<int32_t>(900 + 250 * i), static_cast<int>(i) * 384);
        return "view " + std::to_string(i);
    });
}

TEST(PolygonScene, PickingAgreesWithTheClassicRendererOnAWideScreen) {
    PolygonStage stage(kRenderClassic, 960, 540);
    PlainRoom room(stage);
    const int beyond = room.map.add_room(rectangle(2048, -600, 3000, 600), {-4000, 4000});
    room.map.portal(0, beyond).cstat = kWallMasked | kWallSwapBottom;
    room.map.portal(0, beyond).overpicnum = PlainRoom::kSide;
    spriterec& thing = room.map.add_sprite({1200, -700}, PlainRoom::kSprite);
    thing.xrepeat = thing.yrepeat = 24;

    const auto pick = [&](int mode, Point2 pixel) {
        setrendermode(mode);
        // A request serves one frame, so it is made anew for each pick.
        searchit = kSearchWanted;
        searchx = pixel.x;
        searchy = pixel.y;
        room.look();
        // For a floor or ceiling the wall number is left out of the comparison, and only kind and
        // sector have to agree.
        const bool is_plane = searchstat == kPickFloor || searchstat == kPickCeiling;
        return std::tuple(searchstat, searchsector, is_plane ? -1 : searchwall);
    };
    for (const Point2 pixel :
         {Point2{480, 270}, {480, 335}, {480, 205}, {480, 370}, {480, 170}, {600, 270}, {680, 270}, {270, 370}})
        EXPECT_EQ(pick(kRenderSoftwarePolygons, pixel), pick(kRenderClassic, pixel)) << pixel.x << ", " << pixel.y;
}

// ---- The software modes' own ways

TEST(SoftwarePolygons, FlatModeOutlinesSpritesOnly) {
    constexpr uint8_t kOutline = 31;
    PolygonStage stage(kRenderFlatPolygons);
    PlainRoom room(stage);
    room.look();
    EXPECT_EQ(count_pixels(kOutline), 0);
    room.map.add_sprite({1500, 0}, PlainRoom::kSprite).yrepeat = 32;
    room.look();
    // The sprite reaches from eye level down to the floor. 8192 z units are 32 rows at 2048, so at
    // 1500 they are 32 * 2048 / 1500 = 43, from row 100 to 143.
    EXPECT_TRUE(is_near(box_around(kOutline), {116, 204, 100, 143}));
    EXPECT_EQ(getpixel(160, 120), PlainRoom::kSprite);
}

TEST(SoftwarePolygons, ASpriteShowsAgainstTheSkyEvenInASmallWindow) {
    PolygonStage stage(kRenderSoftwarePolygons);
    PlainRoom room(stage);
    room.map.room(0).ceilingstat = kPlaneParallax;
    // At -4000 the sprite is above the eye, so the sky is behind it and no wall.
    room.map.add_sprite({1500, 0}, PlainRoom::kSprite).z = -4000;
    setview(80, 50, 239, 149);
    EXPECT_EQ(room.look().at(160, 75), palette_rgb(PlainRoom::kSprite));
}

}  // namespace
