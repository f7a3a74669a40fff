// The tile tables, animation, and operations on tiles' pixels. Reading them from files is in art_files.cpp.
#include "engine/art/tiles.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/art/art_hooks.h"
#include "engine/art/palette.h"
#include "engine/resource/cache.h"

// Keeps the per-tile tables, all indexed by tile number, and works on the pixels behind them.
// Copying and rotating get their pixels through tile_pixels, which loads a tile on demand, so
// callers need no load step of their own. The cache is given the addresses of a tile's waloff and
// walock entries, which tie the block to the tile. Neither copying nor rotating tells the OpenGL
// renderer; that takes a separate call to invalidatetile.
std::array<int16_t, kMaxTiles> tilesizx, tilesizy;
std::array<picanmword, kMaxTiles> picanm;
std::array<uint8_t, kMaxTiles> picsiz;
std::array<uint8_t*, kMaxTiles> waloff;
std::array<uint8_t, kMaxTiles> walock;
BitArray<kMaxTiles> gotpic;
int32_t totalclocklock;

namespace {

int size_log2(int size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size, 2)))) - 1;
}

// With 3 frames beyond the first, Oscillate has a period of 6 and gives 0, 1, 2, 3, 2, 1, while
// Forward has a period of 4 and gives 0, 1, 2, 3. The early return for 0 frames also keeps
// Oscillate from dividing by zero.
int frame_offset(picanmword animation) {
    const int frames = animation.frames();
    if (frames == 0) return 0;
    const int32_t time = totalclocklock >> animation.speed();
    switch (animation.kind()) {
        case TileAnimation::Oscillate: {
            const int phase = time % (2 * frames);
            return phase < frames ? phase : 2 * frames - phase;
        }
        case TileAnimation::Forward: return time % (frames + 1);
        case TileAnimation::Backward: return -(time % (frames + 1));
        default: return 0;
    }
}

}  // namespace

void set_tile_size(int tile, int width, int height) {
    tilesizx[tile] = static_cast<int16_t>(width);
    tilesizy[tile] = static_cast<int16_t>(height);
    // A tile 48 wide and 100 high gives 5 and 6, packed as 0x65.
    picsiz[tile] = static_cast<uint8_t>(size_log2(height) << 4 | size_log2(width));
}

void mark_tile_used(int tile) {
    // Taking the maximum never lowers a stronger lock that the tile already has.
    walock[tile] = std::max(walock[tile], kLockIdle);
    gotpic.set(tile);
}

uint8_t* tile_pixels(int tile) {
    if (!is_valid_tile(tile) || !tile_has_picture(tile)) return nullptr;
    if (!waloff[tile]) loadtile(tile);
    return waloff[tile];
}

int animateoffs(int tile) {
    if (!is_valid_tile(tile)) return 0;
    const int offset = frame_offset(picanm[tile]);
    // An animation that would run off either end of the tile tables shows its first frame instead.
    return is_valid_tile(tile + offset) ? offset : 0;
}

uint8_t* allocatepermanenttile(int tile, int width, int height) {
    if (!is_valid_tile(tile) || width <= 0 || height <= 0) return nullptr;

    // An old block would share the new one's lock, and so stay in the cache for ever.
    if (waloff[tile]) suckcache(waloff[tile]);
    // Set before the allocation, which receives the lock's address.
    walock[tile] = kLockPermanent;
    allocache(&waloff[tile], static_cast<size_t>(width) * height, &walock[tile]);
    set_tile_size(tile, width, height);
    picanm[tile] = {};
    return waloff[tile];
}

void copytilepiece(int source_tile, Point2 source, Point2 size, int destination_tile, Point2 destination) {
    const uint8_t* const from = tile_pixels(source_tile);
    if (!from) return;

    // Loading the destination must not evict the source.
    const uint8_t source_lock = std::exchange(walock[source_tile], kLockHeld);
    uint8_t* const to = tile_pixels(destination_tile);
    walock[source_tile] = source_lock;
    if (!to) return;

    const Point2 from_size = {tilesizx[source_tile], tilesizy[source_tile]};
    const Point2 to_size = {tilesizx[destination_tile], tilesizy[destination_tile]};
    // Taken from the unclipped corner, so clipping doesn't move the picture: with source x 0 and
    // destination x -5 the shift is 5, and the first column drawn, 0, reads source column 5.
    const Point2 shift = source - destination;
    for (int x = std::max(destination.x, 0); x < std::min(destination.x + size.x, to_size.x); ++x) {
        const int column_start = floored_modulo(x + shift.x, from_size.x) * from_size.y;
        for (int y = std::max(destination.y, 0); y < std::min(destination.y + size.y, to_size.y); ++y) {
            const uint8_t colour = from[column_start + floored_modulo(y + shift.y, from_size.y)];
            if (colour != kTransparentColour) to[x * to_size.y + y] = colour;
        }
    }
}

void squarerotatetile(int tile) {
    uint8_t* const pixels = tile_pixels(tile);
    if (!pixels || tilesizx[tile] != tilesizy[tile]) return;
    const int side = tilesizx[tile];
    // Visits only the pairs with y below x, as swapping a pair twice would undo it.
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < x; ++y) std::swap(pixels[x * side + y], pixels[y * side + x]);
}

void invalidatetile(int tile, int palnum, int which) {
    if (!art_hooks.draws_with_opengl()) return;
    // A negative palette number covers all the tables; others wrap, so 258 means 2.
    const int first = palnum < 0 ? 0 : palnum % kMaxPalookups;
    const int last = palnum < 0 ? kMaxPalookups - 1 : first;
    for (int changed = first; changed <= last; ++changed) {
        if (which & kRepeatingTextures) art_hooks.tile_changed(tile, changed, false);
        if (which & kClampedTextures) art_hooks.tile_changed(tile, changed, true);
    }
}
