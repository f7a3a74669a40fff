// GIF: the first image of the file, on its logical screen.

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr uint8_t kExtensionBlock = '!', kImageBlock = ',';
constexpr uint8_t kGraphicControlLabel = 0xf9;
constexpr uint8_t kHasColourTable = 0x80, kInterlaced = 0x40;
constexpr int kWidestCode = 12;

struct Rectangle {
    uint16_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rectangle&) const = default;
};

struct Header {
    Rectangle screen, picture;
    bool interlaced;
    Palette palcol;
    bgrapixel background;
    int minimum_code_size;
};

// Turns the LZW codes in a run of sub-blocks back into palette indexes.
class IndexStream {
public:
    // Keeps a reference to the reader, which must outlive the stream and stand at the length byte
    // of the first sub-block.
    IndexStream(ByteReader& reader, int minimum_code_size)
        : reader_(reader), minimum_code_size_(minimum_code_size), clear_code_(1 << minimum_code_size) {
        reset_table();
    }

    // False when the data end or hold an undefined code.
    bool read(std::span<uint8_t> indexes) {
        for (uint8_t& index : indexes) {
            // Strings take no notice of row ends, so what is left in pending_ after one call is
            // the start of the next row.
            if (pending_count_ == 0 && !expand_next_code()) return false;
            index = pending_[--pending_count_];
        }
        return true;
    }

private:
    static constexpr int kTableSize = 1 << kWidestCode;
    static constexpr int kNoCode = -1;

    void reset_table() {
        // The clear code is followed by the end code, then by the first free entry. With a minimum
        // size of 8 these are 256, 257 and 258, and codes start 9 bits wide.
        code_width_ = minimum_code_size_ + 1;
        next_code_ = clear_code_ + 2;
        previous_ = kNoCode;
    }

    int read_code() {
        // Codes are packed from the lowest bit up and may straddle bytes and sub-blocks. At most
        // 11 bits are waiting when a byte is added, so bits_ cannot overflow.
        for (; bit_count_ < code_width_; bit_count_ += 8) {
            if (block_left_ == 0) block_left_ = reader_.read<uint8_t>();
            // A sub-block of length 0 closes the data, so a code that is still incomplete there
            // does not count.
            if (block_left_-- == 0 || reader_.remaining() == 0) return kNoCode;
            bits_ |= reader_.read<uint8_t>() << bit_count_;
        }
        const int code = static_cast<int>(bits_ & ((1 << code_width_) - 1));
        bits_ >>= code_width_;
        bit_count_ -= code_width_;
        return code;
    }

    // Stacks the code's string in `pending_`, its last index lowest.
    bool expand_next_code() {
        int code = read_code();
        for (; code == clear_code_; code = read_code()) reset_table();
        // Straight after a clear only plain indexes are valid, as there is no previous string to
        // extend. Later the code may be as high as the entry that this very call will make.
        const int highest_known = previous_ == kNoCode ? clear_code_ : next_code_;
        if (code == kNoCode || code == clear_code_ + 1 || code > highest_known) return false;

        int link = code;
        // With a minimum size of 2, the codes 4, 1, 6 clear the table, give 1, and then name entry
        // 6 before it exists: it is the string 1 and its first index again, so 1, 1.
        if (code == next_code_) {  // the entry about to be made: the previous string and its own first index
            pending_[pending_count_++] = first_of_previous_;
            link = previous_;
        }
        // An entry's prefix is always a lower code, so the chain falls until it reaches a plain
        // index. That index is the string's first and ends up on top, where read takes it first.
        for (; link > clear_code_; link = prefix_[link]) pending_[pending_count_++] = suffix_[link];
        first_of_previous_ = pending_[pending_count_++] = static_cast<uint8_t>(link);

        // An encoder may go on with a full table for as long as it likes.
        if (previous_ != kNoCode && next_code_ < kTableSize) {
            prefix_[next_code_] = static_cast<uint16_t>(previous_);
            suffix_[next_code_++] = first_of_previous_;
        }
        // The width grows as soon as the next free entry needs it: at 512 codes go from 9 to 10
        // bits. At 12 bits it stays, however long the table remains full.
        if (next_code_ >= 1 << code_width_ && code_width_ < kWidestCode) ++code_width_;
        previous_ = code;
        return true;
    }

    ByteReader& reader_;
    int block_left_ = 0;
    uint32_t bits_ = 0;
    int bit_count_ = 0;

    int minimum_code_size_, clear_code_;
    int code_width_ = 0, next_code_ = 0, previous_ = kNoCode;
    uint8_t first_of_previous_ = 0;
    std::array<uint16_t, kTableSize> prefix_{};
    std::array<uint8_t, kTableSize> suffix_{};
    // Has room for the longest string, because read asks for a new one only when this is empty.
    std::array<uint8_t, kTableSize + 1> pending_{};
    int pending_count_ = 0;
};

ByteSpan read_colour_table(ByteReader& reader, uint8_t flags) {
    // The low three bits give the size: 0 stands for 2 entries or 6 bytes, 7 for 256 entries or
    // 768 bytes.
    return flags & kHasColourTable ? reader.take(size_t{3} << ((flags & 7) + 1)) : ByteSpan{};
}

// Passes over one extension, noting the transparent index if it names one.
void read_extension(ByteReader& reader, std::optional<uint8_t>& transparent) {
    const uint8_t label = reader.read<uint8_t>();
    ByteSpan block = reader.take(reader.read<uint8_t>());
    if (label == kGraphicControlLabel && block.size() >= 4 && (block[0] & 1)) transparent = block[3];
    while (!block.empty()) block = reader.take(reader.read<uint8_t>());
}

// Reads up to the compressed data of the first image.
std::optional<Header> read_header(ByteReader& reader) {
    Header header{};
    uint8_t screen_flags = 0, background_index = 0;
    reader.seek(6);
    reader(header.screen.width, header.screen.height, screen_flags, background_index);
    reader.pad(1);
    const ByteSpan global_table = read_colour_table(reader, screen_flags);

    std::optional<uint8_t> transparent;
    uint8_t block = reader.read<uint8_t>();
    for (; block == kExtensionBlock; block = reader.read<uint8_t>()) read_extension(reader, transparent);
    if (block != kImageBlock) return std::nullopt;

    uint8_t flags = 0;
    reader(header.picture.left, header.picture.top, header.picture.width, header.picture.height, flags);
    header.interlaced = flags & kInterlaced;
    const ByteSpan table = flags & kHasColourTable ? read_colour_table(reader, flags) : global_table;
    header.minimum_code_size = reader.read<uint8_t>();
    // A minimum size of 12 would put the clear code at 4096, beyond both the tables and the widest
    // code.
    if (!reader.ok() || table.empty() || header.minimum_code_size >= kWidestCode) return std::nullopt;

    header.palcol = palette_from_rgb(table);
    // Only the alpha goes; the entry keeps its colour.
    if (transparent) header.palcol[*transparent] &= ~kAlphaMask;
    // Without a global table the surroundings become transparent black.
    header.background = global_table.empty() ? 0 : header.palcol[background_index];
    return header;
}

void fill_around_picture(const Header& header, const PixelBuffer& buffer) {
    const Rectangle &screen = header.screen, &picture = header.picture;
    const auto background = [&](int64_t) { return header.background; };
    const int right = picture.left + picture.width;
    for (int y = 0; y < screen.height; ++y) {
        if (y < picture.top || y >= picture.top + picture.height) {
            put_row(buffer, 0, y, screen.width, background);
        } else {
            put_row(buffer, 0, y, std::min(picture.left, screen.width), background);
            // For a picture that sticks out on the right the count is negative, which put_row
            // treats as nothing to draw. A screen 100 wide with a picture from 90 to 110 gives
            // -10.
            put_row(buffer, right, y, screen.width - right, background);
        }
    }
}

bool recognises(ByteSpan file) {
    constexpr size_t kPixelAspect = 12;
    return text_of(file).starts_with("GIF") && file[kPixelAspect] == 0;
}

std::optional<Size> measure(ByteSpan file) {
    // The logical screen counts, not the picture, to agree with decode, which places the picture
    // within that screen.
    return Size{field_at<uint16_t>(file, 6), field_at<uint16_t>(file, 8)};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    struct Pass {
        int first_row, row_step;
    };
    static constexpr Pass kInOrder[] = {{0, 1}};
    // Ten rows arrive in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    static constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    ByteReader reader(file);
    const std::optional<Header> header = read_header(reader);
    if (!header) return false;
    const Rectangle& picture = header->picture;
    if (picture != header->screen) fill_around_picture(*header, buffer);

    IndexStream stream(reader, header->minimum_code_size);
    Bytes row(picture.width);
    for (const Pass pass : header->interlaced ? std::span<const Pass>(kInterlacedPasses) : kInOrder) {
        for (int y = pass.first_row; y < picture.height; y += pass.row_step) {
            // Rows that will be clipped must be decoded as well, since later codes build on the
            // table and position that they leave.
            if (!stream.read(row)) return false;
            put_row(buffer, picture.left, picture.top + y, picture.width,
                    [&](int64_t x) { return header->palcol[row[x]]; });
        }
    }
    return true;
}

}  // namespace

const Format kGif{recognises, measure, decode};

}  // namespace image
