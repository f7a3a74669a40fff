// What the 3D mode's pick names.
#include "editor/view/pick.h"

#include <gtest/gtest.h>

#include "tests/editor/small_editor.h"

namespace {

TEST(EditorPick, AFloorNeverStandsForAWallOfAnotherSector) {
    room_and_alcove().install();
    record_pick(kPickFloor, 0, sector[0].wallptr);
    EXPECT_TRUE(current_pick()->has_wall());
    // This wall is the first of sector 1, so a floor pick in sector 0 must drop it.
    record_pick(kPickFloor, 0, sector[1].wallptr);
    EXPECT_FALSE(current_pick()->has_wall());
}

}  // namespace
