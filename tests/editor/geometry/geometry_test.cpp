// The geometry operations alone: no keys, no screen, no program.
#include <gmock/gmock.h>

#include <random>

#include "editor/extensions/hooks.h"
#include "editor/geometry/arc.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/new_sectors.h"
#include "editor/geometry/sector_drawing.h"
#include "editor/geometry/sector_edits.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"
#include "tests/editor/layout_rules.h"
#include "tests/editor/small_editor.h"
#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;

namespace {

constexpr double kRoomArea = 4096.0 * 4096;
constexpr double kPillarArea = 512.0 * 512;

// Rooms of 4096 by 4096 side by side, from left to right.
MapBuilder row_of_rooms(int count) {
    MapBuilder map;
    // Neighbours share an edge, such as the one from (4096, 0) to (4096, 4096), and so get a
    // portal: three rooms make 12 walls and 2 portals.
    for (int i = 0; i < count; ++i) map.add_room(rectangle(4096 * i, 0, 4096 * (i + 1), 4096));
    map.set_start({100, 100}, 0);
    return map;
}

Outline pillar(int32_t left, int32_t top) {
    return rectangle(left, top, left + 512, top + 512);
}

// Places the points, of which the last must finish the drawing, and carries it out.
EditResult draw(const Outline& points) {
    SectorDrawing drawing;
    Placement last = Placement::Ignored;
    // A refused point does not stop the rest; what counts is the answer to the last one. With no
    // points at all, last stays Ignored and the result is Impossible.
    for (const Point2 place : points) last = drawing.place_point(place);
    const std::vector<Point2> placed = drawing.points();
    if (last == Placement::LoopClosed) return add_drawn_loop(placed, drawing.touchwall);
    if (last != Placement::CutEnded) return EditResult::Impossible;
    return cut_sector({drawing.splitsector, drawing.splitstartwall, drawing.splitendwall, placed});
}

// Coming back to the first corner is what closes a loop, so that corner is placed twice.
EditResult draw_loop(Outline corners) {
    corners.push_back(corners.front());
    return draw(corners);
}

testing::AssertionResult world_is(int sectors, int walls, int portals) {
    const Layout map = layout_of_world();
    if (testing::AssertionResult result = is_well_formed(map); !result) return result;
    // portal_sides counts walls, of which a portal has two.
    if (numsectors == sectors && numwalls == walls && map.portal_sides() == 2 * portals)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << numsectors << " sectors, " << numwalls << " walls, " << map.portal_sides() / 2
                                       << " portals";
}

// Edits renumber the sectors, so the tests name a sector by a place, which must lie in one.
double area_at(Point2 place) {
    return layout_of_world().area(first_sector_at(place));
}

bool sprites_are_in_their_sectors() {
    return std::ranges::all_of(sprite,
                               [](const spriterec& s) { return !s.in_use() || inside(s.x, s.y, s.sectnum) == 1; });
}

TEST(Loops, DirectionAndInsideHoldAcrossTheWholeGrid) {
    // At the larger size, products of coordinates reach 2^34 and no longer fit 32 bits.
    for (const int32_t size : {512, 131072}) {
        std::vector<wallrec> diamond;
        for (const Point2 corner : {Point2{-size, 0}, {size / 2, -size}, {size, size}}) {
            put_at(diamond.emplace_back(), corner);
            // Gives 1, 2 and 0, which closes the loop over the three walls.
            diamond.back().point2 = static_cast<int16_t>(diamond.size() % 3);
        }
        for (const Winding winding : {Winding::Clockwise, Winding::Counterclockwise}) {
            EXPECT_EQ(clockdir(0, diamond), winding) << size;
            // The answer turns with the direction: a clockwise loop holds what it encloses, a
            // counterclockwise one what lies outside, as for a hole in a sector. The triangle
            // encloses the origin but not (-size / 2, size / 2).
            EXPECT_EQ(loopinside({0, 0}, 0, diamond), winding == Winding::Clockwise) << size;
            EXPECT_EQ(loopinside({-size / 2, size / 2}, 0, diamond), winding != Winding::Clockwise) << size;
            flipwalls(diamond);
        }
    }
}

TEST(Loops, PointsOnAWallAcrossTheWholeGridAreFound) {
    MapBuilder map;
    map.add_room({{-131072, -131072}, {131072, 131072}, {-131072, 131072}});
    map.install();
    const int diagonal = wall_from({-131072, -131072}, {131072, 131072});
    EXPECT_TRUE(checkautoinsert({5, 5}, -1));
    EXPECT_FALSE(checkautoinsert({16384, 0}, -1));  // the two products differ by exactly 2^32
    // An end of the wall does not count as a point on it.
    EXPECT_FALSE(checkautoinsert({131072, 131072}, -1));
    EXPECT_EQ(getclosestpointonwall({131072, 0}, diagonal), (Point2{65536, 65536}));
    // The foot of the perpendicular lies beyond the wall's end, so the end is the answer.
    EXPECT_EQ(getclosestpointonwall({200000, 200000}, diagonal), (Point2{131072, 131072}));
}

TEST(Drawing, ALoopBecomesASectorAHoleOrANeighbourInEitherDirection) {
    for (const bool reversed : {false, true}) {
        const auto draw_it = [&](Outline corners) {
            if (reversed) std::ranges::reverse(corners);
            return draw_loop(corners) == EditResult::Done;
        };
        initspritelists();
        numsectors = numwalls = 0;
        ASSERT_TRUE(draw_it(rectangle(0, 0, 4096, 4096)));
        EXPECT_TRUE(world_is(1, 4, 0));
        // One repeat for 128 units: 4096 / 128 = 32.
        EXPECT_EQ(wall[0].xrepeat, 32);

        // Marks to recognise: the room drawn next door takes its floor height and wall tile from
        // this one.
        sector[0].floorz = 1234;
        for (const int w : walls_of(0)) wall[w].picnum = 7;
        ASSERT_TRUE(draw_it(rectangle(4096, 0, 6144, 4096)));
        EXPECT_TRUE(world_is(2, 8, 1));
        EXPECT_EQ(sector[1].floorz, 1234);
        EXPECT_EQ(wall[5].picnum, 7);

        ASSERT_TRUE(draw_it(pillar(1024, 1024)));
        // The loop within the room adds its 4 walls to sector 0 and makes no sector of its own: 8
        // + 4 = 12.
        EXPECT_TRUE(world_is(2, 12, 1));
        EXPECT_EQ(area_at({100, 100}), kRoomArea - kPillarArea);
        EXPECT_EQ(numloopsofsector(0), 2);
        EXPECT_GE(wall[0].x, 1024) << "the hole is the first loop";
        EXPECT_EQ(wall[0].picnum, 7);
    }
}

TEST(Drawing, RefusesPointsThatWouldSpoilTheMap) {
    row_of_rooms(2).install();
    SectorDrawing drawing;
    EXPECT_EQ(drawing.place_point({2048, 0}), Placement::InsideWall);
    EXPECT_EQ(drawing.place_point({4096, 0}), Placement::Started);
    EXPECT_EQ(drawing.place_point({4096, 4096}), Placement::AlongPortal);
    EXPECT_EQ(drawing.place_point({4096, -1024}), Placement::Placed);
    EXPECT_EQ(drawing.place_point({4096, -512}), Placement::InsideWall) << "its own segment";
    // The refused points have left no trace: the drawing holds (4096, 0) and (4096, -1024).
    EXPECT_EQ(drawing.place_point({4096, 0}), Placement::Ignored) << "two points are no loop";
}

TEST(Drawing, ACutTakenBackToItsFirstPointMayBecomeALoop) {
    row_of_rooms(1).install();
    SectorDrawing drawing;
    drawing.place_point({0, 0});
    drawing.place_point({1024, 1024});
    ASSERT_TRUE(drawing.splitmode);
    // Taking back the second point has to end the split as well; the points that follow lie
    // outside the room and close a loop.
    drawing.remove_last_point();
    EXPECT_EQ(drawing.place_point({0, 0}), Placement::Ignored);
    drawing.place_point({-1024, 0});
    drawing.place_point({-1024, -1024});
    EXPECT_EQ(drawing.place_point({0, 0}), Placement::LoopClosed);
}

TEST(Cutting, SharesOutHolesSpritesAndPortals) {
    MapBuilder map = row_of_rooms(3);
    map.add_hole(1, pillar(4096 + 3072, 256));
    map.add_island(1, pillar(4096 + 256, 3072));
    for (const Point2 place : {Point2{8000, 2000}, {4200, 2000}, {9000, 2000}}) map.add_sprite(place, 0);
    map.install();

    // The line is symmetric about the middle of the room, (6144, 2048), with the hole on one side
    // and the island on the other, so each part keeps half the area less one pillar.
    ASSERT_EQ(draw({{4096, 0}, {4096 + 1024, 2048}, {4096 + 3072, 2048}, {8192, 4096}}), EditResult::Done);
    // Before the cut there are 4 sectors, 12 + 4 + 8 = 24 walls and 2 + 4 = 6 portals. Its three
    // segments add a wall on both sides, 6 in all, and 3 portals.
    EXPECT_TRUE(world_is(5, 24 + 6, 6 + 3));
    EXPECT_EQ(area_at({8000, 2000}), kRoomArea / 2 - kPillarArea);
    EXPECT_EQ(area_at({4200, 2000}), kRoomArea / 2 - kPillarArea);
    EXPECT_TRUE(sprites_are_in_their_sectors());
    EXPECT_EQ(sprites_in_saved_order().size(), 3u);
}

TEST(Cutting, FromAPillarBackToItLeavesTheOuterLoopWithTheRoom) {
    MapBuilder map = row_of_rooms(1);
    map.add_hole(0, pillar(1024, 1024));
    for (const bool reversed : {false, true}) {
        map.install();
        Outline line = {{1536, 1024}, {2048, 1280}, {1536, 1536}};
        if (reversed) std::ranges::reverse(line);
        ASSERT_EQ(draw(line), EditResult::Done);
        EXPECT_TRUE(world_is(2, 12, 2));
        // In either direction the line must cut off the triangle against the pillar, with base and
        // height 512, and not the room around it.
        EXPECT_EQ(area_at({1600, 1280}), kPillarArea / 2);
    }
}

TEST(Cutting, BetweenTwoLoopsMakesASlitThatASecondCutOpens) {
    MapBuilder map = row_of_rooms(2);
    map.add_hole(0, pillar(1024, 1024));
    map.add_hole(0, pillar(3072, 512));
    map.install();

    ASSERT_EQ(draw({{0, 0}, {1024, 1024}}), EditResult::Done);
    // No new sector: the cut ties the pillar to the outer loop, leaving 2 of 3 loops. Its two
    // walls have the same sector on both sides and stay solid, so the one portal is that between
    // the rooms.
    EXPECT_TRUE(world_is(2, 18, 1));
    EXPECT_EQ(numloopsofsector(first_sector_at({100, 2000})), 2);

    ASSERT_EQ(draw({{1536, 1536}, {4096, 4096}}), EditResult::Done);
    // The second cut separates the two sides of the slit, which thereby becomes a portal: 1 + 1
    // for the cut + 1 for the slit = 3.
    EXPECT_TRUE(world_is(3, 20, 3));
    EXPECT_EQ(area_at({100, 2000}) + area_at({2000, 100}), kRoomArea - 2 * kPillarArea);
}

TEST(Joining, KeepsTheOutlineTheSpritesAndTheFirstSectorsLook) {
    MapBuilder map = row_of_rooms(3);
    map.room(1).floorz = 999;
    map.wall_near(0, {0, 2048}).cstat = 255;  // every bit of the low byte is a legal flag
    map.add_sprite({100, 100}, 0);
    map.add_sprite({5000, 100}, 0);
    map.install();

    // The first argument gives the look, hence the floor of room 1 although room 0 has the lower
    // number. Both walls of the portal go: 12 - 2 = 10.
    ASSERT_EQ(join_sectors(1, 0), EditResult::Done);
    EXPECT_TRUE(world_is(2, 10, 1));
    EXPECT_EQ(area_at({100, 100}), 2 * kRoomArea);
    EXPECT_EQ(sector[first_sector_at({100, 100})].floorz, 999);
    EXPECT_EQ(wall[wall_from({0, 4096}, {0, 0})].cstat, 255);
    EXPECT_TRUE(sprites_are_in_their_sectors());
}

TEST(Holes, AreFilledAndJoinedAwayButTheOutsideIsNot) {
    MapBuilder map = row_of_rooms(2);
    map.add_hole(0, pillar(1024, 1024));
    map.install();
    EXPECT_EQ(make_sector_from_hole(wall_from({0, 0}, {4096, 0})), EditResult::Impossible);
    ASSERT_EQ(make_sector_from_hole(wall_from({1536, 1024}, {1024, 1024})), EditResult::Done);
    // Four walls for the new sector, 12 + 4 = 16, and 1 + 4 = 5 portals. The join then takes away
    // the 8 walls around the pillar.
    EXPECT_TRUE(world_is(3, 16, 5));
    ASSERT_EQ(join_sectors(0, 2), EditResult::Done);
    EXPECT_TRUE(world_is(2, 8, 1));
}

TEST(Holes, AWalkThatNeverComesBackIsGivenUp) {
    MapBuilder map = row_of_rooms(2);
    map.install();
    const int back = wall_from({4096, 4096}, {4096, 0});
    // A walk from the left room still passes into the right one, where the way back is now a solid
    // wall, so it could go round there forever.
    wall[back].nextwall = wall[back].nextsector = -1;  // a portal from the left only
    EXPECT_EQ(whitelinescan(wall_from({0, 0}, {4096, 0})), kScanImpossible);
}

TEST(Points, ComeAndGoOnBothSidesOfAPortal) {
    for (const bool from_the_left : {true, false}) {
        row_of_rooms(3).install();
        const Point2 top = {4096, 0}, bottom = {4096, 4096}, middle = {4096, 1024};
        const int first_half = insertpoint(from_the_left ? wall_from(top, bottom) : wall_from(bottom, top), middle);
        // One more wall on either side of the portal, which becomes two portals.
        EXPECT_TRUE(world_is(3, 14, 3));
        EXPECT_EQ(first_half, wall_from(from_the_left ? top : bottom, middle));
        EXPECT_EQ(wall[wall_from(top, middle)].xrepeat, 8);

        deletepoint(wall_from(middle, bottom));
        // The point is gone from one side only, where a single wall now faces two halves. Neither
        // half matches it, so both portals are dropped until the other side loses its point too.
        EXPECT_TRUE(world_is(3, 13, 1));
        deletepoint(wall_from(middle, top));
        EXPECT_TRUE(world_is(3, 12, 2));
    }
}

TEST(Points, AnyOneCanBeDeleted) {
    for (int w = 0; w < 12; ++w) {
        row_of_rooms(3).install();
        deletepoint(w);
        EXPECT_TRUE(is_well_formed(layout_of_world())) << w;
    }
}

TEST(Arcs, BulgeThroughThePointerOnEitherSide) {
    for (const int32_t side : {-1, 1}) {
        row_of_rooms(2).install();
        const int portal = wall_from({4096, 4096}, {4096, 0});
        // A pointer on the line of the wall gives no circle, hence no arc.
        EXPECT_FALSE(arc_through(portal, {4096, 1000}, 7));
        const std::optional<Arc> arc = arc_through(portal, {4096 + side * 1024, 2048}, 7);
        ASSERT_TRUE(arc);
        // Half the wall is 2048 and the bulge 1024, so the radius is (2048^2 + 1024^2) / (2 *
        // 1024) = 2560, and the centre lies 2560 - 1024 = 1536 on the other side of the wall.
        const Point2 centre = {4096 - side * 1536, 2048};  // of a circle with radius 2560
        EXPECT_EQ(arc->centre, centre);
        for (const Point2 place : arc->points) {
            EXPECT_NEAR(std::hypot(place.x - centre.x, place.y - centre.y), 2560, 8);
            EXPECT_GT(side * (place.x - 4096), 0);
        }
        ASSERT_EQ(insert_arc(portal, *arc), EditResult::Done);
        // 7 points on both sides: 8 + 14 = 22 walls and 1 + 7 = 8 portals.
        EXPECT_TRUE(world_is(2, 22, 8));
        // 2.93e6 is the area between a true arc and the wall. The 8 chords enclose about 2.88e6,
        // which the tolerance has to allow for.
        EXPECT_NEAR(area_at({100, 100}), kRoomArea + side * 2.93e6, 0.1e6);
    }
}

TEST(Sectors, DeletingOneRenumbersTheRestAndReportsItsSprites) {
    MapBuilder map = row_of_rooms(4);
    for (const int32_t x : {100, 5000, 5100, 13000}) map.add_sprite({x, 100}, 0);
    map.install();
    // Static, so that the lambda reaches it without a capture and it lasts as long as the hook may
    // be called.
    static std::vector<int> reported;
    ExtDeleteSprite = [](int number) { reported.push_back(number); };

    deletesector(1);
    EXPECT_TRUE(world_is(3, 12, 1));
    EXPECT_THAT(reported, testing::UnorderedElementsAre(1, 2));
    EXPECT_TRUE(sprites_are_in_their_sectors());
}

TEST(Sectors, ACopyKeepsItsInnerPortalsAndTakesNoneFromItsOriginal) {
    MapBuilder map = row_of_rooms(4);
    map.add_room(rectangle(0, 4096, 4096, 8192));
    map.add_sprite({100, 5000}, 3).extra = 9;
    map.install();
    const std::vector<int> originals = {0, 4};  // not neighbours in the arrays

    const std::vector<int> copies = append_sector_group(copy_sector_group(originals));
    // The copy brings along the portal between rooms 0 and 4 and none to room 1: 4 + 1.
    EXPECT_TRUE(world_is(7, 28, 4 + 1));
    EXPECT_EQ(sprite[headspritesect[copies[1]]].extra, 9);

    // The copies still lie exactly on their originals; relinking must not take over the portal to
    // room 1.
    relink_sectors(copies);
    EXPECT_EQ(wall[wall_from({4096, 0}, {4096, 4096})].nextsector, 1);
    EXPECT_TRUE(world_is(7, 28, 5));

    // Moves the copy of room 0 to x = 16384, the right edge of room 3, where relinking finds one
    // more portal.
    transform_sectors(
        copies,
        [](Point2 place) {
            return place + Point2{4 * 4096, 0};
        },
        0);
    relink_sectors(copies);
    EXPECT_TRUE(world_is(7, 28, 6));
    EXPECT_TRUE(sprites_are_in_their_sectors());
}

TEST(Sectors, TheRepairRebuildsRangesAndPortals) {
    row_of_rooms(3).install();
    const auto walls = wall;
    sector[0].wallnum = 1;
    sector[1].wallptr += 2;
    wall[0].nextwall = 9;
    unlink_wall(wall_from({4096, 0}, {4096, 4096}));
    relink_everything();
    EXPECT_TRUE(world_is(3, 12, 2));
    EXPECT_TRUE(wall == walls);
}

TEST(Sectors, TidyingDropsEmptyOnesAndRehomesSpritesThatFit) {
    MapBuilder map = row_of_rooms(3);
    map.add_sprite({5000, 100}, 0);
    map.add_sprite({5000, 100}, 0).z = -100000;
    map.install();
    // Puts both sprites into room 2 by their coordinates alone; their sector numbers still say 1.
    sprite[0].x = sprite[1].x = 9000;
    for (const int w : walls_of(0)) put_at(wall[w], {0, 0});
    delete_collapsed_walls();

    fixspritesectors();
    EXPECT_TRUE(world_is(2, 8, 1));
    // Room 2 is sector 1 now that room 0 is gone.
    EXPECT_EQ(sprite[0].sectnum, 1);
    EXPECT_EQ(sprite[1].sectnum, 0) << "above every ceiling";
}

TEST(Room, AFullMapRefusesEveryEditUnchanged) {
    MapBuilder map = row_of_rooms(2);
    map.add_hole(0, pillar(1024, 1024));
    map.add_room(rectangle(20000, 0, 21000, 1000));
    map.install();
    // The last room grows until a single slot is free.
    const int added = kMaxWalls - 1 - numwalls, last = numwalls - 1;
    // The gap moves the room's last wall to the end. Each slot in it gets a copy of that wall
    // leading to the next slot, and the moved wall still closes the loop, so the outline stays the
    // same.
    open_wall_gap(2, last, added);
    for (int w = last; w < last + added; ++w) {
        wall[w] = wall[last + added];
        wall[w].point2 = static_cast<int16_t>(w + 1);
    }
    const auto walls = wall;
    const int portal = wall_from({4096, 0}, {4096, 4096});
    const Outline diagonal = {{4096, 0}, {8192, 4096}};

    EXPECT_EQ(SectorDrawing().place_point({-500, -500}), Placement::NoRoom);
    EXPECT_EQ(add_drawn_loop(pillar(-900, -900), -1), EditResult::NoRoom);
    EXPECT_EQ(cut_sector({1, wall_from({4096, 0}, {8192, 0}), wall_from({8192, 4096}, {4096, 4096}), diagonal}),
              EditResult::NoRoom);
    EXPECT_EQ(join_sectors(0, 1), EditResult::NoRoom);
    EXPECT_EQ(make_sector_from_hole(wall_from({1536, 1024}, {1024, 1024})), EditResult::NoRoom);
    // One slot is free, but a point on a portal needs a wall on both sides.
    EXPECT_EQ(insertpoint(portal, {4096, 100}), -1);
    EXPECT_EQ(insert_arc(0, *arc_through(0, {2048, -512}, 2)), EditResult::NoRoom);
    EXPECT_FALSE(copysector(0, numsectors, numwalls, true));
    EXPECT_EQ(numsectors, 3);
    EXPECT_TRUE(wall == walls);
}

// On so coarse a lattice the shapes touch, overlap, cross themselves and collapse all the time.
TEST(RandomEdits, KeepTheLayoutConsistent) {
    // A fixed seed makes a failing step come up again in the next run.
    std::mt19937 random(1);
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    const auto any_point = [&] { return Point2{below(6) * 1024, below(6) * 1024}; };
    const auto any_vertex = [&] { return wall[below(numwalls)].xy(); };

    row_of_rooms(2).install();
    for (int step = 0; step < 20000; ++step) {
        // An empty map has to be replaced before below() is called, which cannot take 0; the upper
        // limit keeps the map small.
        if (numwalls == 0 || numwalls > 150) row_of_rooms(2).install();
        const int w = below(numwalls), s = below(numsectors), kind = below(11);
        const Point2 place = any_point();
        switch (kind) {
            case 0: draw_loop({place, any_point(), any_point()}); break;
            case 1: draw({any_vertex(), any_vertex()}); break;
            case 2: draw({any_vertex(), place, any_vertex()}); break;
            case 3: join_sectors(s, wall[w].nextsector >= 0 ? wall[w].nextsector : below(numsectors)); break;
            case 4: make_sector_from_hole(w); break;
            case 5: insertpoint(w, place); break;
            case 6: deletepoint(w); break;
            case 7: deletesector(s); break;
            case 8: relink_sectors(append_sector_group(copy_sector_group({&s, 1}))); break;
            case 9: setfirstwall(owner_of_wall(w), w); break;
            default:
                // Dragging may lay walls on a single point; they go before the walls around the
                // new place are refitted.
                dragpoint(w, place.x, place.y);
                delete_collapsed_walls();
                refit_walls_at(place);
        }
        // is_well_formed would ask too much: a loop that crosses itself may well run the other way
        // round.
        ASSERT_TRUE(is_consistent(layout_of_world())) << "step " << step << ", edit " << kind;
    }
}

}  // namespace
