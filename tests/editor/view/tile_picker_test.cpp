/*
 * Opens the tile picker on a wall and checks what it offers and what it writes back. The tests
 * share one map, whose picked wall is wall 1 with tile 9, and send keys to the picker that V
 * opens. Results are read from the pixels and text of the last frame, and from the wall and
 * asksave once the picker is closed.
 */
#include <gtest/gtest.h>

#include "editor/app/board.h"
#include "editor/view/overlay.h"
#include "engine/frame/video.h"
#include "tests/editor/small_editor.h"

namespace {

constexpr int kCell = 32;

// The wall ahead has tile 9 and the other three have tile 5.
void open_picker(SmallEditor& editor) {
    sampledata::MapBuilder map = one_room();
    // All four walls get tile 5 first, and the one ahead is then changed to 9. In the other order
    // the 9 would be lost.
    for (wallrec* edge : map.walls(0)) edge->picnum = 5;
    map.wall_near(0, {4096, 2048}).picnum = 9;
    editor.open(map);
    editor.point_at_pixel(320, 240);
    editor.press(kKeyV);
}

std::string tile_under_cursor() {
    return text_at(0, ydim - 8, 4, whitecol);
}

TEST(TilePicker, OffersTheMostUsedTilesFirst) {
    SmallEditor editor;
    open_picker(editor);
    EXPECT_EQ(pixel_at(kCell / 2, kCell / 2), colour_of_tile(5));
    EXPECT_EQ(pixel_at(kCell * 3 / 2, kCell / 2), colour_of_tile(9));
    // The map uses two tiles, so the third cell is empty.
    EXPECT_EQ(pixel_at(kCell * 5 / 2, kCell / 2), blackcol);
    EXPECT_EQ(tile_under_cursor(), "9");

    editor.press(kKeyLeft);
    EXPECT_EQ(text_at(xdim - 48, ydim - 8, 6, whitecol), "BARREL");
    editor.press(kKeyEnter);
    EXPECT_EQ(wall[1].picnum, 5);
    EXPECT_TRUE(asksave);
}

TEST(TilePicker, ShrinksALargeTileAndGoesToATypedNumber) {
    SmallEditor editor;
    open_picker(editor);
    editor.press(kKeyG);
    editor.enter_number(kWideTile);
    // 128 by 40 shrinks by four to 32 by 10, so row 9 is the tile's last and row 10 is background.
    EXPECT_EQ(pixel_at(kWideTile * kCell + 30, 9), colour_of_tile(kWideTile));
    EXPECT_EQ(pixel_at(kWideTile * kCell + 30, 10), blackcol);
    EXPECT_FALSE(asksave);
    editor.press(kKeyEnter);
    EXPECT_EQ(wall[1].picnum, kWideTile);
}

TEST(TilePicker, KeepsTheOldTileUnlessAPictureIsChosen) {
    SmallEditor editor;
    open_picker(editor);
    editor.press(kKeyRight);  // past the used tiles
    editor.press(kKeyEnter);

    // Tile 11 fits in the first row, so a row has at least 12 cells. Down from 9 lands on 21 or
    // later, where there is no picture to choose.
    for (const Scancode key : {kKeyV, kKeyV, kKeyDown, kKeyEnter}) editor.press(key);
    for (const Scancode key : {kKeyV, kKeyLeft, kKeyEscape}) editor.press(key);
    EXPECT_EQ(wall[1].picnum, 9);
    EXPECT_FALSE(asksave);
    EXPECT_NE(top_line(), "Really want to quit?");
}

TEST(TilePicker, WorksOnAScreenWithMoreCellsThanTiles) {
    SmallEditor editor;
    open_picker(editor);
    ASSERT_EQ(setgamemode(0, 2560, 1440, 8), 0);
    // Cells of 32 pixels make 80 * 45 = 3600 here, too few for tiles up to 9215, so they are made
    // smaller first. Page Down may then move the cursor to the last tile but must not scroll tile
    // 0 away.
    for (const Scancode key : {kKeyV, kKeyPadMultiply, kKeyPadMultiply, kKeyPageDown}) editor.press(key);
    EXPECT_EQ(tile_under_cursor(), "9215");
    EXPECT_EQ(pixel_at(8, 8), colour_of_tile(0));
}

}  // namespace
