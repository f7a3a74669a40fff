/*
 * Moves the editor's camera by held and pressed keys, then reads position, speed and tilt back
 * from the engine's globals. Each test opens the one-room map in a new editor and lets time pass
 * in ticks, so the results depend on how long a key is down. Later checks in a test start from
 * where the earlier ones left the camera.
 */
#include "editor/app/camera.h"

#include <gtest/gtest.h>

#include "editor/app/board.h"
#include "tests/editor/small_editor.h"

namespace {

// z grows downwards, so the walking eye at 8192 - 8704 = -512 is above the floor.
constexpr int32_t kFloor = 8192, kCeiling = -16384, kWalkingEye = kFloor - 34 * 256;

TEST(EditorCamera, SpeedsUpStopsAtWallsAndCoastsToRest) {
    SmallEditor editor;
    editor.open();
    editor.hold(kKeyUp);
    editor.run_ticks(400);
    EXPECT_EQ(vel, 125);  // the top speed, less one sample's decay
    EXPECT_NEAR(posx, 4096 - yomswalldist, 4);
    EXPECT_EQ(posy, 2048);

    editor.release(kKeyUp);
    editor.run_ticks(63);
    EXPECT_EQ(vel, 0);

    // With this key down the arrow slides the camera sideways: posy falls while ang stays 0.
    editor.hold(kKeyRightControl);
    editor.press(kKeyLeft);
    EXPECT_LT(posy, 2048);
    EXPECT_EQ(ang, 0);
    EXPECT_FALSE(asksave);
}

TEST(EditorCamera, HasThreeWaysOfKeepingItsHeight) {
    SmallEditor editor;
    editor.open();
    editor.hold(kKeyZ);
    editor.run_ticks(120);
    EXPECT_NEAR(posz, kWalkingEye + 3072, 7);  // easing by eighths stops short
    editor.release(kKeyZ);
    editor.run_ticks(120);
    EXPECT_NEAR(posz, kWalkingEye, 7);

    editor.press(kKeyCapsLock);
    editor.press(kKeyA);
    EXPECT_EQ(posz, kFloor - 9 * 1024);

    editor.press(kKeyCapsLock);
    editor.hold(kKeyA);
    editor.run_ticks(120);
    editor.release(kKeyA);
    editor.run_ticks(30);
    EXPECT_EQ(posz, kCeiling + 1024);

    // Control turns Z into a tilt key, so horiz changes and the height does not.
    editor.hold(kKeyLeftControl);
    editor.hold(kKeyZ);
    editor.run_ticks(120);
    EXPECT_EQ(horiz, 300);
    EXPECT_EQ(posz, kCeiling + 1024);
}

}  // namespace
