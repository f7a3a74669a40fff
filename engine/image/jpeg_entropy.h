// JPEG's entropy coding (ITU-T T.81, annexes F and G): from the bits of a scan to the coefficients of its blocks.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/bytes.h"

namespace image::jpeg {

// A marker is this byte and one of those below. Within a scan, the byte behind it carries no data.
inline constexpr uint8_t kMarkerPrefix = 0xff;

enum Marker : uint8_t {
    kNoMarker = 0x00,
    kBaselineFrame = 0xc0,
    kProgressiveFrame = 0xc2,
    kHuffmanTables = 0xc4,
    kFirstRestart = 0xd0,  // of eight, which are used in turn
    kStartOfImage = 0xd8,
    kEndOfImage = 0xd9,
    kScan = 0xda,
    kQuantisationTables = 0xdb,
    kRestartInterval = 0xdd,
};

// One 8 x 8 block, row by row.
using Coefficients = std::array<int16_t, 64>;

// From the zig-zag order of the file to that order.
inline constexpr std::array<uint8_t, 64> unzig = [] {
    std::array<uint8_t, 64> order{};
    int next = 0;
    for (int diagonal = 0; diagonal < 15; ++diagonal) {
        for (int i = 0; i <= diagonal; ++i) {
            const int row = diagonal % 2 ? i : diagonal - i, column = diagonal - row;
            if (row < 8 && column < 8) order[next++] = static_cast<uint8_t>(8 * row + column);
        }
    }
    return order;
}();

struct HuffmanTable {
    static constexpr int kQuickBits = 10;

    struct Code {
        uint8_t value, length;
    };

    std::array<uint8_t, 256> huftable{};        // the values, in the order of their codes
    std::array<int32_t, 17> hufmaxatbit{};      // by length: the first code that is too high to have it
    std::array<int32_t, 17> hufvalatbit{};      // by length: what to add to a code to find its value in huftable
    std::array<Code, 1 << kQuickBits> quick{};  // by the next bits; length 0 when the code is longer
};

// Reads the 16 counts and the values of one table; false, with the table unchanged, when they cannot form a code.
bool read_huffman_table(ByteReader& reader, HuffmanTable& table);

// Which coefficients a scan carries (Ss to Se), and which of their bits (Ah, Al).
struct Band {
    uint8_t first = 0, last = 63;
    uint8_t previous_low_bit = 0;  // nonzero in a scan that refines earlier ones by one bit
    uint8_t low_bit = 0;

    bool operator==(const Band&) const = default;
};

// What a scan keeps for each of its components.
struct Coder {
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    int32_t lastdc = 0;  // the previous block's first coefficient, to which the next one's is relative
};

class ScanReader {
public:
    // `data` runs from the scan's first coded byte to the end of the file.
    ScanReader(ByteSpan data, Band band) : data_(data), band_(band) {}

    // Adds this scan's share to a block. Returns which rows got a coefficient, a bit each, unless the scan refines.
    uint8_t read_block(Coder& coder, Coefficients& block);

    // Moves on to the next restart interval, over its marker if that is there.
    void restart(int number);

    // Whether more bits have been used than the file holds.
    bool overrun() const { return bit_count_ < 8 * missing_bytes_; }

    // The number of bytes used, counting a partly used one.
    size_t finish();

private:
    void refill();
    uint32_t take(int count);
    int32_t take_signed(int count);
    uint8_t huffgetval(const HuffmanTable& table);  // the value of the next code

    void read_dc(Coder& coder, Coefficients& block);
    uint8_t read_ac(const HuffmanTable& table, Coefficients& block);
    void refine_ac(const HuffmanTable& table, Coefficients& block);
    int refine_up_to_zero(Coefficients& block, int index, int zeros);

    ByteSpan data_;
    Band band_;
    size_t position_ = 0;
    uint64_t bits_ = 0;  // the next bit is the top one
    int bit_count_ = 0;
    int missing_bytes_ = 0;       // zeros put in for what lies beyond the file
    uint64_t stuffed_bytes_ = 0;  // a bit for each byte lately loaded, newest lowest: was another skipped behind it?
    uint32_t empty_bands_ = 0;    // the blocks left of an end-of-band run
};

}  // namespace image::jpeg
