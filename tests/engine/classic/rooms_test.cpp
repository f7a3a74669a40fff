// Walls, floors, ceilings, skies and mirrors.
#include <algorithm>

#include "engine/art/tiles.h"
#include "engine/scene/pick.h"
#include "engine/scene/scans.h"
#include "engine/scene/sky.h"
#include "engine/world/automap.h"
#include "tests/support/stage/one_room.h"

using namespace sampledata;

namespace {

// Draws small maps and judges the finished frame by its pixels: the box that a colour fills, how
// many pixels have it, or how many still have kMarker, the colour the window is cleared to. A test
// changes the shared map or the engine's global settings, calls look for a frame, then reads what
// drawing left in globals such as gotsector and searchstat. Tests that need a particular eye or
// sector call drawrooms directly.
class Rooms : public OneRoom {
protected:
    // A smaller room behind the middle of the far wall.
    int add_alcove() { return map.add_room(rectangle(2048, -512, 4096, 512), {-8192, 4096, kRed, kBlue, kBlue}); }
};

TEST_F(Rooms, FarWallLandsWherePerspectivePutsItAndDarkensWithDistance) {
    visibility = 512;
    look();
    EXPECT_EQ(box_around(kFar + 2), (PixelBox{80, 240, 36, 131}));
    EXPECT_EQ(count_pixels(kFar + 2), 161 * 96);

    stage.resize(1920, 1080);
    look();
    // The 80 columns on either side of the middle become 360, a factor of 4.5, while the 96 rows
    // become 518, a factor of 5.4. A plain stretch to the wider screen would give 480 columns.
    EXPECT_EQ(box_around(kFar + 1), (PixelBox{600, 1320, 194, 711}));

    map.room(0).visibility = 240;  // wraps round to none at all
    look();
    EXPECT_EQ(box_around(kFar), (PixelBox{600, 1320, 194, 711}));
}

TEST_F(Rooms, EveryPixelOfTheWindowIsDrawnAtEveryAngleAndNoOther) {
    map.slope_floor(add_alcove(), -700);
    for (int angle = 0; angle < kFullTurn; angle += 7) {
        const bool inset = angle % 2;
        inset ? setview(13, 9, 300, 180) : setview(0, 0, 319, 199);
        look(angle, angle % 400 - 100);
        int inside = 0;
        for (int y = windowy1; y <= windowy2; ++y)
            inside += std::count(frameplace + ylookup[y] + windowx1, frameplace + ylookup[y] + windowx2 + 1, kMarker);
        ASSERT_EQ(inside, 0) << angle;
        // With none left inside, this total can match only if every pixel outside still has the
        // marker. The inset window is 288 by 172, so 49536 pixels must change and no more.
        ASSERT_EQ(std::count(frameplace, frameplace + imageSize, kMarker), imageSize - xdimen * ydimen) << angle;
    }
}

TEST_F(Rooms, AViewDrawnIntoATileIsTheOneOnTheScreenAndLeavesThatAlone) {
    map.slope_floor(add_alcove(), -700);
    setview(0, 0, 99, 59);
    look(40);
    const Bytes screen = frame_pixels();

    // The tile's sizes are the view's swapped round, because a tile is stored column by column:
    // row y of the view becomes the run of 100 bytes from y * 100.
    stage.put_tile(1, flat_tile(60, 100, kMarker));
    ASSERT_TRUE(setviewtotile(1, 60, 100));
    look(40);
    setviewback();

    for (int y = 0; y < 60; ++y)
        EXPECT_TRUE(std::equal(&screen[y * xdim], &screen[y * xdim + 100], &waloff[1][y * 100])) << y;
    EXPECT_EQ(frame_pixels(), screen);
}

TEST_F(Rooms, OneWayWallHidesTheSectorBehindAndMaskedWallShowsIt) {
    const int alcove = add_alcove();
    stage.put_tile(1, make_tile(64, 64, [](int x, int) { return x < 32 ? 1 : 255; }));
    wallrec& portal = map.portal(0, alcove);
    portal.overpicnum = 1;
    automapping = 1;

    portal.cstat = kWallOneWay;
    look();
    // A one-way wall paints colour 255 too, so both halves of the tile together fill the whole
    // opening, columns 120 to 200 and rows 68 to 115.
    EXPECT_EQ(count_pixels(1) + count_pixels(255), 81 * 48);
    EXPECT_FALSE(gotsector.test(alcove) || show2dsector.test(alcove));

    portal.cstat = kWallMasked;
    look();
    EXPECT_EQ(box_around(1), (PixelBox{120, 159, 68, 115}));
    EXPECT_EQ(count_pixels(255), 0);
    EXPECT_GT(count_pixels(kRed), 0);
    EXPECT_TRUE(gotsector.test(alcove) && show2dsector.test(alcove) && show2dwall.test(sector[alcove].wallptr));
}

TEST_F(Rooms, EyeOnAPortalsLineSeesThroughIt) {
    add_alcove();
    map.install();
    clearallviews(kMarker);
    // The eye is on x = 2048, the line that both rooms share, and looks away from room 0, so the
    // whole window has to be filled through the portal.
    drawrooms(2048, 0, 0, 0, kLevelHorizon, kExactSector + 0);
    EXPECT_EQ(count_pixels(kMarker), 0);

    clearallviews(kMarker);
    drawrooms(9000, 0, 0, kHalfTurn, kLevelHorizon, -1);
    EXPECT_EQ(count_pixels(kMarker), 320 * 200);
}

TEST_F(Rooms, PickNamesTheSurfaceUnderTheCursor) {
    const int alcove = add_alcove();
    map.portal(0, alcove).cstat = kWallSwapBottom;
    map.portal(0, alcove).lotag = 1;
    map.portal(alcove, 0).lotag = 2;
    map.wall_near(alcove, {4096, 0}).lotag = 3;
    // These go down the middle column. The eye is level with row 100 and the opening spans rows 68
    // to 115. The alcove's far wall is twice as far away, so its edges lie half as far from row
    // 100, at 84 and 108: row 75 is alcove ceiling and row 112 alcove floor. Ceilings and floors
    // name a wall as well, and the swapped lower step names the one on the portal's other side,
    // tag 2.
    const struct {
        int y, kind, sectnum, wall_tag;
    } cases[] = {{10, kPickCeiling, 0, 1},    {50, kPickWall, 0, 1},        {75, kPickCeiling, alcove, 3},
                 {100, kPickWall, alcove, 3}, {112, kPickFloor, alcove, 3}, {125, kPickWall, 0, 2},
                 {190, kPickFloor, 0, 1}};
    for (const auto [y, kind, sectnum, wall_tag] : cases) {
        searchit = kSearchWanted;
        searchx = 160;
        searchy = y;
        look();
        EXPECT_EQ(searchit, kSearchFound) << y;
        EXPECT_EQ(std::tuple(searchstat, searchsector, wall[searchwall].lotag), std::tuple(kind, sectnum, wall_tag))
            << y;
    }
}

TEST_F(Rooms, SeeThroughFloorLeavesTheLastPixelOfEachRow) {
    look();
    const PixelBox opaque = box_around(kFloor);
    const int pixels = count_pixels(kFloor);
    map.room(0).floorstat = kPlaneMasked;
    look();
    EXPECT_EQ(count_pixels(kFloor), pixels - (opaque.bottom - opaque.top + 1));
}

// On the large screen the slope's horizon runs off the list of shades; on the small one it does not.
TEST_F(Rooms, SteepSlopeIsShadedAlikeOnALargeScreenAndASmallOne) {
    visibility = 12000;
    map.room(0).ceilingz = -400000;
    map.room(0).floorz = 100000;
    map.slope_floor(0, -20000);
    stage.resize(640, 360);
    look();
    const Bytes small = frame_pixels();

    stage.resize(3840, 2160);
    look();
    EXPECT_EQ(count_pixels(kMarker), 0);
    for (int x = 450; x < 640; x += 10) {
        const uint8_t expected = small[250 * 640 + x];
        // Checks first that the sample is floor at least two shades down; two unshaded pixels
        // would agree and prove nothing. The screens differ by a factor of 6 both ways, so row 250
        // becomes row 1500.
        ASSERT_TRUE(expected > kFloor + 1 && expected < kCeiling) << x;
        EXPECT_NEAR(getpixel(6 * x, 6 * 250), expected, 1) << x;
    }
}

TEST_F(Rooms, SkyShowsTheSectionThatLiesInEachDirection) {
    map.room(0).ceilingstat = kPlaneParallax;
    pskybits = 2;
    // Each entry is added to the ceiling's tile: kCeiling + (kRed - kCeiling) is kRed. Two bits
    // make four sections of a quarter turn, so a view at a half turn has the seam between sections
    // 1 and 2, red and blue, in its middle.
    pskyoff = {0, kRed - kCeiling, kBlue - kCeiling, 30000};  // the last is no tile
    for (const uint8_t type : {kSkyFlat, kSkyCylinder, kSkyCurved}) {
        parallaxtype = type;
        look(kHalfTurn);
        EXPECT_NEAR(box_around(kRed).right, 159, 1) << int{type};
        EXPECT_EQ(box_around(kBlue).left, box_around(kRed).right + 1);
        EXPECT_EQ(count_pixels(kMarker), 0);
    }
    pskybits = 30000;  // from a damaged saved game
    for (int angle = 0; angle < kFullTurn; angle += kQuarterTurn) look(angle);
}

TEST_F(Rooms, MissingPaletteIsPaletteZeroExceptOnLevelPlanes) {
    Bytes all_blue(256, kBlue);
    makepalookup(5, all_blue, 0, 0, 0, true);
    map.wall_near(0, {2048, 0}).pal = 99;
    look();
    EXPECT_EQ(count_pixels(kFar), 161 * 96);

    for (wallrec* edge : map.walls(0)) edge->pal = 5;
    map.room(0).floorpal = 99;
    // Drawn twice, because the floor may come before the walls of its own frame. By the second
    // look, the wall used last has palette 5.
    look();
    look();
    EXPECT_EQ(count_pixels(kFloor), 0) << "the floor takes the palette that the last wall used";
}

TEST_F(Rooms, MirrorShowsTheRoomFlipped) {
    const int glass = map.add_room(rectangle(2048, -1024, 6144, 1024), {-16384, 8192, kSide, kFloor, kCeiling});
    map.portal(0, glass).lotag = 1;
    map.add_sprite({1024, -400}, kRed).xrepeat = 16;
    look();
    const PixelBox real = box_around(kRed);
    const int mirror =
        static_cast<int>(std::find_if(wall.begin(), wall.end(), [](auto& w) { return w.lotag == 1; }) - wall.begin());

    const Viewpoint behind = preparemirror({0, 0, 0}, mirror);
    EXPECT_EQ(std::tuple(behind.x, behind.y, behind.angle), std::tuple(4096, 0, kHalfTurn));
    clearallviews(kMarker);
    drawrooms(behind.x, behind.y, 0, behind.angle, kLevelHorizon, kExactSector + glass);
    drawmasks();
    completemirror();

    // The image is three times as far away, and on the same side as the sprite.
    const PixelBox image = box_around(kRed);
    // From x = 4096 the sprite at 1024 is 3072 away, against 1024 from the real eye.
    EXPECT_NEAR(image.left - 160, (real.left - 160) / 3.0, 2);
    EXPECT_NEAR(image.right - 160, (real.right - 160) / 3.0, 2);
    EXPECT_EQ(getpixel(40, 100), kMarker);

    preparemirror({0, 0, 0}, mirror);
    drawrooms(90000, 0, 0, 0, kLevelHorizon, -1);  // a pass without a single bunch
    completemirror();
    EXPECT_FALSE(inpreparemirror);
}

TEST_F(Rooms, MoreWallsThanTheListsHoldAreLeftOut) {
    stage.resize(3840, 200);
    map = {};
    map.add_room(rectangle(-100, -30000, 30000, 30000), {-16384, 8192, kSide, kFloor, kCeiling});
    map.set_start({0, 0}, 0);
    map.install();
    // Rows of thin posts, added by hand: the builder would compare every wall with every other.
    for (int post = 0; post < 5000; ++post) {
        const Point2 corner{8000 + post / 100 * 200, post % 100 * 300 - 15000};
        const int first = numwalls;
        for (const Point2 offset : {Point2{0, 0}, Point2{0, 100}, Point2{50, 50}}) {
            wall[numwalls] = {
                corner.x + offset.x, corner.y + offset.y, static_cast<int16_t>(numwalls + 1), -1, -1, 0, kRed};
            ++numwalls;
        }
        wall[numwalls - 1].point2 = static_cast<int16_t>(first);
    }
    // The posts exist only in the engine's arrays, not in map, so sector 0 has to be widened by
    // hand to take in their 15000 walls, after install has set it up.
    sector[0].wallnum = numwalls;
    drawrooms(0, 0, 0, 0, kLevelHorizon, 0);
    EXPECT_EQ(numscans, kMaxScans);
    EXPECT_GT(count_pixels(kRed), 0);
}

}  // namespace
