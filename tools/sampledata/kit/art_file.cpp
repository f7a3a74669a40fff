// Reducing pictures to tiles, and packing tiles into an art file.
#include "tools/sampledata/kit/art_file.h"

#include "tools/sampledata/kit/palette.h"

namespace sampledata {

uint32_t TileMotion::word() const {
    // The masks keep a field from spilling into the next, so a negative offset is stored as its
    // two's complement byte: -1 becomes 255. Three frames, Forward and speed 4 give 0x04000083.
    return (frames & 63) | static_cast<int>(playback) << 6 | (x_offset & 255) << 8 | (y_offset & 255) << 16 |
           (speed & 15) << 24;
}

ArtTile flat_tile(int width, int height, uint8_t index) {
    return make_tile(width, height, [&](int, int) { return index; });
}

ArtTile to_tile(const Canvas& canvas, float dither) {
    constexpr int kPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return make_tile(canvas.width(), canvas.height(), [&](int x, int y) {
        const Pixel& pixel = canvas.at(x, y);
        // Pattern values 0 to 15 are centred on zero, so dithering leaves the average brightness
        // alone; at 0.05 the nudge runs from about -0.023 to 0.023.
        const float nudge = (kPattern[y % 4][x % 4] - 7.5f) / 16 * dither;
        return pixel.solid() ? nearest_index(pixel.colour + kWhite * nudge) : kClearIndex;
    });
}

Bytes art_file(const TileSet& tiles) {
    constexpr int32_t kVersion = 1;
    const int32_t first = tiles.empty() ? 0 : tiles.begin()->first;
    // An empty set gives 0 for both ends, so the loop still runs once and writes a single 0 by 0
    // tile.
    const int32_t last = tiles.empty() ? 0 : tiles.rbegin()->first;
    ByteWriter widths, heights, motions, pixels;
    const ArtTile empty;
    for (int number = first; number <= last; ++number) {
        const ArtTile& tile = tiles.contains(number) ? tiles.at(number) : empty;
        widths.write<int16_t>(tile.width);
        heights.write<int16_t>(tile.height);
        motions.write<uint32_t>(tile.motion.word());
        pixels.append(tile.pixels);
    }
    ByteWriter file;
    file(kVersion, last + 1, first, last);
    // No offsets are stored: a tile's pixels are found by adding up width * height of the tiles
    // before it.
    for (const ByteWriter* part : {&widths, &heights, &motions, &pixels}) file.append(part->bytes());
    return file.release();
}

}  // namespace sampledata
