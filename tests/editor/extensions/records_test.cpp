// The 2D mode's keys for sprite extension records.
#include <gmock/gmock.h>

#include "common/map_appendix.h"
#include "editor/app/board.h"
#include "editor/overhead/screen.h"
#include "engine/world/sprite_lists.h"
#include "tests/editor/small_editor.h"

namespace {

// The lock marks the record as taken; a record without it counts as free, and a link to it as no
// link.
constexpr xtrecord kCop{.actor_class = ActorClass::Cop, .hitpoints = 50, .lock = kExtensionInUse};
constexpr int kFields = 18;

class Records : public testing::Test {
protected:
    // One sprite for each link, in a row.
    void open(const std::vector<int16_t>& links, const std::vector<xtrecord>& records) {
        sampledata::MapBuilder map = one_room();
        for (size_t i = 0; i < links.size(); ++i) map.add_sprite(place_of(i), 5).extra = links[i];
        editor.open(map, records);
        editor.switch_mode();
    }

    void press_on(int spritenum, Scancode key) {
        editor.point_at(place_of(spritenum));
        editor.press(key);
    }

    static Point2 place_of(int spritenum) { return {1024 + 512 * spritenum, 2048}; }

    SmallEditor editor;
};

TEST_F(Records, AnEditedOneIsSavedBehindTheMap) {
    open({kNoExtension}, {});
    editor.run_command("mapversion 6");
    press_on(0, kKeyF8);
    EXPECT_EQ(message_line(), "spriteextra[0].class     = 0_");
    // Class 4 and 200 hitpoints answer the first two prompts, and 16 empty lines pass the rest of
    // the 18.
    editor.type("4\n200\n" + std::string(kFields - 2, '\n'));
    EXPECT_EQ(message_line(), "Sprite Extensions Saved.");
    // The panel reads the byte as signed: 200 - 256 = -56, while the file further down holds it as
    // 200.
    EXPECT_EQ(panel_text(144, 40, 15, kLightCyan), "Hitpoints  -56");
    EXPECT_EQ(panel_text(8, 104, 15, kGreen), "Cops");

    editor.press(kKeyEscape);
    editor.type("s");
    const Bytes saved = file_bytes("room.map");
    ASSERT_EQ(saved.size(), 304);
    EXPECT_THAT(ByteSpan(saved).subspan(234, 4), testing::ElementsAre(0, 0, 4, 200));
    EXPECT_EQ(saved[266], 255);
    EXPECT_EQ(read_map_appendix(saved), 1);
    EXPECT_EQ(spriteXT[0].basepic, 5);
}

TEST_F(Records, ShowingOneResetsWhatTheGameDoesNotKnow) {
    open({0},
         {{.actor_class = ActorClass{200}, .basestat = 7, .basepic = 65535, .lock = kExtensionInUse, .weapon = 2}});
    // The sprite starts on status list 7, as its record says. Showing the record moves both to
    // 100, so even a look at it makes the map need saving.
    changespritestat(0, 7);
    press_on(0, kKeyF6);
    EXPECT_EQ(panel_text(8, 64, 15, kRed), "BAD STATNUM");
    EXPECT_EQ(headspritestat[100], 0);
    EXPECT_EQ(spriteXT[0].basestat, 100);
    EXPECT_EQ(spriteXT[0].weapon, 0);
    EXPECT_TRUE(asksave);
}

TEST_F(Records, ALinkToAFreeOneOrOutOfTheTableCountsAsNone) {
    // Record 0 is the one in use: 5 and 6 are free, and 20000 lies beyond the table. Pressing R on
    // such a link removes it and leaves nothing to copy.
    open({0, 5, 6, 20000}, {kCop});
    press_on(1, kKeyR);
    EXPECT_EQ(sprite[1].extra, kNoExtension);
    press_on(0, kKeyX);
    EXPECT_EQ(message_line(), "NO current valid copy EXT to copy !");
    EXPECT_EQ(spriteXT[0], kCop);

    press_on(2, kKeyF8);
    // The first newline ends the 3 and the other 17 pass the remaining prompts. The new record is
    // number 1, the first free one after record 0.
    editor.type("3" + std::string(kFields, '\n'));
    ASSERT_EQ(sprite[2].extra, 1);
    EXPECT_EQ(spriteXT[1].actor_class, ActorClass::SpiderDroid);

    press_on(3, kKeyF6);
    EXPECT_EQ(message_line(), "Sprite has NO Mapped Extension !!");
}

TEST_F(Records, ACopyAsksBeforeItOverwrites) {
    constexpr xtrecord kOther{.hitpoints = 9, .lock = kExtensionInUse};
    open({0, 1, kNoExtension}, {kCop, kOther});
    press_on(0, kKeyR);
    press_on(2, kKeyX);
    // Records 0 and 1 are taken, so the sprite without a link gets number 2.
    EXPECT_EQ(sprite[2].extra, 2);
    EXPECT_EQ(spriteXT[2], kCop);
    EXPECT_TRUE(asksave);

    press_on(1, kKeyX);
    // An empty answer counts as a refusal; a 1 is needed to overwrite.
    editor.type("\n");
    EXPECT_EQ(spriteXT[1], kOther);
    press_on(1, kKeyX);
    editor.type("1\n");
    EXPECT_EQ(spriteXT[1], kCop);
}

TEST_F(Records, ASharedOneGoesWithItsLastSprite) {
    open({0, 0, kNoExtension}, {kCop});
    press_on(0, kKeyR);
    press_on(0, kKeyDelete);
    EXPECT_EQ(spriteXT[0], kCop);
    EXPECT_EQ(sprite[0].extra, kNoExtension);

    // With the other link already gone, no sprite uses record 0 any more. It is reset, and the
    // copy remembered by R goes with it.
    press_on(1, kKeyDelete);
    EXPECT_EQ(spriteXT[0], xtrecord{});
    press_on(2, kKeyX);
    EXPECT_EQ(message_line(), "NO current valid copy EXT to copy !");
}

TEST_F(Records, TheCheckRepairsLinksAndReportsSharing) {
    // Three cases at once: record 0 shared by two sprites, record 1 in use without a sprite, and a
    // link to the free record 7. The report's table still shows the 7, although that link is gone
    // afterwards.
    open({0, 0, 7}, {kCop, kCop});
    press_on(0, kKeyApostrophe);
    EXPECT_EQ(file_text("exts"),
              "\n\t SPR\t\t EXT\n\n\t   0\t\t   0\n\t   1\t\t   0\n\t   2\t\t   7\n\n"
              "Sprite 2 at 2048,2048 mapped to unlocked XT    7\n\n"
              "No mapping for locked XT    1\n\n"
              "Non unique mapping for    0 at 1024,2048\nNon unique mapping for    1 at 1536,2048\n");
    EXPECT_EQ(sprite[2].extra, kNoExtension);
    EXPECT_EQ(spriteXT[1].lock, kExtensionFree);
    EXPECT_TRUE(asksave);
}

TEST_F(Records, ClearingEverythingTakesTwoConfirmations) {
    open({0}, {kCop});
    // A 0, an empty line and a 2 each fall short of the two 1s that are needed.
    for (const char* keys : {";1\n0\n", "[\n", "[1\n2\n"}) {
        editor.type(keys);
        EXPECT_EQ(message_line(), "Cancelled...") << keys;
    }
    EXPECT_EQ(spriteXT[0], kCop);

    editor.type(";1\n1\n");
    EXPECT_EQ(spriteXT[0], xtrecord{});
    EXPECT_EQ(numsprites, 1);
    editor.type("[1\n1\n");
    EXPECT_EQ(numsprites, 0);
}

TEST_F(Records, TheVelocityPromptLeavesNoKeyDown) {
    open({kNoExtension}, {});
    press_on(0, kKeyV);
    editor.type("1\n23\n4\n");
    EXPECT_EQ(panel_text(400, 64, 15, kLightCyan), "Y-Velocity: 2");
    // An entry left nonzero would read as a key still held.
    EXPECT_THAT(keystatus, testing::Each(0));
}

}  // namespace
