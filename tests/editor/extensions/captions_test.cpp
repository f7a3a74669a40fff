// The captions that the 2D mode writes beside sectors, walls and sprites.
#include <gtest/gtest.h>

#include "editor/app/tile_names.h"
#include "editor/extensions/hooks.h"
#include "engine/world/records.h"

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
    // Sprite captions look names up here by picnum. Tile -7 has none, which leaves "2,6 " with its
    // trailing space.
    names[5] = "BARREL";
    // Shows only for tile 104 with lotag 1004, where A=512 takes the hitag's place.
    sprite[0].ang = 512;
    for (const auto& row : cases) {
        sprite[0].picnum = row.tile;
        sector[0].lotag = wall[0].lotag = sprite[0].lotag = row.lotag;
        // Tags are stored signed but shown unsigned, so -1 reads 65535. The records share their
        // tags, so captions differ by kind: lotag 6 is RISING DOOR on a sector and plain 6 on a
        // wall.
        sector[0].hitag = wall[0].hitag = sprite[0].hitag = row.hitag;
        EXPECT_EQ(ExtGetSectorCaption(0), row.of_sector);
        EXPECT_EQ(ExtGetWallCaption(0), row.of_wall);
        EXPECT_EQ(ExtGetSpriteCaption(0), row.of_sprite);
    }
}

}  // namespace
