// PNG: every colour type at up to 8 bits a sample, with Adam7 and tRNS. Checksums and colour spaces are ignored.
//
// The compressed data are read where they lie, and only two rows are held at a time.

#include <cstdlib>
#include <utility>

#include "engine/image/formats.h"
#include "engine/resource/inflate.h"

namespace image {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int64_t kLongestRow = 65535;  // bytes
constexpr size_t kZlibHeaderSize = 2;
constexpr size_t kChecksumSize = 4;
constexpr size_t kChunkStartToSizeEnd = 16;  // of IHDR: its length, type, width and height

enum class ColourType : uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };
enum class Filter : uint8_t { None, Sub, Up, Average, Paeth, AlsoPaeth };

struct Chunk {
    std::string_view type;
    ByteSpan data;
};

// Everything that comes before the first IDAT chunk.
struct Header {
    int32_t xsiz = 0, ysiz = 0;  // in pixels
    uint8_t bitdepth = 0;        // of one sample
    ColourType coltype = ColourType::Grey;
    bool interlaced = false;
    Palette palcol = palette_from_rgb({});  // the grey ramp, for a grey image
    size_t paleng = 0;                      // the entries of it that the file sets
    bgrapixel trnsrgb = 0;                  // the transparent colour of an RGB image, with alpha 255; 0 for none

    // 0 for a colour type that does not exist.
    int channels() const {
        switch (coltype) {
            case ColourType::Grey:
            case ColourType::Indexed: return 1;
            case ColourType::GreyAlpha: return 2;
            case ColourType::Rgb: return 3;
            case ColourType::Rgba: return 4;
        }
        return 0;
    }

    int64_t row_size(int64_t pixels) const { return (pixels * channels() * bitdepth + 7) / 8; }
};

struct Pass {
    int first_column, first_row, column_step, row_step;
};

constexpr Pass kWholeImage[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// A chunk that is cut off has no type.
Chunk read_chunk(ByteReader& reader) {
    const auto length = reader.read_big_endian<uint32_t>();
    const Chunk chunk{text_of(reader.take(4)), reader.take(length)};
    reader.pad(kChecksumSize);
    return reader.ok() ? chunk : Chunk{};
}

bool read_image_header(ByteSpan data, Header& header) {
    ByteReader reader(data);
    header.xsiz = reader.read_big_endian<int32_t>();
    header.ysiz = reader.read_big_endian<int32_t>();
    uint8_t compression = 0, filter_method = 0, interlace = 0;
    reader(header.bitdepth, header.coltype, compression, filter_method, interlace);
    header.interlaced = interlace == 1;

    // PNG packs samples only in plain grey and palette images, so packed colour or alpha marks a broken file.
    const bool packed = header.bitdepth == 1 || header.bitdepth == 2 || header.bitdepth == 4;
    const bool known_layout = packed ? header.channels() == 1 : header.bitdepth == 8 && header.channels() > 0;
    if (!reader.ok() || header.xsiz < 1 || header.ysiz < 1 || !known_layout) return false;
    if (compression != 0 || filter_method != 0 || interlace > 1 || header.row_size(header.xsiz) > kLongestRow)
        return false;

    if (header.coltype == ColourType::Grey || header.coltype == ColourType::GreyAlpha) {
        header.paleng = size_t{1} << header.bitdepth;
        const size_t step = 255 / (header.paleng - 1);
        for (size_t i = 0; i < header.paleng; ++i) header.palcol[i] = colour(i * step, i * step, i * step);
    }
    return true;
}

void read_transparency(ByteSpan data, Header& header) {
    if (header.coltype == ColourType::Grey && data.size() >= 2) {
        header.palcol[data[1]] &= ~kAlphaMask;
    } else if (header.coltype == ColourType::Rgb && data.size() >= 6) {
        header.trnsrgb = colour(data[1], data[3], data[5]);
    } else if (header.coltype == ColourType::Indexed) {
        for (size_t i = 0; i < std::min(data.size(), header.paleng); ++i) {
            header.palcol[i] = with_alpha(header.palcol[i], data[i]);
        }
    }
}

// Leaves the reader in front of the first IDAT chunk.
std::optional<Header> read_header(ByteReader& reader) {
    Header header;
    if (text_of(reader.take(kSignature.size())) != kSignature) return std::nullopt;
    for (;;) {
        const size_t start = reader.position();
        const Chunk chunk = read_chunk(reader);
        if (reader.remaining() == 0) return std::nullopt;

        if (chunk.type == "IHDR") {
            if (!read_image_header(chunk.data, header)) return std::nullopt;
        } else if (chunk.type == "PLTE") {
            header.palcol = palette_from_rgb(chunk.data);
            header.paleng = std::min(chunk.data.size() / 3, header.palcol.size());
        } else if (chunk.type == "tRNS") {
            read_transparency(chunk.data, header);
        } else if (chunk.type == "IDAT") {
            reader.seek(start);
            return header.xsiz > 0 ? std::optional(header) : std::nullopt;
        }
    }
}

// The deflate stream in the run of IDAT chunks that the reader is at.
Inflater::Source compressed_data(ByteReader reader) {
    return [reader, to_skip = kZlibHeaderSize]() mutable {
        for (Chunk chunk = read_chunk(reader); chunk.type == "IDAT"; chunk = read_chunk(reader)) {
            const size_t skipped = std::min(to_skip, chunk.data.size());
            to_skip -= skipped;
            if (chunk.data.size() > skipped) return chunk.data.subspan(skipped);
        }
        return ByteSpan{};
    };
}

// Whichever neighbour is nearest to left + above - corner.
inline int paeth(int left, int above, int corner) {
    const int from_left = std::abs(above - corner);
    const int from_above = std::abs(left - corner);
    const int from_corner = std::abs(left + above - 2 * corner);
    const int other = from_above <= from_corner ? above : corner;
    return from_left <= std::min(from_above, from_corner) ? left : other;
}

// Adds `predict(left, above, corner)` to each byte. The left neighbours stay in registers, one for each channel.
template <int kPixelSize, class Predict>
void add_prediction(std::span<uint8_t> row, const uint8_t* above, Predict predict) {
    std::array<uint8_t, kPixelSize> left{}, corner{};
    for (size_t pixel = 0; pixel < row.size(); pixel += kPixelSize) {
#pragma GCC unroll 4
        for (int channel = 0; channel < kPixelSize; ++channel) {
            const uint8_t up = above[pixel + channel];
            left[channel] = row[pixel + channel] += predict(left[channel], up, corner[channel]);
            corner[channel] = up;
        }
    }
}

template <int kPixelSize>
bool unfilter(Filter filter, std::span<uint8_t> row, const uint8_t* above) {
    const auto undo = [&](auto predict) {
        add_prediction<kPixelSize>(row, above, predict);
        return true;
    };
    switch (filter) {
        case Filter::None: return true;
        case Filter::Sub: return undo([](int left, int, int) { return left; });
        case Filter::Up: return undo([](int, int up, int) { return up; });
        case Filter::Average: return undo([](int left, int up, int) { return (left + up) >> 1; });
        case Filter::Paeth:
        case Filter::AlsoPaeth: return undo([](int left, int up, int corner) { return paeth(left, up, corner); });
    }
    return false;
}

// By the number of channels, less one.
constexpr std::array kUnfilters = {unfilter<1>, unfilter<2>, unfilter<3>, unfilter<4>};

void put_pixels(const Header& header, const Pass& pass, int64_t y, int64_t count, const uint8_t* row,
                const PixelBuffer& buffer) {
    const auto put = [&](auto pixel_at) { put_row(buffer, pass.first_column, y, count, pixel_at, pass.column_step); };
    switch (header.coltype) {
        case ColourType::Grey:
        case ColourType::Indexed:
            return put([&](int64_t x) { return header.palcol[packed_sample(row, x, header.bitdepth)]; });
        case ColourType::GreyAlpha:
            return put([&](int64_t x) { return with_alpha(header.palcol[row[2 * x]], row[2 * x + 1]); });
        case ColourType::Rgb:
            return put([&](int64_t x) {
                const bgrapixel pixel = colour(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
                return pixel == header.trnsrgb ? with_alpha(pixel, 0) : pixel;
            });
        case ColourType::Rgba:
            return put([&](int64_t x) { return colour(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]); });
    }
}

// Decodes the pass's rows above `end_row`.
bool decode_pass(Inflater& inflater, const Header& header, const Pass& pass, int64_t end_row,
                 const PixelBuffer& buffer) {
    const int64_t count = (header.xsiz - pass.first_column + pass.column_step - 1) / pass.column_step;
    if (count == 0) return true;

    // Each begins with its filter byte.
    Bytes row(1 + header.row_size(count)), above(row.size());
    for (int64_t y = pass.first_row; y < end_row; y += pass.row_step) {
        if (inflater.read(row) != row.size()) return false;
        if (!kUnfilters[header.channels() - 1](Filter{row[0]}, std::span(row).subspan(1), &above[1])) return false;
        put_pixels(header, pass, y, count, &row[1], buffer);
        std::swap(row, above);
    }
    return true;
}

bool recognises(ByteSpan file) {
    return text_of(file).starts_with(kSignature.substr(0, 2));
}

std::optional<Size> measure(ByteSpan file) {
    ByteReader reader(file);
    if (text_of(reader.take(kSignature.size())) != kSignature) return std::nullopt;
    while (reader.remaining() > kChunkStartToSizeEnd) {
        const size_t length = reader.read_big_endian<uint32_t>();
        if (text_of(reader.take(4)) == "IHDR") {
            return Size{reader.read_big_endian<uint32_t>(), reader.read_big_endian<uint32_t>()};
        }
        reader.pad(length + kChecksumSize);
    }
    return Size{};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    ByteReader reader(file);
    const std::optional<Header> header = read_header(reader);
    if (!header) return false;

    Inflater inflater(compressed_data(reader));
    const std::span<const Pass> passes = header->interlaced ? std::span<const Pass>(kAdam7) : kWholeImage;
    for (const Pass& pass : passes) {
        // Nothing follows the last pass, so its rows below the buffer need not even be inflated.
        const int64_t end_row = &pass == &passes.back() ? visible_rows(buffer, 0, header->ysiz).end : header->ysiz;
        if (!decode_pass(inflater, *header, pass, end_row, buffer)) return false;
    }
    return true;
}

}  // namespace

const Format kPng{recognises, measure, decode};

}  // namespace image
