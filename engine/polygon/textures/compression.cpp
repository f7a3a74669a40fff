// DXT through libsquish, and ETC1 through our own block packer.
#include "engine/polygon/textures/compression.h"

#include <squish.h>

#include <algorithm>

#include "engine/polygon/settings.h"
#include "engine/polygon/textures/etc1.h"
#include "engine/polygon/textures/pixels.h"

namespace {

// Cuts a picture into blocks of 4 by 4 pixels and compresses each to a fixed number of bytes.
// ptcompress_compress takes the blocks row by row from block_at and hands them to libsquish for
// the DXT kinds or to pack_etc1_block. The output must hold what ptcompress_getstorage gives for
// the same size and kind, as both count blocks the same way. The quality setting is clamped again
// at each use.
int quality() {
    return std::clamp(gltexcomprquality, 0, kBestCompressionQuality);
}

constexpr int kBlockSide = kEtc1BlockSide;  // of all three kinds

struct Block {
    Etc1Pixels pixels;  // one that overhangs the picture repeats its last column and row
    int present = 0;    // a bit for each pixel that is within the picture
};

int block_bytes(Compression kind) {
    if (kind == Compression::None) return 0;
    return kind == Compression::Dxt5 ? 16 : 8;
}

// Rounds up, so a side of 5 pixels takes (5 + 3) / 4 = 2 blocks.
int blocks_along(int pixels) {
    return (pixels + kBlockSide - 1) / kBlockSide;
}

// In a picture 6 wide, the block at left = 4 reads columns 4, 5, 5, 5, and only the first two of
// each row are marked present.
Block block_at(std::span<const bgrapixel> pixels, int width, int height, int left, int top) {
    Block block;
    for (int i = 0; i < std::ssize(block.pixels); ++i) {
        const int x = left + i % kBlockSide, y = top + i / kBlockSide;
        block.pixels[i] = pixels[static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)];
        if (x < width && y < height) block.present |= 1 << i;
    }
    return block;
}

// Block by block, because libsquish's call for whole images ignores its flag for our byte order, and starts threads.
void pack_dxt_block(Block block, Compression kind, uint8_t* output) {
    constexpr int kFits[] = {squish::kColourRangeFit, squish::kColourClusterFit, squish::kColourIterativeClusterFit};
    // The block came by value, so reordering its channels leaves the caller's pixels alone.
    for (bgrapixel& pixel : block.pixels) pixel = in_rgba_order(pixel);
    squish::CompressMasked(reinterpret_cast<const squish::u8*>(block.pixels.data()), block.present, output,
                           (kind == Compression::Dxt1 ? squish::kDxt1 : squish::kDxt5) | kFits[quality()]);
}

}  // namespace

GLenum gl_format_of(Compression kind) {
    return kind == Compression::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

Compression compression_of(GLenum gl_format) {
    // Searches through gl_format_of, so the two directions cannot disagree.
    for (const Compression kind : {Compression::Dxt1, Compression::Dxt5}) {
        if (gl_format == gl_format_of(kind)) return kind;
    }
    return Compression::None;
}

int ptcompress_getstorage(int width, int height, Compression kind) {
    return blocks_along(width) * blocks_along(height) * block_bytes(kind);
}

int ptcompress_compress(std::span<const bgrapixel> pixels, int width, int height, std::span<uint8_t> output,
                        Compression kind) {
    if (kind == Compression::None) return -1;
    uint8_t* next = output.data();
    for (int top = 0; top < height; top += kBlockSide) {
        for (int left = 0; left < width; left += kBlockSide, next += block_bytes(kind)) {
            const Block block = block_at(pixels, width, height, left, top);
            if (kind == Compression::Etc1) {
                // ETC1 gets no mask, so repeated edge pixels weigh in the fit. Quality 2 tries
                // lifts from -2 to 2, five base colours per half.
                const Etc1Block packed = pack_etc1_block(block.pixels, quality());
                std::copy(packed.begin(), packed.end(), next);
            } else {
                pack_dxt_block(block, kind, next);
            }
        }
    }
    return 0;
}
