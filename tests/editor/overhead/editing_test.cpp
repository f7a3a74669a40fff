// The 2D mode's edits, through the keys and the mouse of the real program.
#include <gmock/gmock.h>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/selection.h"
#include "engine/scene/view.h"
#include "tests/editor/overhead/plan_editor.h"

using namespace sampledata;

namespace {

constexpr Point2 kInRoom = {2048, 3072}, kInAlcove = {5120, 2048};

// The rectangle encloses the alcove and not the whole room, so one sector is chosen.
void highlight_alcove(PlanEditor& editor) {
    editor.select(kKeyRightAlt, {3800, 500}, {6600, 3600});
    ASSERT_EQ(highlightsectorcnt, 1);
}

testing::AssertionResult holds(const Layout& map, size_t sectors, size_t walls, int portals) {
    if (testing::AssertionResult result = is_well_formed(map); !result) return result;
    if (map.sectors.size() == sectors && map.walls.size() == walls && map.portal_sides() == 2 * portals)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << map.sectors.size() << " sectors, " << map.walls.size() << " walls, "
                                       << map.portal_sides() / 2 << " portals";
}

TEST(OverheadEditing, ACutAndAJoinUndoEachOther) {
    PlanEditor editor;
    editor.open_plan();
    editor.draw({{0, 0}, {4096, 4096}});
    EXPECT_EQ(message_line(), "Sector split.");
    EXPECT_TRUE(asksave);
    // The cut adds a wall on both sides: 4 + 2 = 6.
    EXPECT_TRUE(holds(editor.save(), 2, 6, 1));

    // The first J chooses a sector, the second joins the one under the pointer to it.
    editor.press_at({3072, 1024}, kKeyJ);
    editor.press_at({1024, 3072}, kKeyJ);
    EXPECT_EQ(message_line(), "Sectors joined.");
    EXPECT_TRUE(asksave);
    EXPECT_TRUE(holds(editor.save(), 1, 4, 0));
}

TEST(OverheadEditing, EverySavedStageOfALevelIsSound) {
    PlanEditor editor;
    editor.open_plan();
    editor.draw({{1024, 1024}, {2048, 1024}, {2048, 2048}, {1024, 2048}, {1024, 1024}});
    EXPECT_TRUE(holds(editor.save(), 1, 8, 0));

    editor.point_at({1536, 900});
    // The pointer stands just above the pillar, so the nearest wall is one of the inner loop,
    // whose 4 walls get partners: 8 + 4 = 12.
    editor.press(kKeyLeftAlt, kKeyS);
    EXPECT_EQ(message_line(), "Inner loop made into new sector.");
    EXPECT_TRUE(holds(editor.save(), 2, 12, 4));

    editor.press_at({4000, 2048}, kKeyC);
    editor.press(kKeyPadMinus);
    editor.press_at({5120, 2048}, kKeySpace);
    EXPECT_EQ(message_line(), "Circle points inserted.");
    // Six points on the right wall, which is solid and so gains them on one side: 12 + 6 = 18.
    EXPECT_TRUE(holds(editor.save(), 2, 18, 4));

    editor.press_at({2048, 4000}, kKeyInsert);
    EXPECT_EQ(message_line(), "Point inserted.");
    EXPECT_TRUE(holds(editor.save(), 2, 19, 4));

    editor.select(kKeyRightAlt, {700, 700}, {2400, 2400});
    editor.press(kKeyInsert);
    EXPECT_EQ(message_line(), "Sectors duplicated and stamped.");
    // The stamped copy has 4 walls of its own and no portals, as it lies on its original.
    EXPECT_TRUE(holds(editor.save(), 3, 23, 4));
    editor.drag({1536, 1536}, {-1536, 1536});
    EXPECT_TRUE(holds(editor.save(), 3, 23, 4));
    EXPECT_LT(wall[sector[2].wallptr].x, 0);
}

TEST(OverheadEditing, AHighlightedSectorNeverLosesItsPortal) {
    MapBuilder map = room_and_alcove();
    map.add_room(rectangle(-2048, 0, -1024, 1024));
    PlanEditor editor;
    editor.open_plan(map);
    // Highlighting cuts the sector's portals, so that it can be moved alone. Saving and entering
    // the 3D mode must both put them back.
    highlight_alcove(editor);
    EXPECT_TRUE(holds(editor.save(), 3, 14, 1));
    EXPECT_EQ(layout_of_world().portal_sides(), 0) << "cut loose again after the save";

    editor.switch_mode();
    ASSERT_EQ(qsetmode, kVideoState3d);
    EXPECT_EQ(layout_of_world().portal_sides(), 2);
    editor.switch_mode();

    editor.point_at({-1536, 512});
    editor.press(kKeyRightControl, kKeyDelete);
    EXPECT_EQ(message_line(), "Sector deleted.");
    EXPECT_TRUE(holds(layout_of_world(), 2, 10, 1));

    highlight_alcove(editor);
    // Pointing at a highlighted sector extends the deletion to the whole highlight; what remains
    // is the room with its 4 corners and the 2 points of the opening.
    editor.point_at(kInAlcove);
    editor.press(kKeyRightControl, kKeyDelete);
    EXPECT_EQ(message_line(), "Highlighted sectors deleted.");
    EXPECT_TRUE(holds(layout_of_world(), 1, 6, 0));
}

TEST(OverheadEditing, NewLoopsLeaveTheHighlightedSectorsLoose) {
    PlanEditor editor;
    editor.open_plan(room_and_alcove());
    highlight_alcove(editor);
    editor.draw({{-3072, 1024}, {-1024, 1024}, {-1024, 3072}, {-3072, 1024}});
    EXPECT_EQ(numsectors, 3);
    editor.draw({{1024, 1024}, {2048, 1024}, {2048, 2048}, {1024, 1024}});
    // The room's 6 walls and 3 of the hole. The alcove's walls move up by 3, and the highlight
    // must still mean the alcove.
    EXPECT_EQ(sector[0].wallnum, 9) << "a hole, whose walls come before the alcove's";

    EXPECT_EQ(highlightsector, std::vector{1});
    EXPECT_EQ(layout_of_world().portal_sides(), 0);
    EXPECT_TRUE(holds(editor.save(), 3, 16, 1));
}

// The drawing keeps its two points while the arc is refused, and the highlighted alcove stays loose.
TEST(OverheadEditing, AnEditThatDoesNotFitChangesNothing) {
    MapBuilder map = room_and_alcove();
    sampledata::Outline filler;
    // The loop stops at kMaxWalls - 16 points; 2 more corners and the 10 walls of room and alcove
    // leave 4 slots free.
    for (int32_t x = -40000; filler.size() < kMaxWalls - 16; x += 2) filler.push_back({x, -40000});
    filler.push_back({filler.back().x, -38000});
    filler.push_back({-40000, -38000});
    map.add_room(filler);
    PlanEditor editor;
    editor.open_plan(map, {}, 8);
    ASSERT_EQ(numwalls, kMaxWalls - 4);
    highlight_alcove(editor);
    // The two points of the unfinished drawing are kept in the wall array too, behind the map's
    // own walls, so a refused edit must not write over them.
    editor.draw({{-3072, 1024}, {-1024, 1024}});

    editor.press_at({2048, 4000}, kKeyC);
    editor.point_at({2048, 3072});
    const auto sectors = sector;
    const auto walls = wall;  // the drawing's points too
    editor.press(kKeySpace);
    EXPECT_EQ(message_line(), "Not enough room left in the map for that.");
    EXPECT_EQ(numwalls, kMaxWalls - 4);
    EXPECT_TRUE(sector == sectors);
    EXPECT_TRUE(wall == walls);
    EXPECT_EQ(highlightsector, std::vector{1});

    // A second C leaves the arc. The drawing is still alive, so two more points close a triangle,
    // which fits with one slot to spare.
    editor.press(kKeyC);
    editor.draw({{-1024, 3072}, {-3072, 1024}});
    EXPECT_EQ(numsectors, 4);
    EXPECT_EQ(numwalls, kMaxWalls - 1);
    EXPECT_EQ(highlightsector, std::vector{1});
}

TEST(OverheadEditing, HighlightedSectorsTurnWithTheirSprites) {
    MapBuilder map = room_and_alcove();
    map.add_sprite({5632, 2048}, 0).ang = 0;
    PlanEditor editor;
    editor.open_plan(map);
    highlight_alcove(editor);
    editor.press(kKeyComma);
    // A quarter turn about the alcove's centre, (5120, 2048): 512 units to the right become 512
    // down, and the angle grows by 512 of 2048.
    EXPECT_EQ(sprite[0].xy(), (Point2{5120, 2560}));
    EXPECT_EQ(sprite[0].ang, 512);
    EXPECT_TRUE(holds(editor.save(), 2, 10, 1)) << "another side of the square has come to the opening";
}

TEST(OverheadEditing, AVertexDroppedOnItsNeighbourGoes) {
    PlanEditor editor;
    editor.open_plan(room_and_alcove());
    // This J chooses the room for a join that is not finished.
    editor.press_at(kInRoom, kKeyJ);
    // The room's wall from (4096, 0) to (4096, 1024) shrinks to nothing and is removed: 10 - 1 =
    // 9. The sector chosen with J is forgotten at that, so the next J chooses anew.
    editor.drag({4096, 1024}, {4096, 0});
    EXPECT_EQ(message_line(), "Point deleted.");
    EXPECT_TRUE(holds(layout_of_world(), 2, 9, 1));

    editor.press_at(kInAlcove, kKeyJ);
    EXPECT_EQ(numsectors, 2) << "the first choice was dropped with the renumbering";
}

TEST(OverheadEditing, AnEditDuringADrawingAbandonsIt) {
    PlanEditor editor;
    editor.open_plan();
    editor.draw({{1024, 1024}, {2048, 1024}, {2048, 2048}});
    editor.press_at({3072, 4000}, kKeyInsert);
    // Had the old drawing survived, its first point would close it here rather than start a new
    // one.
    editor.draw({{1024, 1024}});
    EXPECT_EQ(message_line(), "Sector drawing started.");
    EXPECT_TRUE(holds(layout_of_world(), 1, 5, 0));
}

TEST(OverheadEditing, HighlightedPointsMoveAndDuplicateTogether) {
    MapBuilder map = room_and_alcove();
    map.add_sprite({5632, 2048}, 0);
    PlanEditor editor;
    editor.open_plan(map);
    editor.select(kKeyRightShift, {5200, 500}, {6600, 3600});
    // The two right corners of the alcove and the sprite.
    ASSERT_EQ(highlightcnt, 3);
    editor.press(kKeyInsert);
    editor.drag({6144, 1024}, {6656, 1024});
    // The drag carries the highlighted points and the first sprite 512 to the right, so the alcove
    // is 2560 wide; the duplicate sprite stays at 5632.
    EXPECT_EQ(layout_of_world().area(1), 2560.0 * 2048);
    EXPECT_EQ(sprite[0].x, 6144);
    EXPECT_EQ(sprite[1].x, 5632);

    editor.press_at(sprite[0].xy(), kKeyDelete);
    EXPECT_EQ(numsprites, 1);
    EXPECT_EQ(highlightcnt, -1);

    editor.point_at({6400, 2048});
    editor.hold(kKeyLeftControl);
    editor.press(kKeyRightShift);
    EXPECT_EQ(highlightcnt, 6) << "the alcove's loop, and the room's two vertices at the opening";
}

TEST(OverheadEditing, ASpriteIsDraggedOnlyToWhereASectorHoldsIt) {
    PlanEditor editor;
    editor.open_plan(room_and_alcove());
    editor.press_at({2048, 2048}, kKeyS);
    EXPECT_EQ(sprite[0].xyz(), (Point3{2048, 2048, 8192}));
    EXPECT_EQ(sprite[0].cstat, kSpriteBlocking);
    editor.drag({2048, 2048}, {-1024, 2048});
    // No sector holds (-1024, 2048), so the sprite ends up where it was.
    EXPECT_EQ(sprite[0].x, 2048);
    editor.drag({2048, 2048}, kInAlcove);
    EXPECT_EQ(sprite[0].sectnum, 1);
    EXPECT_EQ(sprite[0].z, 4096) << "lifted onto the higher floor";
}

TEST(OverheadEditing, PromptsReachTheFieldThatTheyName) {
    MapBuilder map = one_room();
    map.add_sprite(kInRoom, 5);
    PlanEditor editor;
    editor.open_plan(map);
    const struct {
        Point2 place;
        Scancode modifier, key;
        const char* prompt;
        // A reference, so that the check reads the field after the prompt has changed it.
        const int16_t& field;
    } cases[] = {
        {kInRoom, kKeyNone, kKeyT, "Sector (0) Lo-tag: 0_", sector[0].lotag},
        {kInRoom, kKeyNone, kKeyH, "Sector (0) Hi-tag: 0_", sector[0].hitag},
        {{2048, 100}, kKeyLeftAlt, kKeyT, "Wall (0) Lo-tag: 0_", wall[0].lotag},
        {{2048, 100}, kKeyLeftAlt, kKeyH, "Wall (0) Hi-tag: 0_", wall[0].hitag},
        {kInRoom, kKeyLeftAlt, kKeyT, "Sprite (0) Lo-tag: 0_", sprite[0].lotag},
        {kInRoom, kKeyLeftAlt, kKeyH, "Sprite (0) Hi-tag: 0_", sprite[0].hitag},
        {kInRoom, kKeyNone, kKeyE, "Sprite (0) Status list: 0_", sprite[0].statnum},
    };
    // A different number for each case, 101 to 107, shows up a value that lands in the wrong
    // field.
    int value = 100;
    for (const auto& tried : cases) {
        editor.point_at(tried.place);
        tried.modifier == kKeyNone ? editor.press(tried.key) : editor.press(tried.modifier, tried.key);
        EXPECT_EQ(message_line(), tried.prompt);
        editor.enter_number(++value);
        EXPECT_EQ(tried.field, value) << tried.prompt;
    }
    // Hi-tag first: 106 went there, 105 to the lo-tag.
    EXPECT_EQ(panel_text(8, 96, 20, kLightCyan), "Tags: 106, 105");
    EXPECT_EQ(panel_text(200, 32, 20, kLightCyan), "BARREL");

    editor.press(kKeyP);
    // The second prompt takes two digits, so 2567 ends as 25.
    editor.type("3\n2567\n");
    EXPECT_EQ(sector[0].ceilingpal, 3);
    EXPECT_EQ(sector[0].floorpal, 25);
}

TEST(OverheadEditing, TheThreeDimensionalModeNeedsTheCameraInASector) {
    PlanEditor editor;
    editor.open_plan();
    editor.point_at({-1024, 2048});
    editor.click(kMouseRight);
    // The right button moves the camera, which lands close to the pointer, outside the room.
    EXPECT_NEAR(posx, -1024, 32);
    editor.switch_mode();
    EXPECT_EQ(message_line(), "Arrow must be inside a sector before entering 3D mode.");
    EXPECT_NE(qsetmode, kVideoState3d);
}

TEST(OverheadEditing, ASlowFrameCannotZoomOutToNothing) {
    PlanEditor editor({.ticks_per_frame = 20});
    editor.open_plan();
    editor.press(kKeyZ);
    // Zooming out stops at 16 even in a frame of 20 ticks, and zooming in has to work from there.
    EXPECT_EQ(zoom, 16);
    editor.press(kKeyA);
    EXPECT_GT(zoom, 16);
}

}  // namespace
