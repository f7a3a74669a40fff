// The data panels of the 2D mode's status bar.
#include <gtest/gtest.h>

#include "editor/overhead/screen.h"
#include "tests/editor/small_editor.h"

namespace {

TEST(SectorPanel, ShowsLongEffectTextsWhole) {
    sampledata::MapBuilder map = one_room();
    map.room(0).lotag = 14;
    // Two markers share tag 1000, so the word Pulsing has to appear twice on its line instead of
    // being merged or cut off; tag 1004 adds the panning entry, which also carries the marker's
    // angle of 1536.
    for (const int16_t effect : {1000, 1000, 1004}) {
        spriterec& marker = map.add_sprite({512, 512}, 104);
        marker.lotag = effect;
        marker.ang = 1536;
    }
    // None of the four sprites placed here counts towards the panel's total, which stays 0.
    map.add_sprite({512, 512}, 5).lotag = 4;
    SmallEditor editor;
    editor.open(map);
    editor.switch_mode();
    editor.point_at({2048, 2048});
    editor.press(kKeyF5);

    EXPECT_EQ(panel_text(8, 32, 50, kLightCyan), "Effects for Sector 0 (type=ROTATING)");
    EXPECT_EQ(panel_text(16, 48, 50, kLightCyan), "Lighting Effect = Pulsing Pulsing");
    EXPECT_EQ(panel_text(16, 72, 50, kLightCyan), "Floor Effects   = Panning (A=1536)");
    EXPECT_EQ(panel_text(16, 96, 50, kLightCyan), "Switches        = 1");
    EXPECT_EQ(panel_text(16, 104, 50, kLightCyan), "Total Sprites   = 0");
}

}  // namespace
