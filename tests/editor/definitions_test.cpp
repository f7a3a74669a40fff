// The definitions file that the editor reads when it starts.
#include <gmock/gmock.h>

#include "engine/polygon/models/registry.h"
#include "tests/editor/small_editor.h"
#include "tests/support/model_files.h"

using testing::HasSubstr;

namespace {

TEST(DefinitionsAtStartUp, AreReadBeforeTheMap) {
    SmallEditor editor;
    put_file("m.md2", md2_file(sliding_panel()));
    // FIRST is also known to the file that includes this one. The skybox lacks its left and top
    // faces, and each gets a message of its own.
    put_file("more.def", "define FIRST 20\nskybox { tile 1 front a right a back a bottom a }\n");
    put_file("korvax.def",
             "include more.def\nmodel m.md2 {\n  frame { name f0 tile0 FIRST tile1 10 }\n}\n"
             "texture 9216 { pal 0 { file a } }\n");
    // korvax.def is read while the editor opens, so the files must be written before this call.
    editor.open();
    EXPECT_THAT(editor.output(),
                HasSubstr("Error: missing 'left face filename' for skybox definition near line more.def:2\n"
                          "Error: missing 'top face filename' for skybox definition near line more.def:2\n"
                          "Warning: backwards tile range on line korvax.def:3\n"
                          "Error: missing or invalid 'tile number' for texture definition near line korvax.def:5\n"
                          "Definitions file loaded.\n"));
    // After the warning, tile0 20 and tile1 10 are swapped, so the model covers 10 to 20, with 15
    // inside.
    EXPECT_EQ(md_tilehasmodel(15), 0);
}

}  // namespace
