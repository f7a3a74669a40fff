// The definitions file: what its statements define, and what it says about mistakes.
#include <gmock/gmock.h>

#include "editor/definitions/definitions.h"
#include "engine/art/tiles.h"
#include "engine/art/voxels.h"
#include "engine/polygon/models/registry.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/zip.h"
#include "tests/support/captured_log.h"
#include "tests/support/model_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/voxel_file.h"

using testing::HasSubstr;

namespace {

// Runs the engine's set-up calls before each test, since gtest builds a new fixture object for
// every one. Calls to apply within one test work on the same tables.
class Definitions : public testing::Test {
protected:
    Definitions() {
        loadpics("tiles000.art", 1 << 20);
        init_voxels();
        mdinit();
        hicinit();
        put_file("m.md2", md2_file(sliding_panel(3)));
        put_file("v.kvx", sampledata::voxel_file({1, 1, 1}, 1, [](Point3) { return 7; }));
    }

    // Gives what was logged.
    static std::string apply(const std::string& text) {
        put_file("t.def", text);
        // Capturing starts after t.def is written, so the text returned comes from the load alone.
        CapturedLog log;
        // Mistakes in statements still give 0 and show only in the log; -1 is kept for a file that
        // cannot be opened.
        EXPECT_EQ(loaddefinitionsfile("t.def"), 0);
        return log.take();
    }

    // Members are constructed before the constructor's body runs, so the folder exists by the time
    // put_file writes the models.
    ScratchFolder folder;
};

TEST_F(Definitions, TexturesSkyboxesAndTints) {
    // Keywords and symbols ignore case, so "TEXTURE wall" means tile 100. Unknown words in a block
    // are skipped without a message.
    EXPECT_EQ(apply(R"(#define WALL 100
        TEXTURE wall { glow { pal 0 { file glow.png } } unknown pal 3 { name "a b.png" alphacut 0.5 nocompress } }
        definetexture 101 0 0 0 64 64 old.png
        skybox { tile 102 pal 1 dn f up e lt d bk c rt b forward a }
        defineskybox 103 0 0 a b c d e f
        tint { pal 4 red 300 g -5 flags 7 }
        definetint 5 300 2 3 1
        tilefromtexture 5 { file x.png } setuptilerange 1 2 3 4 5 6
        tile 110 { pal 0 { file a } pal 9 { file b } } tile 111 { pal 0 { file a } } tile 112 {}
        undeftexturerange 109 110
        echo "all done")"),
              "all done\n");

    const hicsubst& picture = *hicfindsubst(100, 3, false);
    EXPECT_EQ(picture.filename, "a b.png");
    EXPECT_EQ(picture.alphacut, 0.5f);
    EXPECT_EQ(picture.flags, kReplacementUncompressed);
    // The pal 0 inside the glow block belongs to the glow, so it gives tile 100 no replacement for
    // palette 0.
    EXPECT_EQ(hicfindsubst(100, 0, false), nullptr);
    EXPECT_EQ(hicfindsubst(101, 0, false)->alphacut, -1.0f);
    // A skybox block names its faces in any order; defineskybox takes them as front, right, back,
    // left, top, bottom. Tile 103 is defined for palette 0, which a lookup for palette 1 falls
    // back to.
    for (const int tile : {102, 103})
        EXPECT_EQ(hicfindsubst(tile, 1, true)->skybox, (hicskybox{"a", "b", "c", "d", "e", "f"}));
    // A tint block clamps colours: 300 becomes 255, -5 becomes 0, and the blue left out is 255.
    // The one-line definetint below keeps the low byte instead: 300 - 256 = 44.
    EXPECT_EQ(hictinting[4], (palentry{255, 0, 255, 3}));
    EXPECT_EQ(hictinting[5], (palentry{44, 2, 3, 1}));
    // The range includes its last tile and takes palettes other than 0 with it, so 110 loses pal 9
    // while 111 is kept.
    EXPECT_EQ(hicfindsubst(110, 9, false), nullptr);
    EXPECT_NE(hicfindsubst(111, 0, false), nullptr);
    // Symbols last for one load, so the WALL defined above is unknown here.
    EXPECT_THAT(apply("undeftexture WALL"), HasSubstr("expecting symbol"));
}

TEST_F(Definitions, ModelsTheirSkinNumbersAndTheirRemoval) {
    // Models are numbered in load order, 0 to 3 here. In a block, the skins before the first frame
    // share number 0 and differ by palette; a skin that follows a frame starts number 1.
    EXPECT_EQ(apply(R"(model m.md2 {
            skin { file a.png } skin { pal 1 file a1.png } frame { name f2 tile 5 }
            skin { file b.png } frame { frame f1 tile0 6 tile1 8 }
            hud { tile 5 xadd 0.25 angadd 512 flipped nodepth }
        }
        definemodel m.md2 1.5 0 selectmodelskin 3 definemodelframe f0 10 11
        definemodel m.md2 1 0 definemodelframe f0 20 21
        undefmodel 7 undefmodelof 20
        model v.kvx { frame { tile 30 } })"),
              "");

    const auto binding = [](int tile) {
        return std::tuple(tile2model[tile].modelid, tile2model[tile].skinnum, tile2model[tile].framenum);
    };
    EXPECT_EQ(binding(5), std::tuple(0, 0, 2));
    EXPECT_EQ(binding(8), std::tuple(0, 1, 1));
    EXPECT_EQ(binding(11), std::tuple(1, 3, 0));
    // Model 2 was removed through its tile 20, but its number is not given out again, so the voxel
    // is 3.
    EXPECT_EQ(binding(30), std::tuple(3, 0, 0));
    // undefmodel unbinds tile 7 alone and leaves 8 bound; 9 lies past the range 6 to 8; 21 went
    // with model 2, though only 20 was named.
    for (const int tile : {7, 9, 21}) EXPECT_EQ(md_tilehasmodel(tile), kNoSuchModel) << tile;
    EXPECT_EQ(md_setmisc(2, 0, 1, 0), kNoSuchModel);

    // A flipped hud entry goes under index 1 and leaves index 0 untouched. Its angle is stored
    // with bit 0x800 set: 2048 + 512 = 2560.
    EXPECT_EQ(hudmem[0][5].angadd, 0);
    EXPECT_EQ(hudmem[1][5].angadd, 0x800 | 512);
    EXPECT_EQ(hudmem[1][5].xadd, 0.25f);
    EXPECT_EQ(hudmem[1][5].flags, kHudFlipped | kHudNoDepth);
}

TEST_F(Definitions, VoxelsTakeSlotsInTurnAndAFailedOneBindsNothing) {
    EXPECT_EQ(apply(R"(voxel v.kvx { tile 1 tile0 3 tile1 4 scale 0.5 }
        definevoxel v.kvx definevoxeltiles 5 6
        definevoxel gone.kvx definevoxeltiles 7 7)"),
              "Failure loading voxel file \"gone.kvx\"\nWarning: Ignoring voxel tiles definition.\n");
    // Slot 0 serves tiles 1, 3 and 4, and slot 1 serves 5 and 6. Tile 7 keeps -1, no voxel,
    // because its file failed to load.
    EXPECT_THAT(std::vector(tiletovox.begin(), tiletovox.begin() + 8), testing::ElementsAre(-1, 0, -1, 0, 0, 1, 1, -1));
    // Scales are 16.16 fixed point: 0.5 * 65536 = 32768.
    EXPECT_EQ(voxscale[0], 32768);

    std::string the_rest;
    // Slots 2 to kMaxVoxels - 1 fit and the last pass is one too many. A single message also shows
    // that gone.kvx used up no slot.
    for (int slot = 2; slot <= kMaxVoxels; ++slot) the_rest += "definevoxel v.kvx\n";
    EXPECT_EQ(apply(the_rest), "Maximum number of voxels already defined.\n");
}

TEST_F(Definitions, MistakesAreReportedAndPassedOver) {
    // Lines count from 1, and a mistake in a frame is put on the line where its block starts. The
    // block of a model that failed to load is not skipped: each brace is an error and the echo
    // between them runs. In the unclosed tile block, echo is only an unknown word, so nothing is
    // printed.
    const std::pair<const char*, const char*> cases[] = {
        {"\nnonsense", "Error on line t.def:2.\n"},
        {"definemodel gone 1 0 definemodelframe f0 1 2",
         "Failure loading MD2/MD3 model \"gone\"\nWarning: Ignoring frame definition.\n"},
        {"definemodel gone 1 0 definemodelanim a b 1 0",
         "Failure loading MD2/MD3 model \"gone\"\nWarning: Ignoring animation definition.\n"},
        {"include gone.def", "Warning: Failed including gone.def on line t.def:1\n"},
        {"include ./t.def", "Warning: Failed including ./t.def on line t.def:1\n"},
        {"model gone { echo hi }",
         "Failure loading MD2/MD3 model \"gone\"\nError on line t.def:1.\nhi\nError on line t.def:1.\n"},
        {"model m.md2 {\nframe {\nname F0 tile 1 } }", "Invalid frame name on line t.def:2\n"},
        {"model m.md2 { frame { name f0 tile0 9215 tile1 2147483647 } }", "Invalid tile number on line t.def:1\n"},
        {"model m.md2 { frame { tile0 1 } }",
         "Error: missing 'last tile number' for frame definition near line t.def:1\n"},
        {"model m.md2 { anim { frame1 f1 } }", "Error: missing 'start frame' for anim definition near line t.def:1\n"},
        {"definemodelanim x f1 1 0", "Invalid starting frame name on line t.def:1\n"},
        {"definemodelanim f0 x 1 0", "Invalid ending frame name on line t.def:1\n"},
        {"definemodelskin 256 a.png", "Invalid palette number on line t.def:1\n"},
        {"model m.md2 { skin { } }", "Error: missing 'skin filename' for skin definition near line t.def:1\n"},
        {"voxel v.kvx {\ntile1 5 }",
         "Warning: backwards tile range on line t.def:1\nInvalid tile range on line t.def:1\n"},
        {"tint { red 1 }", "Error: missing 'palette number' for tint definition near line t.def:1\n"},
        {"tile 1 {\npal 256 { file a } }",
         "Error: missing or invalid 'palette number' for texture definition near line t.def:2\n"},
        {"tile 1 { pal 0 { } }", "Error: missing 'file name' for texture definition near line t.def:1\n"},
        {"undefmodelof 9216", "Error: invalid tile number on line t.def:1\n"},
        {"undefmodelrange -1 5", "Error: invalid tile range on line t.def:1\n"},
        {"tile 1 { pal 0 { file a } echo unclosed", ""},
    };
    // The rows share one fixture, so each meets the engine as the rows before left it, and their
    // order can matter.
    for (const auto& [text, messages] : cases) EXPECT_EQ(apply(text), messages) << text;
    EXPECT_EQ(loaddefinitionsfile("gone.def"), -1);
}

TEST_F(Definitions, IncludesNestSixtyFourDeep) {
    // With t.def open, files 1 to 64 nest and 65 is refused. Files up to 70 exist, so the refusal
    // comes from the depth and not from a missing file.
    for (int depth = 1; depth <= 70; ++depth) put_file(std::to_string(depth), "include " + std::to_string(depth + 1));
    EXPECT_EQ(apply("include 1"), "Warning: Failed including 65 on line 64:1\n");
}

// Loose names differ by their case, and packed ones do not.
TEST_F(Definitions, AFileIncludesItselfOnlyByANameThatOpensIt) {
    // A.def is another file and opens, while ./a.def is the one being read, spelt differently, and
    // is refused.
    put_file("a.def", "include A.def\ninclude ./a.def");
    put_file("A.def", "echo \"another file\"");
    EXPECT_EQ(apply("include a.def"), "another file\nWarning: Failed including ./a.def on line a.def:2\n");

    const ByteSpan packed = bytes_of("include g.def\necho packed");
    put_file("more.grp", sampledata::group_file({{"G.DEF", Bytes(packed.begin(), packed.end())}}));
    ASSERT_GE(initgroupfile("more.grp"), 0);
    // The packed G.DEF answers to g.def, so including that name would open the same member again.
    // Only the include is refused; the echo after it still runs.
    EXPECT_EQ(apply("include g.def"), "Warning: Failed including g.def on line g.def:1\npacked\n");
    uninitgroupfile();

    // An archive finds its members by either slash.
    output_of("mkdir defs && printf 'include defs\\\\z.def\\necho zipped' > defs/z.def && zip -qm d.zip defs/z.def");
    // C++ and then printf each halve the backslashes, so the member says "include defs\z.def". zip
    // -m deletes the loose copy, which leaves the archive as the only source.
    ASSERT_EQ(kzaddstack("d.zip"), 0);
    EXPECT_EQ(apply("include defs/z.def"), "Warning: Failed including defs\\z.def on line defs/z.def:1\nzipped\n");
    kzuninit();
}

}  // namespace
