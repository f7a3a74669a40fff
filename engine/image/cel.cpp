// CEL: a 32-byte header, a palette of 6-bit components, and a byte a pixel.

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr size_t kHeaderSize = 32;
// The largest stored component, 63, becomes 252, so the brightest white stays a little short of
// 255.
constexpr int kSixBitsToEight = 4;

bool recognises(ByteSpan file) {
    // Both offsets lie within the kShortestFile bytes that format_of demands before it asks any
    // format, so they need no test here.
    constexpr size_t kDepth = 10, kCompression = 11;
    return text_of(file).starts_with("\x19\x91") && file[kDepth] == 8 && file[kCompression] == 0;
}

std::optional<Size> measure(ByteSpan file) {
    return Size{field_at<uint16_t>(file, 2), field_at<uint16_t>(file, 4)};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    const Size size = *measure(file);
    ByteReader reader(file);
    reader.pad(kHeaderSize);
    const Palette palcol = palette_from_rgb(reader.take(kRgbPaletteSize), kSixBitsToEight);
    const ByteSpan indexes = reader.take(size.width * size.height);
    // A picture with a zero width or height fails here too, as it has no index bytes to take.
    if (indexes.empty()) return false;

    for (int64_t y = 0; y < size.height; ++y) {
        put_row(buffer, 0, y, size.width, [&](int64_t x) { return palcol[indexes[y * size.width + x]]; });
    }
    return true;
}

}  // namespace

const Format kCel{recognises, measure, decode};

}  // namespace image
