// Tiles: the numbered 8-bit pictures behind every wall, floor, sprite and screen picture.
//
// Sizes and animation words are read from the art files at start-up. Pixels come into the memory cache when first
// needed and may be evicted again. They are stored column by column: pixel (x, y) is byte x * height + y.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/bit_array.h"
#include "engine/base/maths.h"

inline constexpr int kMaxTiles = 9216;
inline constexpr uint8_t kTransparentColour = 255;

enum class TileAnimation { None, Oscillate, Forward, Backward };

// A tile's animation and centre, packed as in the art file.
struct picanmword {
    uint32_t bits = 0;

    int frames() const { return bits & 63; }  // beyond the first
    TileAnimation kind() const { return static_cast<TileAnimation>((bits >> 6) & 3); }
    int xoffset() const { return static_cast<int8_t>(bits >> 8); }  // of the centre, in texels
    int yoffset() const { return static_cast<int8_t>(bits >> 16); }
    int speed() const { return (bits >> 24) & 15; }  // a frame lasts 1 << speed ticks
    bool animated() const { return kind() != TileAnimation::None; }
};

extern std::array<int16_t, kMaxTiles> tilesizx, tilesizy;  // width and height; 0 for a tile without a picture
extern std::array<picanmword, kMaxTiles> picanm;
extern std::array<uint8_t, kMaxTiles> picsiz;   // log2 of the width (low nibble) and height, rounded down, at least 1
extern std::array<uint8_t*, kMaxTiles> waloff;  // the pixels, or null while they are not in the cache
extern std::array<uint8_t, kMaxTiles> walock;   // their cache lock
extern BitArray<kMaxTiles> gotpic;              // the tiles that have been drawn

extern int32_t totalclocklock;  // the clock that animates tiles, latched by drawrooms for the whole frame
extern int32_t numtilefiles;    // art files found
extern int64_t artsize;         // cache bytes that all tiles together would need
extern int64_t cachesize;       // bytes of the memory cache

inline bool is_valid_tile(int tile) {
    return tile >= 0 && tile < kMaxTiles;
}
// Maps may hold any picnum.
inline int tile_or_default(int tile) {
    return is_valid_tile(tile) ? tile : 0;
}
inline bool tile_has_picture(int tile) {
    return tilesizx[tile] > 0 && tilesizy[tile] > 0;
}
// 0 for a number that is no tile's.
inline int tile_height(int tile) {
    return is_valid_tile(tile) ? tilesizy[tile] : 0;
}
inline int tile_width_log2(int tile) {
    return picsiz[tile] & 15;
}
inline int tile_height_log2(int tile) {
    return picsiz[tile] >> 4;
}

// Reads the tables of the numbered art files that begin with `name` ("tiles000.art") and sets up the memory cache.
// 0, or -1 for a damaged file or no memory, in which case no tile can be loaded. A file cut short is taken, and logged
// with the count of its tiles that lie past its end: their missing pixels are 0.
int loadpics(const std::string& name, int64_t requested_cache_size);

// Closes the open art file and gives the cache's memory back; every tile and voxel is then unloaded.
void unloadpics();

// Reads a tile's pixels, again if it has them already. Ignores a tile that is out of range or has no picture.
void loadtile(int tile);

// Sets tilesizx, tilesizy and picsiz together.
void set_tile_size(int tile, int width, int height);

// Notes that a tile is being drawn: sets its gotpic bit and makes it the last thing that the cache evicts.
void mark_tile_used(int tile);

// A tile's pixels, loaded when necessary and valid until the next cache allocation; null without a picture.
uint8_t* tile_pixels(int tile);

// What to add to a tile's number to get its current frame. The sum is always a valid tile.
int animateoffs(int tile);

// Gives a tile a new size and pixels that are never evicted. Null for a bad tile or size.
uint8_t* allocatepermanenttile(int tile, int width, int height);

// Copies the opaque pixels of a rectangle between tiles. The source wraps around; the destination clips.
void copytilepiece(int source_tile, Point2 source, Point2 size, int destination_tile, Point2 destination);

// Exchanges a square tile's rows and columns.
void squarerotatetile(int tile);

inline constexpr int kAllPalettes = -1;
inline constexpr int kRepeatingTextures = 1;
inline constexpr int kClampedTextures = 16;
inline constexpr int kAllTextures = -1;

// Tells the OpenGL renderer that a tile's pixels have changed.
void invalidatetile(int tile, int palnum, int which);
