// The 3D mode's keys, pressed while the real renderer picks.
#include <gtest/gtest.h>

#include "editor/app/board.h"
#include "editor/overhead/map_view.h"
#include "editor/view/pick.h"
#include "editor/view/size_keys.h"
#include "engine/world/sprite_lists.h"
#include "tests/editor/small_editor.h"

namespace {

// What is where in the view of furnished_rooms.
struct Aim {
    // A pixel of the 3D view, and the kind of object that searchstat must name there.
    int x, y, kind;
};
constexpr Aim kAtFloor{320, 470, kPickFloor}, kAtCeiling{320, 6, kPickCeiling};
constexpr Aim kAtWall{150, 230, kPickWall}, kAtStep{320, 285, kPickWall}, kAtSprite{480, 280, kPickSprite};

sampledata::MapBuilder furnished_rooms() {
    sampledata::MapBuilder map = room_and_alcove();
    map.add_sprite({3072, 3072}, 5);
    return map;
}

// Googletest makes a new fixture, and with it a new editor, for each test. The test itself opens
// the map that it needs.
class EditKeys : public testing::Test {
protected:
    // Checks the pick before any key is pressed, so that a key is not blamed for a wrong aim. A
    // failed ASSERT leaves this helper and not the calling test.
    void aim(Aim target) {
        editor.point_at_pixel(target.x, target.y);
        ASSERT_EQ(searchstat, target.kind);
    }

    // The last key of the chord is the one pressed, and those before it are held around it as
    // modifiers. One more frame runs before the caller looks at the result.
    void press(std::vector<Scancode> chord) {
        const Scancode key = chord.back();
        chord.pop_back();
        for (const Scancode modifier : chord) editor.hold(modifier);
        editor.press(key);
        for (const Scancode modifier : chord) editor.release(modifier);
        editor.run_frames(1);
    }

    // Each step presses a chord and gives the value that `field` must then have. All of them change the map.
    struct Step {
        std::vector<Scancode> chord;
        int expected;
    };
    // `field` is a reference, so it is read anew after each chord, and every step starts from the
    // value that the one before it left. Clearing asksave first shows that this very step marked
    // the map as changed.
    void expect_steps(const auto& field, const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            asksave = false;
            press(steps[i].chord);
            EXPECT_EQ(field, steps[i].expected) << "step " << i;
            EXPECT_TRUE(asksave) << "step " << i;
        }
    }

    // Keeps the pick whatever becomes of the object.
    void hold_on_to(Aim target) {
        // The button stays down after this returns. Without it a key that moves or turns the
        // object could leave another one under the pointer, and the next key would go there.
        aim(target);
        editor.hold_button(kMouseLeft);
        editor.run_frames(2);
    }

    SmallEditor editor;
};

TEST_F(EditKeys, SwitchASpritesFlags) {
    editor.open(furnished_rooms());
    // The expected values are whole flag words, so the test has to start from none.
    sprite[0].cstat = 0;
    hold_on_to(kAtSprite);
    constexpr int kCentredFloor = kSpriteCentred | kSpriteFloor;
    // B sets blocking and hitscan together, and H then takes hitscan off alone. R goes from face
    // to wall to floor and round again. F has four states on a face sprite but two on a floor
    // sprite, and the one-sided flag survives the last R.
    expect_steps(sprite[0].cstat, {
                                      {{kKeyB}, kSpriteBlocking | kSpriteHitscan},
                                      {{kKeyH}, kSpriteBlocking},
                                      {{kKeyB}, 0},
                                      {{kKeyT}, kSpriteTranslucent},
                                      {{kKeyT}, kSpriteTranslucent | kSpriteReverseBlend},
                                      {{kKeyT}, 0},
                                      {{kKeyF}, kSpriteFlipX},
                                      {{kKeyF}, kSpriteFlipX | kSpriteFlipY},
                                      {{kKeyF}, kSpriteFlipY},
                                      {{kKeyF}, 0},
                                      {{kKeyC}, kSpriteCentred},
                                      {{kKeyR}, kSpriteCentred | kSpriteWall},
                                      {{kKeyR}, kCentredFloor},
                                      {{kKeyF}, kCentredFloor | kSpriteFlipX},
                                      {{kKeyF}, kCentredFloor},
                                      {{kKey1}, kCentredFloor | kSpriteOneSided},
                                      {{kKeyR}, kSpriteCentred | kSpriteFace | kSpriteOneSided},
                                  });
    // Both expected values are worked out before the first key is pressed, so they refer to the
    // starting angle. A start at 0 would give 1920 and then 0 again.
    expect_steps(sprite[0].ang, {{{kKeyComma}, (sprite[0].ang - 128) & 2047}, {{kKeyPeriod}, sprite[0].ang}});
}

TEST_F(EditKeys, SwitchAPortalOnBothSidesUnlessShiftIsHeld) {
    editor.open(furnished_rooms());
    hold_on_to(kAtStep);
    wallrec& front = wall[searchwall];
    ASSERT_GE(front.nextwall, 0);
    // Set on the near side alone, so that finding 3 on the far side later shows that M copied it.
    front.overpicnum = 3;
    // The far side also gets its tile flipped along x.
    constexpr int kMaskedPortal = kWallBlocking | kWallFlipX | kWallMasked;
    // On a wall, B replaces hitscan, where a sprite gains both flags. The steps with Shift expect
    // the far side unchanged, yet the map still counts as changed because the near side was
    // switched.
    expect_steps(wall[front.nextwall].cstat, {
                                                 {{kKeyH}, kWallHitscan},
                                                 {{kKeyB}, kWallBlocking},
                                                 {{kKeyLeftShift, kKeyB}, kWallBlocking},
                                                 {{kKeyM}, kMaskedPortal},
                                                 {{kKeyLeftShift, kKeyM}, kMaskedPortal},
                                             });
    EXPECT_EQ(wall[front.nextwall].overpicnum, 3);
    constexpr int kOneWayStep = kWallOneWay | kWallSwapBottom | kWallAlignBottom;
    // Shift took blocking and then masking off the near side alone, so it is back at 0 here. That
    // is why the first step expects nothing but kWallOneWay.
    expect_steps(front.cstat, {
                                  {{kKey1}, kWallOneWay},
                                  {{kKey2}, kWallOneWay | kWallSwapBottom},
                                  {{kKeyO}, kOneWayStep},
                                  {{kKeyF}, kOneWayStep | kWallFlipX},
                                  {{kKeyF}, kOneWayStep | kWallFlipX | kWallFlipY},
                                  {{kKeySlash}, 0},
                              });

    // Copied before the key is pressed, because the walls are renumbered and `front` stays with
    // its slot, not with its corner. The old pick would name a wrong wall afterwards, so there
    // must be none.
    const Point2 corner = front.xy();
    press({kKeyLeftAlt, kKeyF});
    EXPECT_EQ(wall[0].xy(), corner);
    EXPECT_FALSE(current_pick());
}

TEST_F(EditKeys, TurnAFloorThroughAllEightOrientations) {
    editor.open();
    aim(kAtFloor);
    // Two flips and an axis swap make 2 * 2 * 2 = 8 combinations. F visits each once and comes
    // back to 0, and the three keys after it add their flags to what is set.
    expect_steps(sector[0].floorstat, {
                                          {{kKeyF}, kPlaneFlipY | kPlaneSwapAxes},
                                          {{kKeyF}, kPlaneFlipX | kPlaneFlipY},
                                          {{kKeyF}, kPlaneFlipX | kPlaneSwapAxes},
                                          {{kKeyF}, kPlaneFlipX},
                                          {{kKeyF}, kPlaneFlipX | kPlaneFlipY | kPlaneSwapAxes},
                                          {{kKeyF}, kPlaneFlipY},
                                          {{kKeyF}, kPlaneSwapAxes},
                                          {{kKeyF}, 0},
                                          {{kKeyE}, kPlaneHalfScale},
                                          {{kKeyR}, kPlaneAlignToWall | kPlaneHalfScale},
                                          {{kKeyP}, kPlaneAlignToWall | kPlaneHalfScale | kPlaneParallax},
                                      });
}

TEST_F(EditKeys, MoveAFloorWithItsSpritesButNotPastTheCeiling) {
    editor.open(furnished_rooms());
    hold_on_to(kAtFloor);
    // The sprite stands on the floor and goes with it: 8192 - 1024 = 7168, then with Control 7168
    // + 4096 = 11264.
    expect_steps(sprite[0].z, {{{kKeyPageUp}, 7168}, {{kKeyLeftControl, kKeyPageDown}, 11264}});
    // Eight steps of 4096 make 32768, more than the 27648 from 11264 up to the ceiling at -16384,
    // so the floor has to stop there.
    for (int i = 0; i < 8; ++i) press({kKeyLeftControl, kKeyPageUp});
    EXPECT_EQ(sector[0].floorz, sector[0].ceilingz);
}

TEST_F(EditKeys, MoveASpriteBetweenThePlanesAndBackToAWall) {
    editor.open(furnished_rooms());
    hold_on_to(kAtSprite);
    // The sprite is 64 * 64 * 4 = 16384 high. Standing on its foot it touches the ceiling at
    // -16384 + 16384 = 0. Once centred, half of that counts: it rests on the floor at 8192 - 8192
    // = 0, and meets the ceiling at -16384 + 8192 = -8192.
    expect_steps(sprite[0].z, {{{kKeyPageUp}, 7168},
                               {{kKeyLeftControl, kKeyPageUp}, 0},
                               {{kKeyC}, 0},
                               {{kKeyLeftControl, kKeyPageDown}, 0},
                               {{kKeyLeftControl, kKeyPageUp}, -8192}});
    // The sprite faces roughly along -y, so the wall at its back is the one at y = 4096. O puts it
    // there and turns it square to that wall, from 1600 to 1536.
    sprite[0].ang = 1600;
    press({kKeyO});
    EXPECT_NEAR(sprite[0].y, 4096, 1);
    EXPECT_EQ(sprite[0].ang, 1536);
}

TEST_F(EditKeys, SlopeAPlaneByStepsOrToItsNeighbour) {
    editor.open(furnished_rooms());
    aim(kAtStep);
    const Point2 corner = wall[searchwall].xy();
    press({kKeyLeftAlt, kKeyRightBracket});
    // The floor hinges on the sector's first wall, so corner.y is the distance over which it
    // climbs from 8192 to the neighbour's 4096. A corner at y = 1024 would give -1024.
    EXPECT_EQ(sector[0].floorheinum, (4096 - 8192) * 256 / corner.y);
    EXPECT_EQ(sector[0].ceilingheinum, 0);

    sector[0].floorstat = 0;  // its slope no longer counts
    hold_on_to(kAtFloor);
    // A bracket alone steps by 512 and with Shift by 8, so 8 - 512 = -504. The first result is 8
    // because the count starts from a flat floor.
    expect_steps(sector[0].floorheinum, {{{kKeyRightShift, kKeyRightBracket}, 8},
                                         {{kKeyLeftBracket}, -504},
                                         {{kKeyRightBracket}, 8},
                                         {{kKeyRightShift, kKeyLeftBracket}, 0}});
    // Back at a slope of 0, the flag that makes the slope count is off again.
    EXPECT_EQ(sector[0].floorstat, 0);
}

TEST_F(EditKeys, ChangeShadeVisibilityAndPalette) {
    editor.open();
    aim(kAtCeiling);
    sector[0].ceilingshade = 127;
    // The shade is a signed byte and wraps: one more than 127 is -128.
    expect_steps(sector[0].ceilingshade, {{{kKeyPadMinus}, -128}, {{kKeyPadPlus}, 127}});
    sector[0].visibility = 4;
    // The value is a byte, so 4 - 16 becomes 244. The next step stops at 240 and does not go on to
    // 228, and with Shift a step is 1.
    expect_steps(sector[0].visibility, {{{kKeyLeftAlt, kKeyPadPlus}, 244},
                                        {{kKeyLeftAlt, kKeyPadPlus}, 240},
                                        {{kKeyLeftAlt, kKeyLeftShift, kKeyPadMinus}, 241}});

    press({kKeyLeftAlt, kKeyP});
    // The 9 is not taken, as the prompt then shows. The backspace leaves 16, and Enter stores it.
    editor.type("1679");
    EXPECT_EQ(top_line(), "Ceiling pal: 167_");
    editor.type("\b\n");
    EXPECT_EQ(sector[0].ceilingpal, 16);
    press({kKeyLeftAlt, kKeyP});
    editor.type("2");
    // Escape must end the prompt without storing the 2, and must not be read a second time as the
    // wish to quit.
    editor.press(kKeyEscape);
    EXPECT_EQ(sector[0].ceilingpal, 16);
    EXPECT_NE(top_line(), "Really want to quit?");
}

TEST_F(EditKeys, TreatHighlightedSectorsAsOne) {
    editor.open(furnished_rooms());
    editor.switch_mode();
    // The box starts where the pointer is when Alt goes down, so the pointer moves first. From
    // here to (6400, 4352) it encloses both rooms.
    editor.point_at({-256, -256});
    editor.hold(kKeyRightAlt);
    editor.run_frames(2);
    editor.point_at({6400, 4352});
    editor.release(kKeyRightAlt);
    editor.run_frames(2);
    editor.switch_mode();

    aim(kAtFloor);
    press({kKeyPageDown});
    press({kKeyPadMinus});
    // The alcove's floor was not aimed at, but goes down with the other: 4096 + 1024. The last
    // wall belongs to the alcove too.
    EXPECT_EQ(sector[1].floorz, 5120);
    EXPECT_EQ(wall[numwalls - 1].shade, 1);
    EXPECT_EQ(sprite[0].shade, 1);
}

TEST_F(EditKeys, AHeldSizeKeyPausesBeforeItRepeats) {
    editor.open(furnished_rooms());
    hold_on_to(kAtSprite);
    editor.hold(kKeyPad4);
    // Long enough for the first step, from 64 to 63, but not for the repeats, which then run down
    // to 4.
    editor.run_ticks(30);
    EXPECT_EQ(sprite[0].xrepeat, 63);
    editor.run_ticks(100);
    EXPECT_EQ(sprite[0].xrepeat, 4);
    editor.release(kKeyPad4);
    expect_steps(sprite[0].yrepeat, {{{kKeyPad2}, 65}, {{kKeyPad5, kKeyPad8}, 64}});
}

TEST_F(EditKeys, PasteTagsOnlyOntoTheirOwnKindAndNeverOntoASprite) {
    sampledata::MapBuilder map = furnished_rooms();
    map.add_sprite({3072, 2048}, 7).extra = 3;
    editor.open(map);
    aim(kAtWall);
    wallrec& source = wall[searchwall];
    source.picnum = 2, source.shade = 9, source.yrepeat = 16, source.lotag = 77;
    // Copying takes the wall's values as they are now and leaves the map unchanged, so asksave
    // stays false.
    press({kKeyTab});
    EXPECT_FALSE(asksave);

    aim({560, 200, kPickWall});
    press({kKeyEnter});
    EXPECT_EQ(wall[searchwall].lotag, 77);
    EXPECT_EQ(wall[searchwall].xrepeat, 64);  // fitted to a length of 4096
    aim(kAtFloor);
    // Shift pastes the shade without the tile. The full paste after it brings tile 2, but the
    // wall's lotag does not go to a sector.
    press({kKeyLeftShift, kKeyEnter});
    EXPECT_EQ(sector[0].floorshade, 9);
    EXPECT_EQ(sector[0].floorpicnum, 0);
    press({kKeyEnter});
    EXPECT_EQ(sector[0].floorpicnum, 2);
    EXPECT_EQ(sector[0].lotag, 0);

    aim({320, 280, kPickSprite});
    press({kKeyTab});
    aim(kAtSprite);
    press({kKeyEnter});
    // For a picked sprite, searchwall holds the sprite's number. The tile came across, but the
    // extra of 3 did not.
    EXPECT_EQ(sprite[searchwall].picnum, 7);
    EXPECT_EQ(sprite[searchwall].extra, -1);
}

TEST_F(EditKeys, PasteOverALoopASkyOrAWholeMap) {
    sampledata::MapBuilder map = furnished_rooms();
    map.add_room(sampledata::rectangle(6144, 1024, 7168, 3072));
    map.add_room(sampledata::rectangle(7168, 1024, 8192, 3072));
    // Room 2 is left without a sky. It lies between rooms 1 and 3, so a paste that spreads from
    // sky to sky ends at room 1.
    for (const int room : {0, 1, 3}) map.room(room).ceilingstat = kPlaneParallax;
    editor.open(map);
    aim(kAtSprite);
    press({kKeyTab});

    aim(kAtCeiling);
    press({kKeyLeftControl, kKeyEnter});
    for (int s = 0; s < 4; ++s) EXPECT_EQ(sector[s].ceilingpicnum, s < 2 ? 5 : 0) << s;

    aim(kAtWall);
    press({kKeyLeftControl, kKeyEnter});
    for (int w = 0; w < numwalls; ++w) EXPECT_EQ(wall[w].picnum, walls_of(0).contains(w) ? 5 : 0) << w;

    wall[0].shade = 20;
    press({kKeyLeftControl, kKeyLeftShift, kKeyEnter});
    // The wall at right angles to the picked one gets 10, halfway between 0 and 20, and the one
    // opposite gets the full 20.
    EXPECT_EQ(wall[searchwall].shade, 0);
    EXPECT_EQ(wall[0].shade, 10);
    EXPECT_EQ(wall[sector[0].wallnum - 1].shade, 20);

    sector[2].floorpicnum = 1;
    aim(kAtFloor);
    // Replaces the tile on all floors that have the same one as the floor aimed at. Sector 2 was
    // given another tile and keeps it.
    press({kKeyLeftAlt, kKeyC});
    for (int s = 0; s < 4; ++s) EXPECT_EQ(sector[s].floorpicnum, s == 2 ? 1 : 5) << s;
}

TEST_F(EditKeys, InsertSpritesOnFloorsAndWallsAndDeleteThem) {
    editor.open(furnished_rooms());
    sprite[1].pal = 9;  // left over in the slot
    aim({200, 400, kPickFloor});
    press({kKeyS});
    ASSERT_EQ(numsprites, 2);
    // Snapping a point that is already on the grid does not move it.
    EXPECT_EQ(sprite[1].xy(), snap_to_grid(sprite[1].xy()));
    EXPECT_EQ(sprite[1].z, 8192);
    EXPECT_EQ(sprite[1].picnum, 5);
    EXPECT_EQ(sprite[1].pal, 0);
    EXPECT_EQ(sprite[1].cstat, kSpriteBlocking);

    // The sprite stands at the pixel clicked before and rises above it, so a point higher up the
    // screen hits the sprite and not the floor.
    editor.point_at_pixel(200, 300);
    press({kKeyDelete});
    EXPECT_EQ(numsprites, 1);

    aim(kAtWall);
    press({kKeyS});
    EXPECT_NEAR(sprite[1].x, 4096, 1);
    // 1024 faces along -x, out of the wall and towards the camera.
    EXPECT_EQ(sprite[1].ang, 1024);
    EXPECT_EQ(sprite[1].cstat, kSpriteWall | kSpriteOneSided);
}

TEST_F(EditKeys, RefuseASpriteWhenAllAreInUse) {
    editor.open(room_and_alcove());
    // Uses up the slots until insertsprite returns a negative number. The sprites are invisible so
    // that none of them can be picked in place of the floor.
    for (int s = insertsprite(1, 0); s >= 0; s = insertsprite(1, 0)) sprite[s].cstat = kSpriteInvisible;
    aim(kAtFloor);
    press({kKeyS});
    EXPECT_EQ(top_line(), "No room for more sprites.");
    EXPECT_FALSE(asksave);
}

}  // namespace
