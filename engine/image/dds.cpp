// DDS: the first surface, as 32-bit pixels or as DXT1 to DXT5 blocks.

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr uint32_t kHeaderSize = 124;  // without the signature
// Both count from the start of the file, signature included: the data begin at 4 + 124 = 128. At
// 80 stand the flags, followed by the four-character code and the layout.
constexpr size_t kPixelFormatOffset = 80, kDataOffset = 128;
constexpr uint32_t kNamedByFourCc = 0x4, kUncompressed = 0x40;

// The bit count, then the red, green, blue and alpha masks.
using Layout = std::array<uint32_t, 5>;
// This is the layout of bgrapixel itself, which is why copy_rows can load pixels without
// converting them.
constexpr Layout kBgraLayout = {32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};

// InColour means that a block has no alpha part and takes 8 bytes. With the others, 8 bytes of
// alpha come before the 8 of colour.
enum class Alpha { InColour, Explicit, Interpolated };

struct Compression {
    std::string_view name;
    Alpha alpha;
    bool premultiplied;
};

constexpr Compression kCompressions[] = {
    {"DXT1", Alpha::InColour, false},    {"DXT2", Alpha::Explicit, true},      {"DXT3", Alpha::Explicit, false},
    {"DXT4", Alpha::Interpolated, true}, {"DXT5", Alpha::Interpolated, false},
};

using Block = std::array<bgrapixel, 16>;  // 4 x 4, row by row
using BlockAlphas = std::array<uint8_t, 16>;

// Combines two pixels' red, green and blue one by one.
bgrapixel mix(bgrapixel a, bgrapixel b, auto combine) {
    // The alphas of both pixels are dropped and the result is opaque, so a caller that needs
    // another alpha must set it afterwards.
    const auto channel = [&](int shift) { return combine(a >> shift & 255, b >> shift & 255); };
    return colour(channel(16), channel(8), channel(0));
}

Block colour_block(ByteReader& reader, bool may_be_transparent) {
    const auto [packed0, packed1] = reader.read<std::array<uint16_t, 2>>();
    // The low bits stay zero, so packed white, 0xffff, becomes 248, 252, 248.
    const auto expand = [](int packed) { return colour(packed >> 8 & 0xf8, packed >> 3 & 0xfc, packed << 3 & 0xf8); };
    // Multiplying by 21845 and dropping 16 bits divides by three, a trifle low. The + 1 makes up
    // for that: two ends of 248 give 248, where they would give 247 without it.
    const auto third = [](uint32_t near, uint32_t far) { return (2 * near + far + 1) * 21845 >> 16; };
    const auto half = [](uint32_t a, uint32_t b) { return (a + b) >> 1; };

    const bgrapixel c0 = expand(packed0), c1 = expand(packed1);
    // The order of the two packed colours is itself a flag. In DXT1, a first one that is not the
    // larger selects three colours and a fully transparent fourth. Blocks with their own alpha use
    // four colours whatever the order.
    const std::array<bgrapixel, 4> colours = may_be_transparent && packed0 <= packed1
                                                 ? std::array{c0, c1, mix(c0, c1, half), bgrapixel{0}}
                                                 : std::array{c0, c1, mix(c0, c1, third), mix(c1, c0, third)};
    const uint32_t indexes = reader.read<uint32_t>();
    Block block;
    for (int i = 0; i < 16; ++i) block[i] = colours[indexes >> 2 * i & 3];
    return block;
}

BlockAlphas explicit_alphas(uint64_t bits) {
    BlockAlphas alphas;
    // Times 17 spreads 0 to 15 over the full range: 8 becomes 136 and 15 becomes 255.
    for (int i = 0; i < 16; ++i) alphas[i] = (bits >> 4 * i & 15) * 17;
    return alphas;
}

BlockAlphas interpolated_alphas(uint64_t bits) {
    const int a0 = bits & 255, a1 = bits >> 8 & 255;
    std::array<int, 8> levels = {a0, a1, 0, 0, 0, 0, 0, 255};
    // A larger first end gives six steps between the ends; otherwise, also when they are equal,
    // there are four, and levels 6 and 7 stay 0 and 255. Ends of 70 and 0 give 60 down to 10,
    // while 0 and 100 give 20, 40, 60 and 80.
    if (a0 > a1) {
        for (int i = 2; i < 8; ++i) levels[i] = (((8 - i) * a0 + (i - 1) * a1) * 9362 + 28086) >> 16;  // sevenths
    } else {
        for (int i = 2; i < 6; ++i) levels[i] = (((6 - i) * a0 + (i - 1) * a1 + 2) * 13107) >> 16;  // fifths
    }
    BlockAlphas alphas;
    for (int i = 0; i < 16; ++i) alphas[i] = levels[bits >> (16 + 3 * i) & 7];
    return alphas;
}

bgrapixel divide_by_alpha(bgrapixel pixel, uint8_t alpha) {
    if (alpha == 0) return pixel;
    // A 16.16 factor. Even 255 times the largest one, for alpha 1, still fits in 32 unsigned bits.
    // A channel of 64 under alpha 128 becomes 127.
    const uint32_t scale = 255 * 65536 / alpha;
    return mix(pixel, pixel, [&](uint32_t channel, uint32_t) { return std::min(255u, channel * scale >> 16); });
}

Block read_block(ByteReader& reader, const Compression& compression) {
    if (compression.alpha == Alpha::InColour) return colour_block(reader, true);

    // The alpha bits must be read first, because they precede the colours in the file.
    const auto bits = reader.read<uint64_t>();
    const BlockAlphas alphas = compression.alpha == Alpha::Explicit ? explicit_alphas(bits) : interpolated_alphas(bits);
    Block block = colour_block(reader, false);
    for (int i = 0; i < 16; ++i) {
        block[i] = with_alpha(compression.premultiplied ? divide_by_alpha(block[i], alphas[i]) : block[i], alphas[i]);
    }
    return block;
}

// Blocks are written whole, also where they overhang the image's edge.
bool decode_blocks(ByteReader& reader, const Compression& compression, Size size, const PixelBuffer& buffer) {
    for (int64_t top = 0; top < size.height; top += 4) {
        for (int64_t left = 0; left < size.width; left += 4) {
            const Block block = read_block(reader, compression);
            if (!reader.ok()) return false;
            for (int y = 0; y < 4; ++y) put_row(buffer, left, top + y, 4, [&](int64_t x) { return block[4 * y + x]; });
        }
    }
    return true;
}

bool copy_rows(ByteReader& reader, Size size, const PixelBuffer& buffer) {
    for (int64_t y = 0; y < size.height; ++y) {
        const ByteSpan row = reader.take(4 * size.width);
        if (!reader.ok()) return false;
        put_row(buffer, 0, y, size.width, [&](int64_t x) { return load_unaligned<bgrapixel>(&row[4 * x]); });
    }
    return true;
}

bool recognises(ByteSpan file) {
    return text_of(file).starts_with("DDS ") && field_at<uint32_t>(file, 4) == kHeaderSize;
}

std::optional<Size> measure(ByteSpan file) {
    return Size{field_at<int32_t>(file, 16), field_at<int32_t>(file, 12)};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    Size size = *measure(file);
    // An empty size keeps both decoders' loops from starting, and keeps copy_rows from asking for
    // a negative number of bytes. A negative height needs no such step, since the row loops then
    // end at once.
    if (size.width <= 0) size = {};

    ByteReader reader(file);
    reader.seek(kPixelFormatOffset);
    const auto flags = reader.read<uint32_t>();
    const std::string four_cc = reader.text(4);
    const auto layout = reader.read<Layout>();
    reader.seek(kDataOffset);
    if (!reader.ok()) return false;

    if (flags & kUncompressed) return layout == kBgraLayout && copy_rows(reader, size, buffer);
    const Compression* compression = std::ranges::find(kCompressions, four_cc, &Compression::name);
    // The test against the end must come before the dereference, as an unknown code leaves the
    // pointer behind the table.
    return (flags & kNamedByFourCc) && compression != std::end(kCompressions) &&
           decode_blocks(reader, *compression, size, buffer);
}

}  // namespace

const Format kDds{recognises, measure, decode};

}  // namespace image
