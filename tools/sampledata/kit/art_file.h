// Tiles in palette indexes, and the writer of art files ("tiles000.art").
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/bytes.h"
#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

enum class Playback : uint8_t { Still, Oscillate, Forward, Backward };

// The fields of a tile's `picanm` word.
struct TileMotion {
    int frames = 0;  // how many tiles follow in the animation; of a still tile, a count for the game to read
    Playback playback = Playback::Still;
    int speed = 0;                   // a frame lasts 2^speed clock ticks
    int x_offset = 0, y_offset = 0;  // from the tile's centre to its anchor, -128 to 127

    uint32_t word() const;
};

struct ArtTile {
    int width = 0, height = 0;
    Bytes pixels;  // column by column
    TileMotion motion = {};
};

using TileSet = std::map<int, ArtTile>;  // by tile number

// A tile whose pixel (x, y) is the palette index index_at(x, y).
template <class IndexAt>
ArtTile make_tile(int width, int height, IndexAt index_at) {
    ArtTile tile{width, height, {}};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) tile.pixels.push_back(static_cast<uint8_t>(index_at(x, y)));
    return tile;
}

ArtTile flat_tile(int width, int height, uint8_t index);

// The picture in the sample palette. `dither` is the height of an ordered pattern that hides the bands of smooth
// gradients; 0.05 is about one step of a ramp.
ArtTile to_tile(const Canvas& canvas, float dither = 0);

// An art file that runs from the set's lowest tile to its highest; tiles between that are not in the set are empty.
Bytes art_file(const TileSet& tiles);

}  // namespace sampledata
