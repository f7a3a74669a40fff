// What each format gives to the dispatcher, and the few things that the decoders share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "engine/image/image.h"

namespace image {

// As the header states it, which may be nonsense.
struct Size {
    int64_t width = 0, height = 0;
};

struct Format {
    bool (*recognises)(ByteSpan file);  // the file has at least kShortestFile bytes
    std::optional<Size> (*measure)(ByteSpan file);
    bool (*decode)(ByteSpan file, const PixelBuffer& buffer);
};

inline constexpr size_t kShortestFile = 16;

extern const Format kCel, kBmp, kGif, kPng, kJpeg, kDds, kPcx, kTga;

inline constexpr bgrapixel kAlphaMask = 0xff000000;
inline constexpr bgrapixel kOpaqueBlack = kAlphaMask;

constexpr bgrapixel colour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    return bgrapixel{alpha} << 24 | red << 16 | green << 8 | blue;
}

constexpr bgrapixel with_alpha(bgrapixel pixel, uint8_t alpha) {
    return (pixel & ~kAlphaMask) | bgrapixel{alpha} << 24;
}

using Palette = std::array<bgrapixel, 256>;
inline constexpr size_t kRgbPaletteSize = 768;  // the bytes of a whole one as triples

// A palette from red, green, blue triples. The entries that they do not reach are opaque black.
inline Palette palette_from_rgb(ByteSpan triples, int scale = 1) {
    Palette palcol;
    palcol.fill(kOpaqueBlack);
    for (size_t i = 0; i < std::min(palcol.size(), triples.size() / 3); ++i) {
        palcol[i] = colour(triples[3 * i] * scale, triples[3 * i + 1] * scale, triples[3 * i + 2] * scale);
    }
    return palcol;
}

// Sample `index` of a row that packs samples of 1, 2, 4 or 8 bits, the most significant first.
inline uint8_t packed_sample(const uint8_t* row, int64_t index, int bits) {
    const int64_t bit = index * bits;
    return (row[bit >> 3] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
}

// A header field; 0 when it lies beyond the file.
template <class T>
T field_at(ByteSpan file, size_t offset) {
    ByteReader reader(file);
    reader.seek(offset);
    return reader.read<T>();
}

// The image's columns or rows first .. end - 1.
struct Range {
    int64_t first, end;
    bool empty() const { return first >= end; }
};

inline Range visible_columns(const PixelBuffer& buffer, int64_t first, int64_t end) {
    return {std::max(first, -int64_t{buffer.xoff}), std::min(end, int64_t{buffer.xdim} - buffer.xoff)};
}

inline Range visible_rows(const PixelBuffer& buffer, int64_t first, int64_t end) {
    return {std::max(first, -int64_t{buffer.yoff}), std::min(end, int64_t{buffer.ydim} - buffer.yoff)};
}

inline bool shows_any(const PixelBuffer& buffer, Size size) {
    return !visible_columns(buffer, 0, size.width).empty() && !visible_rows(buffer, 0, size.height).empty();
}

// Where a visible pixel of the image goes.
inline bgrapixel* pixel_address(const PixelBuffer& buffer, int64_t x, int64_t y) {
    return buffer.frame + (y + buffer.yoff) * (buffer.bytes_per_line / 4) + (x + buffer.xoff);
}

// Writes `pixel_at(i)` to the image's pixel (left + i * step, y), for those i in 0 .. count - 1 that are visible.
template <class PixelAt>
void put_row(const PixelBuffer& buffer, int64_t left, int64_t y, int64_t count, PixelAt pixel_at, int step = 1) {
    const Range columns = visible_columns(buffer, left, left + count * step);
    if (columns.empty() || visible_rows(buffer, y, y + 1).empty()) return;

    bgrapixel* const row = pixel_address(buffer, columns.first, y);
    const int64_t end = (columns.end - left + step - 1) / step;
    for (int64_t i = (columns.first - left + step - 1) / step; i < end; ++i) {
        row[left + i * step - columns.first] = pixel_at(i);
    }
}

}  // namespace image
