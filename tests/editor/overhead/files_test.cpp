// The Escape menu: what reaches the disk, and that no work is lost on the way.
#include <gmock/gmock.h>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/app/settings.h"
#include "editor/overhead/selection.h"
#include "engine/platform/desktop.h"
#include "engine/resource/search_path.h"
#include "engine/scene/view.h"
#include "engine/world/sprite_lists.h"
#include "tests/editor/overhead/plan_editor.h"

using namespace sampledata;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Clockwise or not, the last point must repeat the first: the fifth Space lands on the starting
// vertex and closes the loop. The sides are 33792 - 32768 = 1024 units long, which gives the area
// the first test expects.
const Outline kSquare = {{32768, 32768}, {32768, 33792}, {33792, 33792}, {33792, 32768}, {32768, 32768}};

// The offset need not be a multiple of four, as 26 and 30 show, but four bytes must remain after
// it. The tests assert the file size before they read.
int32_t long_at(const Bytes& file, size_t offset) {
    return ByteReader(ByteSpan(file).subspan(offset)).read<int32_t>();
}

// The sprite stands in the alcove, and its extra of 0 ties it to the first extension record. Open
// this map together with kActorRecord, or the sprite points at an empty record.
MapBuilder room_with_actor() {
    MapBuilder map = room_and_alcove();
    map.add_sprite({5120, 2048}, 5).extra = 0;
    return map;
}

const std::vector<xtrecord> kActorRecord = [] {
    xtrecord record = {};
    record.hitpoints = 50;
    record.lock = kExtensionInUse;
    return std::vector{record};
}();

TEST(OverheadFiles, AFirstSquareIsSavedByteForByte) {
    PlanEditor editor;
    editor.open_empty_board();
    editor.draw(kSquare);
    const Layout map = editor.save("newboard.map");
    EXPECT_TRUE(is_well_formed(map));
    EXPECT_EQ(map.area(0), 1024 * 1024);
    EXPECT_FALSE(asksave);

    const Bytes file = file_bytes("newboard.map");
    // 20 bytes of start position and version, 2 + 40 for the sector, 2 + 4 * 32 for the walls and
    // 2 for the sprite count make 194. The appendix adds 4 + 4 + 26, hence 228.
    ASSERT_EQ(file.size(), 228u);
    EXPECT_EQ(long_at(file, 0), 7);
    EXPECT_EQ(long_at(file, 26), -8192);
    EXPECT_EQ(long_at(file, 30), 8192);
    // Walls start at 64 and take 32 bytes each, so the loop visits 64, 96, 128 and 160. One read
    // covers four byte fields: both repeats are 8 and both pannings 0.
    for (size_t record = 64; record < 192; record += 32) EXPECT_EQ(long_at(file, record + 22), 0x0808);
    EXPECT_EQ(long_at(file, 194), 0);
    // The appendix ends with its own bookkeeping: the record count, here 0, then the offset where
    // the records begin. With no records that is 194, the end of the map proper.
    EXPECT_EQ(long_at(file, 198), 194);
    EXPECT_EQ(file_text("newboard.map").substr(202), std::string("newboard.map\0**MAP_EXTS**\0", 26));

    // Saving again without an edit must give the same bytes, so nothing in the file may depend on
    // how often it was written.
    editor.save("newboard.map");
    EXPECT_EQ(file_bytes("newboard.map"), file);
}

TEST(OverheadFiles, AnActorsRecordTravelsInAVersionSixMap) {
    PlanEditor editor;
    editor.open_empty_board();
    editor.draw(kSquare);
    editor.run_command("mapversion 6");
    editor.press_at({33280, 33280}, kKeyS);
    editor.press(kKeyF8);
    editor.enter_number(4);
    editor.enter_number(200);
    // Enter accepts what each remaining prompt offers. The limit of 40 keeps a missing final
    // message from hanging the test; the checks on the file then fail instead.
    for (int prompts = 0; prompts < 40 && message_line() != "Sprite Extensions Saved."; ++prompts) editor.type("\n");
    editor.menu("s");

    const Bytes file = file_bytes("newboard.map");
    // A version 6 sector takes 37 bytes and a sprite 43, so the map ends at 22 + 37 + 2 + 128 + 2
    // + 43 = 234. One record of 36 bytes brings the count to 270, and 270 + 4 + 4 + 26 = 304.
    ASSERT_EQ(file.size(), 304u);
    EXPECT_THAT(std::span(file).subspan(234, 4), ElementsAre(0, 0, 4, 0xC8));
    EXPECT_EQ(file[266], 255);
    EXPECT_EQ(long_at(file, 270), 1);
    EXPECT_EQ(long_at(file, 274), 234);

    // The new board must clear the records and return to version 7. Otherwise the load below could
    // pass on what was left in memory.
    editor.menu("ny");
    EXPECT_EQ(spriteXT[0], xtrecord{});
    EXPECT_EQ(mapversion, 7);
    EXPECT_EQ(numwalls, 0);

    choose_files({"newboard.map"});
    editor.menu("l");
    EXPECT_EQ(message_line(), "Old map (v6) loaded successfully.");
    EXPECT_THAT(editor.output(), HasSubstr("Reading in extensions...\nLoaded 1 extensions.\n"));
    // The 200 typed above is stored as the byte 0xC8, and read back as a signed byte it is 200 -
    // 256 = -56.
    EXPECT_EQ(spriteXT[sprite[0].extra].hitpoints, -56);
}

TEST(OverheadFiles, ARefusedFileChangesNothing) {
    PlanEditor editor;
    editor.open_plan(room_with_actor(), kActorRecord);
    editor.save();
    const Bytes first = file_bytes("room.map");
    // The rectangle encloses the alcove, x 4096 to 6144 and y 1024 to 3072, but not the large
    // room. That is the one highlighted sector each refusal must leave alone.
    editor.select(kKeyRightAlt, {3800, 500}, {6600, 3600});
    editor.click(kMouseRight);

    Bytes cut_short = one_room().file(6);
    // The walls of this version 6 map start at byte 61, so a cut at 100 falls inside the second
    // one. The header and the sector still read well, and the loader has to notice the end of the
    // data later.
    cut_short.resize(100);
    put_file("short.map", cut_short);
    put_file("junk.map", "This is not a map at all.");
    for (const char* name : {"junk.map", "short.map", "missing.map"}) {
        pathsearchmode = 0;
        choose_files({name});
        editor.menu("l");
        EXPECT_EQ(message_line(), "Invalid map format.");
        EXPECT_EQ(highlightsectorcnt, 1);
        EXPECT_EQ(pathsearchmode, 0);
    }
    // With the old file gone, the comparison can pass only if this save writes the whole board
    // again, extension record included.
    std::filesystem::remove("room.map");
    editor.save();
    EXPECT_EQ(file_bytes("room.map"), first);
    EXPECT_EQ(file_text("junk.map"), "This is not a map at all.");
}

TEST(OverheadFiles, HighlightedSectorsAreCarriedIntoTheLoadedMap) {
    MapBuilder other;
    // The extra vertex at {4096, 1024} gives this room a wall from there to {4096, 3072}, the
    // exact span of the alcove's left side. The carried sector can join it there.
    other.add_room({{0, 0}, {4096, 0}, {4096, 1024}, {4096, 3072}, {0, 3072}});
    other.add_room(rectangle(-2048, 0, -1024, 1024));
    other.set_start({512, 512}, 0);
    MapBuilder first = room_with_actor();
    // A second sprite on status list 100 shows that a carried sprite keeps its list, not just its
    // place.
    first.add_sprite({5632, 2048}, 6).statnum = 100;

    PlanEditor editor;
    put_file("other.map", other.file(7));
    editor.open_plan(first, kActorRecord);
    editor.select(kKeyRightAlt, {3800, 500}, {6600, 3600});
    // One "l" uses up both answers: the 1024-character path is passed over and the chooser is
    // asked again.
    choose_files({std::string(1024, 'x'), "other.map"});
    editor.menu("l");

    EXPECT_EQ(message_line(), "Map loaded successfully.");
    // The loaded map has sectors 0 and 1, so the carried alcove is appended as 2 and stays
    // highlighted.
    EXPECT_THAT(highlightsector, ElementsAre(2));
    ASSERT_EQ(numsprites, 2);
    EXPECT_EQ(sprite[headspritestat[100]].picnum, 6);
    for (const int s : {0, 1}) {
        EXPECT_EQ(sprite[s].sectnum, 2);
        // The extension record stays behind, so the sprite that had extra 0 must not point at one
        // any more.
        EXPECT_EQ(sprite[s].extra, -1);
    }
    const Layout saved = editor.save("other.map");
    EXPECT_TRUE(is_well_formed(saved));
    // One portal seen from its two sides: the alcove has joined the new map's room, and the
    // detached room at the left touches nothing.
    EXPECT_EQ(saved.portal_sides(), 2);
}

TEST(OverheadFiles, SaveAsRenamesTheBoardOnlyWhenItSucceeds) {
    PlanEditor editor;
    editor.open_plan();
    // Without a system chooser the name is typed on the message line. Three backspaces turn "room"
    // into "r", and the space in "ed key" is dropped, giving "redkey".
    system_file_chooser = nullptr;
    editor.menu("a");
    EXPECT_EQ(message_line(), "Save as: room_");
    editor.type("\b\b\bed key\n");
    EXPECT_EQ(boardfilename, "redkey.map");
    EXPECT_TRUE(is_well_formed(layout_of_file(file_bytes("redkey.map"))));

    editor.menu("ax");
    editor.press(kKeyEscape);
    EXPECT_EQ(message_line(), "Operation cancelled");

    choose_files({"nowhere/level"});
    editor.menu("a");
    EXPECT_EQ(message_line(), "Board NOT saved! No such file or directory.");
    EXPECT_THAT(editor.output(), HasSubstr("Could not save nowhere/level.map: No such file or directory.\n"));
    EXPECT_EQ(boardfilename, "redkey.map");

    // The first name is 1021 characters, or 1025 with ".map" added, and again the chooser is asked
    // once more. The second already has an extension, which is kept but put in lower case.
    choose_files({std::string(1021, 'x'), "level.MAP"});
    editor.menu("a");
    EXPECT_EQ(boardfilename, "level.map");
}

// Sector 2 has no walls, and holds two sprites that stand where sector 0 is.
Bytes damaged_map() {
    MapBuilder map = room_and_alcove();
    map.add_sprite({1024, 3072}, 1);
    MapRecords records = map.build();
    // Copying a good sector keeps its other fields valid, so the missing walls are the one thing
    // wrong with it.
    sectorrec empty = records.sectors.front();
    empty.wallptr = 0;
    empty.wallnum = 0;
    records.sectors.push_back(empty);
    for (const Point2 place : {Point2{1024, 1024}, Point2{3072, 1024}}) {
        spriterec thing = records.sprites.front();
        thing.x = place.x;
        thing.y = place.y;
        thing.sectnum = 2;
        records.sprites.push_back(thing);
    }
    return map_file(records, 7);
}

int sprites_in(int sector_number) {
    int count = 0;
    for ([[maybe_unused]] const int thing : sprites_in_sector(sector_number)) ++count;
    return count;
}

// The question is about the board as it is, and until the yes the board keeps all that it holds.
TEST(OverheadFiles, ASaveAsksBeforeItDropsWhatADamagedBoardHoldsNow) {
    PlanEditor editor;
    editor.open_plan();
    put_file("broken.map", damaged_map());
    const Bytes before = file_bytes("broken.map");
    const auto load_broken = [&] {
        choose_files({"broken.map"});
        editor.menu("l");
        EXPECT_EQ(message_line(), "Damaged map: sector 2 has no walls.");
    };
    load_broken();
    // Dragging one of the two sprites moves it out of sector 2. The question must then speak of 1
    // sprite, though the file on disk still holds 2.
    editor.drag({3072, 1024}, {3072, 2048});
    ASSERT_EQ(sprites_in(2), 1);

    editor.menu("s");
    EXPECT_EQ(message_line(), "Drop sector 2 and 1 sprite? (Y/N)");
    editor.type("n");
    EXPECT_EQ(message_line(), "Board NOT saved!");
    EXPECT_EQ(numsectors, 3);
    EXPECT_EQ(sprites_in(2), 1);
    EXPECT_EQ(file_bytes("broken.map"), before);

    // The 3D mode shows the board as it is, and keeps what it holds.
    editor.switch_mode();
    ASSERT_EQ(qsetmode, kVideoState3d);
    editor.switch_mode();
    EXPECT_EQ(numsectors, 3);
    EXPECT_EQ(sprites_in(2), 1);

    editor.menu("sy");
    EXPECT_EQ(message_line(), "Board saved.");
    EXPECT_EQ(layout_of_file(file_bytes("broken.map")).sectors.size(), 2u);
    // What remains is the sprite that was never in sector 2 and the one dragged out of it.
    EXPECT_EQ(sprites_in_saved_order().size(), 2u);

    // Once another board is in hand, a save over the damaged map's file has nothing to ask about.
    const auto save_as_broken = [&] {
        choose_files({"broken.map"});
        editor.menu("a");
        EXPECT_EQ(message_line(), "Board saved.");
    };
    // The confirmed save replaced the damaged file, and so does each save_as_broken, so the damage
    // is written back before every load.
    put_file("broken.map", before);
    load_broken();
    editor.menu("ny");
    save_as_broken();
    put_file("broken.map", before);
    load_broken();
    choose_files({"room.map"});
    editor.menu("l");
    save_as_broken();
}

TEST(OverheadFiles, ASaveThatAnOldVersionRefusesSaysWhy) {
    MapBuilder map = one_room();
    // The loop includes 4096 itself and adds 4097 sprites, one more than version 6 takes. Version
    // 8 is used to open the map.
    for (int i = 0; i <= 4096; ++i) map.add_sprite({2048, 2048}, 0);
    PlanEditor editor;
    editor.open_plan(map, {}, 8);
    editor.run_command("mapversion 6");
    editor.menu("s");
    EXPECT_EQ(message_line(), "Board NOT saved! Too many sprites for version 6.");
    EXPECT_THAT(editor.output(), HasSubstr("Could not save room.map: Too many sprites for version 6.\n"));

    mapversion = 4;  // as a map of that version leaves it
    editor.menu("s");
    EXPECT_EQ(message_line(), "Board NOT saved! A map of version 4 cannot be saved.");
}

TEST(OverheadFiles, QuittingWaitsForASaveThatWorks) {
    PlanEditor editor;
    editor.open_plan();
    editor.press_at({2048, 2048}, kKeyS);
    std::filesystem::remove("room.map");
    // A directory under the board's name makes the save fail. The file has to go first, since a
    // directory cannot be created over it.
    std::filesystem::create_directory("room.map");
    editor.menu("qyy");
    ASSERT_FALSE(editor.exit_status());
    EXPECT_EQ(message_line(), "Board NOT saved! Is a directory.");
    EXPECT_TRUE(asksave);

    std::filesystem::remove("room.map");
    editor.menu("qyy");
    EXPECT_EQ(editor.exit_status(), 0);
    EXPECT_THAT(editor.output(), HasSubstr("Memory status: 1048576("));
    // 228 bytes for a board of one sector and four walls, as in the first test, and 44 for the
    // sprite added here.
    EXPECT_EQ(file_bytes("room.map").size(), 228u + 44);
}

TEST(OverheadFiles, ARefusedVideoModeDoesNotCostTheEdits) {
    PlanEditor editor;
    editor.open_plan();
    editor.press_at({2048, 2048}, kKeyS);
    bppgame = 32;  // there is no OpenGL here
    editor.switch_mode();
    ASSERT_FALSE(editor.exit_status());
    EXPECT_THAT(editor.output(), HasSubstr("not supported in this graphics mode"));

    editor.save();
    // The same refusal now ends the program with status 1, because the save has left no edits to
    // lose.
    editor.switch_mode();
    EXPECT_EQ(editor.exit_status(), 1);
}

}  // namespace
