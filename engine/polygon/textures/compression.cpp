// DXT through libsquish, and ETC1 through our own block packer.
#include "engine/polygon/textures/compression.h"

#include <squish.h>

#include <algorithm>

#include "engine/polygon/settings.h"
#include "engine/polygon/textures/etc1.h"

namespace {

int quality() {
    return std::clamp(gltexcomprquality, 0, kBestCompressionQuality);
}

int squish_flags(Compression kind) {
    constexpr int kFits[] = {squish::kColourRangeFit, squish::kColourClusterFit, squish::kColourIterativeClusterFit};
    return (kind == Compression::Dxt1 ? squish::kDxt1 : squish::kDxt5) | kFits[quality()] | squish::kSourceBGRA;
}

int etc1_blocks(int pixels) {
    return (pixels + kEtc1BlockSide - 1) / kEtc1BlockSide;
}

void compress_etc1(std::span<const bgrapixel> pixels, int width, int height, std::span<uint8_t> output) {
    auto next = output.begin();
    for (int top = 0; top < height; top += kEtc1BlockSide) {
        for (int left = 0; left < width; left += kEtc1BlockSide) {
            Etc1Pixels block;
            for (int i = 0; i < std::ssize(block); ++i) {
                // A block that overhangs the picture repeats its last column and row.
                const int x = std::min(left + i % kEtc1BlockSide, width - 1);
                const int y = std::min(top + i / kEtc1BlockSide, height - 1);
                block[i] = pixels[static_cast<size_t>(y) * width + x];
            }
            const Etc1Block packed = pack_etc1_block(block, quality());
            next = std::copy(packed.begin(), packed.end(), next);
        }
    }
}

}  // namespace

GLenum gl_format_of(Compression kind) {
    return kind == Compression::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

Compression compression_of(GLenum gl_format) {
    for (const Compression kind : {Compression::Dxt1, Compression::Dxt5}) {
        if (gl_format == gl_format_of(kind)) return kind;
    }
    return Compression::None;
}

int ptcompress_getstorage(int width, int height, Compression kind) {
    switch (kind) {
        case Compression::Dxt1:
        case Compression::Dxt5: return squish::GetStorageRequirements(width, height, squish_flags(kind));
        case Compression::Etc1: return etc1_blocks(width) * etc1_blocks(height) * static_cast<int>(sizeof(Etc1Block));
        default: return 0;
    }
}

int ptcompress_compress(std::span<const bgrapixel> pixels, int width, int height, std::span<uint8_t> output,
                        Compression kind) {
    switch (kind) {
        case Compression::Dxt1:
        case Compression::Dxt5:
            squish::CompressImage(reinterpret_cast<const squish::u8*>(pixels.data()), width, height, output.data(),
                                  squish_flags(kind));
            return 0;
        case Compression::Etc1: compress_etc1(pixels, width, height, output); return 0;
        default: return -1;
    }
}
