// TGA: grey, colour-mapped or true colour, plain or run-length coded, starting in any corner.

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr size_t kShortestTga = 20;
constexpr uint8_t kRunLengthCoded = 8;                                        // in the image type
constexpr uint8_t kRightToLeft = 0x10, kTopDown = 0x20, kInterleaved = 0xc0;  // in the descriptor
constexpr uint8_t kRepeatPacket = 0x80;

struct Header {
    uint8_t identification_size, map_type, image_type;
    uint16_t first_map_index, map_count;
    uint8_t map_entry_bits;
    uint16_t width, height;
    uint8_t pixel_bits, descriptor;
};

// The order here is the order of the bytes in the file, 18 in all with the padding. Each field is
// passed by itself, so gaps that the compiler leaves in Header do not matter.
void fields(auto& io, Header& header) {
    io(header.identification_size, header.map_type, header.image_type);
    io(header.first_map_index, header.map_count, header.map_entry_bits);
    io.pad(4);  // the origin on the screen
    io(header.width, header.height, header.pixel_bits, header.descriptor);
}

// The length of `value` picks the format; any length but one to four bytes, zero included, gives
// 0.
bgrapixel colour_of(ByteSpan value) {
    switch (value.size()) {
        case 1: return colour(value[0], value[0], value[0]);
        case 2: {
            // Five bits a channel with red highest, and the top bit ignored: 0x7c00 gives red 31 *
            // 8 = 248 and no green or blue.
            const int bits = load_unaligned<uint16_t>(value.data());
            return colour((bits >> 10 & 31) * 8, (bits >> 5 & 31) * 8, (bits & 31) * 8);
        }
        case 3: return colour(value[2], value[1], value[0]);
        case 4: return load_unaligned<bgrapixel>(value.data());
        default: return 0;
    }
}

// Gives the pixels in file order. Damage fails the reader.
class PixelReader {
public:
    // Takes the colour map at once, so the reader must already be past the identification, and is
    // left at the pixel data. Entry bits round up to whole bytes: 15 bits make 2. The reader and
    // header are held by reference and must outlive this object.
    PixelReader(ByteReader& reader, const Header& header)
        : reader_(reader), header_(header), entry_size_((header.map_entry_bits + 7) / 8) {
        if (header.map_type == 0) return;
        if (entry_size_ < 1 || entry_size_ > 4) reader.fail();
        map_ = reader.take(header.map_count * entry_size_);
    }

    bgrapixel next() {
        if (!(header_.image_type & kRunLengthCoded)) return read_value();
        // Packets go on across rows.
        if (left_in_packet_ == 0) {
            const uint8_t packet = reader_.read<uint8_t>();
            // The low seven bits hold the count less one: 0x83 is one value repeated for 4 pixels,
            // 0x03 is 4 values that follow one by one.
            left_in_packet_ = (packet & ~kRepeatPacket) + 1;
            repeated_ = packet & kRepeatPacket ? std::optional(read_value()) : std::nullopt;
        }
        --left_in_packet_;
        return repeated_ ? *repeated_ : read_value();
    }

private:
    bgrapixel read_value() {
        if (header_.map_type == 0) return colour_of(reader_.take(header_.pixel_bits / 8));
        const int index = header_.pixel_bits == 8 ? reader_.read<uint8_t>() : reader_.read<uint16_t>();
        const int entry = index - header_.first_map_index;
        // Failing first keeps subspan() within the map, as nothing is looked up once the reader
        // has failed. With a first index of 16 and 3-byte entries, index 20 is entry 4, at byte
        // 12.
        if (entry < 0 || entry >= header_.map_count) reader_.fail();
        return reader_.ok() ? colour_of(map_.subspan(entry * entry_size_, entry_size_)) : 0;
    }

    ByteReader& reader_;
    const Header& header_;
    size_t entry_size_;
    ByteSpan map_;
    int left_in_packet_ = 0;
    std::optional<bgrapixel> repeated_;
};

bool recognises(ByteSpan file) {
    const auto header = field_at<Header>(file, 0);
    // TGA has no signature at its start, so the header has to look plausible instead. Without the
    // run-length bit, types 9 to 11 become 1 to 3.
    const int kind = header.image_type & ~kRunLengthCoded;
    return file.size() >= kShortestTga && header.map_type <= 1 && kind >= 1 && kind <= 3 &&
           header.pixel_bits % 8 == 0 && header.pixel_bits >= 8 && header.pixel_bits <= 32 &&
           !(header.descriptor & kInterleaved);
}

std::optional<Size> measure(ByteSpan file) {
    const auto header = field_at<Header>(file, 0);
    return Size{header.width, header.height};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    ByteReader reader(file);
    const auto header = reader.read<Header>();
    if (header.width == 0 || header.height == 0) return false;
    reader.pad(header.identification_size);

    PixelReader pixels(reader, header);
    std::vector<bgrapixel> row(header.width);
    for (int line = 0; line < header.height; ++line) {
        for (bgrapixel& pixel : row) pixel = pixels.next();
        // next() returns a value even after damage, so one check a row is enough to stop before
        // that row is drawn.
        if (!reader.ok()) return false;
        if (header.descriptor & kRightToLeft) std::ranges::reverse(row);
        const int y = header.descriptor & kTopDown ? line : header.height - 1 - line;
        put_row(buffer, 0, y, header.width, [&](int64_t x) { return row[x]; });
    }
    return true;
}

}  // namespace

const Format kTga{recognises, measure, decode};

}  // namespace image
