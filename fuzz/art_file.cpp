// Art files: their tables, and then the pixels and animation of the tiles that they promise.
#include "tools/sampledata/kit/art_file.h"

#include "engine/art/tiles.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kCacheSize = 65536;

// A tile larger than the cache ends the program, by design.
bool fits_cache(int tile) {
    return tilesizx[tile] * tilesizy[tile] <= kCacheSize;
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    using namespace sampledata;
    ArtTile animated = flat_tile(4, 4, 1);
    animated.motion = {.frames = 2, .playback = Playback::Backward};
    return {art_file({{0, animated}, {2, flat_tile(3, 9, 2)}}), art_file({{kMaxTiles - 1, animated}})};
}

void fuzz_one(ByteSpan input) {
    put_file("tiles000.art", input);
    if (loadpics("tiles000.art", kCacheSize) != 0) return;
    for (int tile = 0; tile < kMaxTiles; ++tile) {
        if (!tile_has_picture(tile)) continue;
        totalclocklock = tile + 1;
        const int frame = tile + animateoffs(tile);
        if (fits_cache(frame)) squarerotatetile(frame);
    }
}
