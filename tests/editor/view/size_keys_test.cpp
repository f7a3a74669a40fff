// The steps of the 3D mode's keys that change sizes and shades.
#include "editor/view/size_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeKeys, StepSnapAndStopOrWrap) {
    const struct {
        int value, direction;
        bool snap, clamp;
        int expected;
    } cases[] = {{255, 1, false, true, 255}, {255, 1, false, false, 0}, {0, -1, false, true, 0},
                 {0, -1, true, false, 248},  {17, -1, true, true, 16},  {16, -1, true, true, 8},
                 {16, 1, true, true, 24},    {247, 1, true, true, 255}};
    for (const auto& [value, direction, snap, clamp, expected] : cases)
        EXPECT_EQ(changechar(value, direction, snap, clamp), expected) << value;
}

}  // namespace
