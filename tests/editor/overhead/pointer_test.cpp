// What the 2D mode's pointer snaps to and finds.
#include <gtest/gtest.h>

#include "editor/overhead/map_view.h"
#include "tests/editor/small_editor.h"

using namespace sampledata;

namespace {

// The grid as the editor starts with it, and as it was again after the test.
class OverheadPointer : public testing::Test {
protected:
    OverheadPointer() {
        grid = 3;
        gridlock = true;
    }
    ~OverheadPointer() override {
        grid = old_grid_;
        gridlock = old_gridlock_;
    }

private:
    // Member initializers run before the constructor's body, so these two hold the values from
    // before the test changed them.
    const int16_t old_grid_ = grid;
    const bool old_gridlock_ = gridlock;
};

TEST_F(OverheadPointer, SnapsToANearVertexBeforeTheGrid) {
    MapBuilder map;
    map.add_room(rectangle(100, 100, 4096, 4096));
    map.install();
    EXPECT_EQ(adjustmark({110, 100}, -1), (Point2{100, 100}));
    EXPECT_EQ(adjustmark({120, 100}, -1), (Point2{0, 0}));
    EXPECT_EQ(adjustmark({-129, 128}, -1), (Point2{-256, 256}));
    gridlock = false;
    EXPECT_EQ(adjustmark({110, 100}, -1), (Point2{110, 100}));
}

TEST_F(OverheadPointer, FindsTheFacingSideOfAPortalAndPrefersSprites) {
    MapBuilder map = room_and_alcove();
    map.add_sprite({400, 0}, 0);
    map.install();
    EXPECT_EQ(wall[getlinehighlight({4000, 2048})].nextsector, 1);
    EXPECT_EQ(wall[getlinehighlight({4200, 2048})].nextsector, 0);

    EXPECT_EQ(getpointhighlight({199, 0}), 0);
    // The point 200 is equally far from the vertex at 0 and the sprite at 400, and the tie goes to
    // the sprite.
    EXPECT_EQ(getpointhighlight({200, 0}), kFirstSpriteHighlight);
    EXPECT_EQ(getpointhighlight({2048, 2048}), -1);
    grid = 0;
    // With the grid off nothing is found, even one unit from a vertex.
    EXPECT_EQ(getpointhighlight({1, 0}), -1);
}

}  // namespace
