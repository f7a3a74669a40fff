// What a frame shows: the view window, the panels, the message line, the flashes and the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art/brightness.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/player/korgun.h"
#include "game/ui/korflash.h"
#include "game/ui/kormessage.h"
#include "game/ui/korscreen.h"
#include "tests/game/small_game.h"
#include "tests/support/full_disk.h"
#include "tests/support/shell.h"

namespace {

using testing::ElementsAre;

// Checks the drawn frame by setting the game's globals directly, running a known number of frames
// and comparing single pixels or text with the small game's flat colours. The Frame fixture starts
// the game in the plain hall, while the overhead map tests build their own maps and place their
// own game on them. Most positions are worked out for a screen of 640 by 480. Since changes to the
// globals show only once a frame has been drawn, the order of setting, running and reading
// matters.
uint8_t border_pixel() {
    // The border is drawn at shade 8, so its pixel is the tile's colour looked up in row 8 of a
    // table with 256 entries to the row.
    return palookup[0][8 * 256 + kBorderColour];
}

class Frame : public testing::Test {
protected:
    // The member game is already constructed when this body runs, so its data files are in place
    // before play starts.
    Frame() { game.play(); }
    SmallGame game;
};

TEST_F(Frame, AScreenshotShowsTheViewInItsBorderAndTheHealth) {
    EXPECT_EQ(text_at(6, 453, 4), "1000");
    game.press(kKeyF12);
    // Cuts the one-pixel column at x 500 out of the picture and writes it raw, three bytes to a
    // row from top to bottom.
    const Bytes column = output_of("convert capt0000.png -crop 1x480+500+0 -depth 8 rgb:-");
    ASSERT_EQ(column.size(), 480 * 3);
    const palentry border = curpalettefaded[border_pixel()];
    for (int row = 0; row < 480; ++row) {
        const palentry shown = {column[3 * row], column[3 * row + 1], column[3 * row + 2]};
        // Comparing two truth values tests both directions: rows 0 to 15 and 464 to 479 must have
        // the border's colour, and no row of the view may have it.
        EXPECT_EQ(shown == border, row < 16 || row > 463) << row;
    }
}

TEST_F(Frame, AScreenshotThatCannotBeSavedSaysWhyOnTheMessageLineAndInTheLog) {
    {
        // The inner block limits the full disk to the key press, so that it is gone before the
        // results are looked at.
        const FullDisk disk(1000);
        game.press(kKeyF12);
    }
    EXPECT_FALSE(std::filesystem::exists("capt0000.png"));
    game.run_frames(1);
    // The text has 36 characters of 8 pixels, 288 in all, so centred on 640 it starts at 176.
    EXPECT_EQ(text_at(176, 431, 36), "SCREENSHOT NOT SAVED: FILE TOO LARGE");
    const char* const logged = "Screenshot not saved as capt0000.png: File too large.\n";
    EXPECT_THAT(game.output(), testing::HasSubstr(logged));
    EXPECT_THAT(file_text("korvax.log"), testing::HasSubstr(logged));
}

TEST_F(Frame, EachPressOfAZoomKeyResizesTheViewOnce) {
    std::vector<int> sizes;
    for (Scancode key : {kKeyEquals, kKeyEquals, kKeyMinus, kKeyMinus, kKeyEquals, kKeyEquals}) {
        game.hold_for({key}, 3);
        game.run_frames(1);
        sizes.push_back(screensize);
        EXPECT_EQ(windowy1 == 0 && windowy2 == 479, screensize > 320);
    }
    // The sizes fit steps of an eighth: 320 - 40 = 280, 280 + 35 = 315, and 315 + 39 stops at 320.
    // The step from 320 to 321 is the one that takes the view to the full height, and a further
    // press stays there.
    EXPECT_THAT(sizes, ElementsAre(321, 321, 320, 280, 315, 320));
}

TEST_F(Frame, TheCameraLiesBetweenTwoTicsAndTurnsTheShorterWay) {
    ready2send = false;
    oposx[0] = -8000, posx[0] = 8000;
    oposz[0] = -60000, posz[0] = 0;  // far enough for the product to need 64 bits
    oang[0] = 2040, ang[0] = 8;
    const struct {
        bool glides;
        // The fraction is in 65536ths and is held within 0 and 65536. At 49152, three quarters, x
        // is -8000 + 12000 = 4000, and the angle gains 12 of the 16 units across the wrap at 2048,
        // giving 2052 - 2048 = 4. Without gliding, x and z take their new values at once but the
        // angle still turns by the fraction: half of 16 from 2040 comes to 0.
        int fraction, x, z, angle;
    } cases[] = {{true, -5, -8000, -60000, 2040},
                 {true, 49152, 4000, -15000, 4},
                 {true, 70000, 8000, 0, 8},
                 {false, 32768, 8000, 0, 0}};
    for (const auto& [glides, fraction, x, z, angle] : cases) {
        frameinterpolate = glides;
        drawscreen(0, fraction);
        EXPECT_EQ(std::tuple(globalposx, globalposz, globalang), std::tuple(x, z, angle)) << fraction;
    }
}

TEST_F(Frame, PanelsSlideInAndLeaveNoTraceOnTheBorder) {
    score[0] = 1234;
    toggles[kToggleRearView] = toggles[kTogglePreparedItem] = 1;
    // Four frames catch the rear view panel part of the way in, showing its picture 1 with column
    // 47 as its last.
    game.run_frames(4);
    EXPECT_EQ(pixel_at(47, 0), kPanelColour + 1);
    EXPECT_EQ(pixel_at(48, 0), border_pixel());

    game.run_frames(40);
    EXPECT_EQ(pixel_at(66, 9), kPanelColour + 4);
    EXPECT_NE(pixel_at(67, 9), kPanelColour + 4);  // the view behind
    EXPECT_EQ(windowy2, 463);
    EXPECT_EQ(text_at(566, 8, 8), "00:00:01");
    EXPECT_EQ(text_at(566, 18, 8), "00001234");

    toggles[kToggleRearView] = toggles[kTogglePreparedItem] = 0;
    game.run_frames(12);
    // Row 10 lies in the border above the view, so once the panels are gone any other colour in it
    // is a leftover.
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel_at(x, 10), border_pixel()) << x;
}

TEST_F(Frame, TheMeterShowsATickForEachTenth) {
    const auto ticks_in_row = [](int row) {
        // Ticks are 4 pixels wide and 5 apart from x 34, in rows 6 apart from y 439. The count
        // stops at the first place that shows the colour of the panel's picture 4, so the panel
        // must have finished sliding in.
        int ticks = 0;
        while (pixel_at(34 + 5 * ticks, 480 - kPanelHeight + 7 + 6 * row) != kPanelColour + 4) ++ticks;
        return ticks;
    };
    game.press(kKeyH);
    health[0] = 399;
    stun[0] = 99;
    game.run_frames(12);
    EXPECT_EQ(ticks_in_row(0), 3);
    EXPECT_EQ(ticks_in_row(1), 0);
    // Up to 100 rounds a tick stands for ten, rounded down, so 55 gives 5. At 101 the row falls
    // back to 9, so a different scale applies from there.
    for (const auto& [rounds, ticks] : {std::pair(9, 0), {55, 5}, {100, 10}, {101, 9}}) {
        ammo2[0] = rounds;
        game.run_frames(1);
        EXPECT_EQ(ticks_in_row(2), ticks) << rounds;
    }
}

TEST_F(Frame, AMessageIsCentredAndLasts159Tics) {
    showmessage("%s", "HELLO");
    game.run_frames(158);
    EXPECT_EQ(text_at(304, 431, 5), "HELLO");
    game.run_frames(1);
    EXPECT_FALSE(is_message_showing());
}

TEST_F(Frame, FlashesFadeFrameByFrameAndRedWinsOverWhite) {
    // Entry 0 of the palette is black, so any red in it comes from a flash. Each reading is taken
    // after one more frame.
    const auto reds_of_black = [this](int frames) {
        std::vector<int> reds;
        for (int frame = 0; frame < frames; ++frame) {
            game.run_frames(1);
            reds.push_back(curpalette[0].r / 4);
        }
        return reds;
    };
    difficulty = 4;
    changehealth(0, -89);
    EXPECT_THAT(reds_of_black(3), ElementsAre(8, 8, 0));
    changehealth(0, 1);
    EXPECT_THAT(reds_of_black(4), ElementsAre(6, 3, 3, 0));
    // Both flashes are started before the next frame. White alone reads 6 and 3, as above, so
    // readings in steps of 8 show that red is the one displayed. One point more damage than before
    // also makes it last 11 frames instead of 2.
    changehealth(0, -90);
    changehealth(0, 1);
    EXPECT_THAT(reds_of_black(12), ElementsAre(32, 24, 24, 24, 24, 16, 16, 16, 8, 8, 8, 0));
}

// For a player at the origin who faces along +x, which is then up. At zoom 768 a pixel is 21 1/3 units across, the map
// is stretched 1.2 times upward like the view, and the middle of the screen is 64 pixels ahead of the player.
bool map_shows(Point2 place, uint8_t colour) {
    // For the place {1024, 2048}, x is 320 + 96 = 416 and y is 240 + (64 - 48) * 6 / 5 = 259.
    const int x = 320 + place.y * 768 / 16384, y = 240 + (64 - place.x * 768 / 16384) * 6 / 5;
    // Searches the 3 by 3 pixels round the point, so a line that rounding puts one pixel off still
    // counts. A false result means that the colour is in none of the nine.
    for (int i = 0; i < 9; ++i)
        if (pixel_at(x + i % 3 - 1, y + i / 3 - 1) == colour) return true;
    return false;
}

TEST(OverheadMap, DrawsWallsStepsAndThePlayerWhereGeometryPutsThem) {
    sampledata::MapBuilder map = hall();
    // The islands differ from the hall in one way each: this one has a higher floor, the next has
    // no difference at all, and the third has only a lower ceiling. The hole gives solid walls
    // inside the room.
    map.add_island(0, sampledata::rectangle(2048, -1024, 3072, 1024), {.ceilingz = -65536, .floorz = 4096});
    map.add_island(0, sampledata::rectangle(-2048, -1024, -1024, 1024), {.ceilingz = -65536, .floorz = kHallFloor});
    map.add_island(0, sampledata::rectangle(0, -3072, 1024, -2048), {.ceilingz = -32768, .floorz = kHallFloor});
    map.add_hole(0, sampledata::rectangle(-512, 2048, 2048, 3072));
    SmallGame game;
    game.play(map);
    game.press(kKeyTab);
    EXPECT_TRUE(map_shows({0, 0}, 31));
    EXPECT_TRUE(map_shows({1024, 2048}, 239));
    EXPECT_TRUE(map_shows({3072, 0}, 232));
    EXPECT_TRUE(map_shows({512, -2048}, 232));
    EXPECT_FALSE(map_shows({-1024, 0}, 232));  // level with the hall

    dimensionmode[0] = ViewMode::MapOnly;
    game.run_frames(1);
    EXPECT_TRUE(map_shows({1024, 2048}, 239));
    EXPECT_TRUE(map_shows({3072, 0}, 232));
    EXPECT_FALSE(map_shows({512, -2048}, 232));  // the textured map is of floors only
}

TEST(OverheadMap, OutlinesWallAndFloorSprites) {
    // Both are 1024 units wide, and an offset of 16 texels moves each by 256 units along its width.
    sampledata::MapBuilder map = hall();
    spriterec& fence = map.add_sprite({2048, -2048}, 0);
    spriterec& rug = map.add_sprite({2048, 2048}, 0);
    fence.cstat = kSpriteWall | kSpriteBlocking;
    rug.cstat = kSpriteFloor;
    // Half the depth of its width: the rug covers 512 units along x and 1024 along y.
    rug.yrepeat = 32;
    fence.ang = rug.ang = 0;
    // The same offset moves the two opposite ways along y. The fence ends at -1792, where without
    // the offset it would reach -1536, so the check at -1600 would catch a missing shift.
    fence.xoffset = rug.xoffset = -16;
    SmallGame game;
    game.play(map);
    show2dsprite.set_all();
    game.press(kKeyTab);

    EXPECT_TRUE(map_shows({2048, -2816}, 248) && map_shows({2048, -1792}, 248));
    EXPECT_FALSE(map_shows({2048, -1600}, 248));
    for (const Point2 corner : {Point2{1792, 1792}, {2304, 1792}, {2304, 2816}, {1792, 2816}})
        EXPECT_TRUE(map_shows(corner, 56)) << corner.x << ", " << corner.y;
}

TEST_F(Frame, ASecondLocalPlayerHasTheKeypadAndACellOfTheScreen) {
    numplayers = 2;
    // The players form a linked list, 0 then 1, which -1 ends.
    connectpoint2[0] = 1, connectpoint2[1] = -1;
    posx[1] = 2048;
    initplayersprite(1);
    game.hold_for({kKeyPad8}, 10);
    EXPECT_EQ(posx[0], 0);
    EXPECT_GT(posx[1], 2048);
    EXPECT_EQ(globalposx, posx[1]);  // drawn last
    // With one player this pixel belongs to the border, so a different colour shows that the
    // screen has been divided anew.
    EXPECT_NE(pixel_at(500, 4), border_pixel());
    EXPECT_EQ(pixel_at(500, 400), 0);
}

}  // namespace
