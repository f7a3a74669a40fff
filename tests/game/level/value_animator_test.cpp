// The value animator: values that travel to a goal, tic by tic.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "game/level/koranimate.h"

namespace {

// Starts with no value travelling, as a level does, and leaves none behind that points at the test's own variables.
class ValueAnimator : public testing::Test {
protected:
    ValueAnimator() { animatecnt = 0; }
    ~ValueAnimator() override { animatecnt = 0; }
};

TEST_F(ValueAnimator, AcceleratesStopsOnTheGoalAndKeepsItsSlotsDense) {
    int32_t quick = 0, slow = 100;
    setanimation(&quick, 1000, 1, 0);
    setanimation(&slow, 0, 10, 5);
    EXPECT_EQ(setanimation(&quick, 10, 50, 0), 0);
    doanimations();
    EXPECT_EQ(std::tuple(quick, slow, getanimationgoal(&quick), getanimationgoal(&slow)), std::tuple(10, 70, -1, 0));
    doanimations();
    EXPECT_EQ(slow, 25);
    doanimations();
    EXPECT_EQ(std::tuple(slow, animatecnt), std::tuple(0, 0));

    std::array<int32_t, kMaxAnimations> values{};
    for (int32_t& value : values) EXPECT_GE(setanimation(&value, 1, 1, 0), 0);
    EXPECT_EQ(setanimation(&quick, 1, 1, 0), -1);
}

}  // namespace
