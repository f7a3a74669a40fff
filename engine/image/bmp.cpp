// BMP: 1 to 32 bits a pixel, plain or with bit fields. Run-length files are refused, and alpha is ignored.

#include <bit>
#include <cstdlib>

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the OS/2 form, with 16-bit sizes and 3-byte palette entries
constexpr size_t kMasksOffset = 54;       // behind a 40-byte info header, inside the longer ones
constexpr uint32_t kUncompressed = 0, kBitFields = 3;

struct Header {
    uint32_t pixels_offset = 0, info_size = 0;
    int64_t width = 0, height = 0;  // a negative height means that the top row comes first
    uint16_t planes = 0, bits = 0;
    uint32_t compression = kUncompressed;
};

Header read_header(ByteSpan file) {
    Header header;
    ByteReader reader(file);
    reader.seek(10);
    reader(header.pixels_offset, header.info_size);
    if (header.info_size == kCoreHeaderSize) {
        reader(stored_as<uint16_t>(header.width), stored_as<uint16_t>(header.height), header.planes, header.bits);
    } else {
        reader(stored_as<int32_t>(header.width), stored_as<int32_t>(header.height), header.planes, header.bits);
        reader(header.compression);
    }
    return header;
}

bool is_supported(const Header& header) {
    const bool known_depth =
        header.bits == 1 || header.bits == 4 || (header.bits % 8 == 0 && header.bits >= 8 && header.bits <= 32);
    return header.planes == 1 && header.width > 0 && header.height != 0 && known_depth &&
           (header.compression == kUncompressed || header.compression == kBitFields);
}

// The palette fills the room between the headers and the pixels.
Palette read_palette(ByteSpan file, const Header& header) {
    const size_t entry_size = header.info_size == kCoreHeaderSize ? 3 : 4;
    Palette palcol = palette_from_rgb({});
    size_t offset = kFileHeaderSize + header.info_size;
    for (size_t i = 0; i < palcol.size() && offset + entry_size <= header.pixels_offset; ++i, offset += entry_size) {
        palcol[i] = colour(file[offset + 2], file[offset + 1], file[offset]);
    }
    return palcol;
}

// One colour channel of a 16- or 32-bit pixel. Narrow ones are shifted up without repeating their high bits.
class Channel {
public:
    explicit Channel(uint32_t mask) {
        if (mask == 0) return;
        const int run = std::countr_one(mask >> std::countr_zero(mask));
        width_ = std::min(run, 8);
        position_ = std::countr_zero(mask) + run - width_;
    }

    uint8_t of(uint32_t pixel) const { return static_cast<uint8_t>(pixel >> position_ << (8 - width_)); }

private:
    int position_ = 0, width_ = 0;
};

std::array<uint32_t, 3> colour_masks(ByteSpan file, const Header& header) {
    if (header.compression == kBitFields) return field_at<std::array<uint32_t, 3>>(file, kMasksOffset);
    if (header.bits == 16) return {0x7c00, 0x03e0, 0x001f};
    return {0xff0000, 0x00ff00, 0x0000ff};
}

bool recognises(ByteSpan file) {
    return text_of(file).starts_with("BM");
}

std::optional<Size> measure(ByteSpan file) {
    const Header header = read_header(file);
    if (header.planes != 1) return std::nullopt;
    return Size{header.width, std::abs(header.height)};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    const Header header = read_header(file);
    if (!is_supported(header)) return false;
    const int64_t width = header.width, height = std::abs(header.height);
    if (!shows_any(buffer, {width, height})) return true;

    // Some writers leave out the last row's padding.
    const int64_t pitch = (width * header.bits + 31) / 32 * 4;
    const int64_t room = std::ssize(file) - header.pixels_offset - (width * header.bits + 7) / 8;
    if (room < 0 || room / pitch < height - 1) return false;

    const Palette palcol = read_palette(file, header);
    const std::array<uint32_t, 3> masks = colour_masks(file, header);
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    const auto from_fields = [&](uint32_t pixel) { return colour(red.of(pixel), green.of(pixel), blue.of(pixel)); };

    for (int64_t y = 0; y < height; ++y) {
        const uint8_t* row = &file[header.pixels_offset + pitch * (header.height < 0 ? y : height - 1 - y)];
        put_row(buffer, 0, y, width, [&](int64_t x) {
            switch (header.bits) {
                case 16: return from_fields(load_unaligned<uint16_t>(row + 2 * x));
                case 24: return colour(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                case 32: return from_fields(load_unaligned<uint32_t>(row + 4 * x));
                default: return palcol[packed_sample(row, x, header.bits)];
            }
        });
    }
    return true;
}

}  // namespace

const Format kBmp{recognises, measure, decode};

}  // namespace image
