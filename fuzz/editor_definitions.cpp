// Any text as a definitions file, with a model and a voxel at hand for its statements to load.
#include "editor/definitions/definitions.h"
#include "engine/art/voxels.h"
#include "engine/polygon/polyrend.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/model_files.h"
#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/voxel_file.h"

// Loads arbitrary text through the definitions parser. fuzz_seeds loads the tiles and stores a
// model and a voxel once, and fuzz_one then writes each input to a file of its own and loads that.
// The seeds between them cover both the block statements and the older one-line ones.
std::vector<Bytes> fuzz_seeds() {
    loadpics("tiles000.art", 1 << 20);
    // These two names must match the ones in the seeds, "model m" and "voxel v.kvx", or those
    // statements would find no file.
    put_file("m", md2_file(sliding_panel(3)));
    put_file("v.kvx", sampledata::voxel_file({1, 1, 1}, 1, [](Point3) { return 7; }));

    std::vector<Bytes> seeds;
    for (const std::string_view text : {
             "include d define T 5 echo hi texture T { glow { } pal 1 { file a alphacut 0.5 nocompress } } "
             "undeftexture T",
             "skybox { tile 1 pal 2 ft a rt b bk c lf d up e dn f } tint { pal 1 r 1 g 2 b 3 flags 1 }",
             "definetexture 1 0 0 0 0 0 a defineskybox 1 0 0 a b c d e f definetint 1 2 3 4 1 undeftexturerange 2 1",
             "model m { scale 2 shade 1 zadd 3 skin { pal 1 file a surf 1 } frame { name f0 tile0 1 tile1 9 }\n"
             "anim { frame0 f0 frame1 f2 fps 9 flags 1 } hud { tile 1 xadd 1 angadd 9 hide flipped } } undefmodelof 1",
             "definemodel m 1 0 definemodelskin 0 a selectmodelskin 1 definemodelframe f1 1 2 definemodelanim f0 f1 9 "
             "0",
             "voxel v.kvx { tile 1 tile0 2 tile1 3 scale 2 } definevoxel v.kvx definevoxeltiles 1 2",
             "undefmodel 1 undefmodelrange 1 2 tilefromtexture 1 { } setuptilerange 1 2 3 4 5 6",
         })
        seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

void fuzz_one(ByteSpan input) {
    // The first seed says "include d", so under this name it includes itself.
    put_file("d", input);
    loaddefinitionsfile("d");
    // Runs whatever the load returned, so that a rejected text is cleared up after as well.
    hicinit();
    freeallmodels();
}
