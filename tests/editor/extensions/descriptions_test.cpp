#include <gtest/gtest.h>

#include "editor/app/tile_names.h"
#include "editor/extensions/hooks.h"
#include "editor/overhead/screen.h"
#include "tests/editor/small_editor.h"

namespace {

TEST(Captions, PutTheHitagFirstAndNameWhatTheyKnow) {
    const struct {
        int16_t tile, lotag, hitag;
        const char *of_sector, *of_wall, *of_sprite;
    } cases[] = {
        {0, 0, 0, "", "", ""},
        {5, 0, 0, "", "", "BARREL"},
        {5, 0, -1, "65535,0", "65535,0", "65535,0 BARREL"},
        {-7, 6, 2, "2,RISING DOOR", "2,6", "2,6 "},
        {104, 1004, 2, "2,PLATFORM W/DELAY", "2,1004", "A=512,PANNING FLOORS"},
        {104, 1009, 2, "2,1009", "2,1009", "2,WARP"},
        {104, 14, 2, "2,14", "2,14", "2,14"},
    };
    names[5] = "BARREL";
    sprite[0].ang = 512;
    for (const auto& row : cases) {
        sprite[0].picnum = row.tile;
        sector[0].lotag = wall[0].lotag = sprite[0].lotag = row.lotag;
        sector[0].hitag = wall[0].hitag = sprite[0].hitag = row.hitag;
        EXPECT_EQ(ExtGetSectorCaption(0), row.of_sector);
        EXPECT_EQ(ExtGetWallCaption(0), row.of_wall);
        EXPECT_EQ(ExtGetSpriteCaption(0), row.of_sprite);
    }
}

TEST(SectorPanel, ShowsLongEffectTextsWhole) {
    sampledata::MapBuilder map = one_room();
    map.room(0).lotag = 14;
    for (const int16_t effect : {1000, 1000, 1004}) {
        spriterec& marker = map.add_sprite({512, 512}, 104);
        marker.lotag = effect;
        marker.ang = 1536;
    }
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
