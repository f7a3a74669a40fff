/*
 * Turns Huffman codes and the extra bits behind them into block coefficients. read_huffman_table
 * builds the lookup that huffgetval searches, and read_block picks, by the reader's one band,
 * between first values and one-bit refinements. They draw on a 64-bit window that refill tops up
 * and take shortens from the top, so refill has to come first wherever bits may have run low.
 * End-of-band runs outlive a block in empty_bands_, and finish hands back whole bytes that were
 * loaded but not used.
 */
#include "engine/image/jpeg_entropy.h"

#include <algorithm>
#include <bit>

namespace image::jpeg {
namespace {

constexpr int kLongestCode = 16;
constexpr int kSixteenZeros = 15;  // as the run of a value whose size is 0; any other run ends the band

}  // namespace

bool read_huffman_table(ByteReader& reader, HuffmanTable& table) {
    constexpr int kQuickBits = HuffmanTable::kQuickBits;
    const auto hufnumatbit = reader.read<std::array<uint8_t, kLongestCode>>();  // how many codes have each length

    HuffmanTable fresh;
    int code = 0, index = 0;
    for (int length = 1; length <= kLongestCode; ++length, code *= 2) {
        const int count = hufnumatbit[length - 1];
        // Keeps the values within huftable and the codes within their length, so that the fill
        // below stays inside quick.
        if (index + count > std::ssize(fresh.huftable) || code + count > 1 << length) return false;
        // With one code of length 2 and five of length 3, the latter start at code 2 and index 1:
        // the offset is -1.
        fresh.hufvalatbit[length] = index - code;
        fresh.hufmaxatbit[length] = code + count;
        for (; code < fresh.hufmaxatbit[length]; ++code) {
            const uint8_t value = fresh.huftable[index++] = reader.read<uint8_t>();
            if (length > kQuickBits) continue;
            const int spare_bits = kQuickBits - length;
            // Each index that begins with the code leads to it: 010, of length 3, fills 256 to
            // 383.
            std::fill_n(&fresh.quick[code << spare_bits], 1 << spare_bits,
                        HuffmanTable::Code{value, static_cast<uint8_t>(length)});
        }
    }
    if (reader.ok()) table = fresh;
    return reader.ok();
}

// Leaves enough for one code and the number behind it.
inline void ScanReader::refill() {
    if (bit_count_ >= 2 * kLongestCode) return;
    for (; bit_count_ <= 56; bit_count_ += 8) {
        if (position_ >= data_.size()) {
            // The loop still counts eight bits here, so reading past the end yields zeros.
            ++missing_bytes_;
            continue;
        }
        const uint8_t byte = data_[position_];
        const bool stuffed = byte == kMarkerPrefix;
        // A marker's second byte is skipped too; finish goes back over it.
        position_ += 1 + stuffed;
        stuffed_bytes_ = stuffed_bytes_ << 1 | stuffed;
        bits_ |= uint64_t{byte} << (56 - bit_count_);
    }
}

inline uint32_t ScanReader::take(int count) {
    const auto value = static_cast<uint32_t>(bits_ >> 1 >> (63 - count));  // in two steps, since count may be 0
    bits_ <<= count;
    bit_count_ -= count;
    return value;
}

// A number whose top bit is clear is negative.
inline int32_t ScanReader::take_signed(int count) {
    // 0 for a set top bit, otherwise all ones. With count 3, 101 gives 5 and 010 gives 2 - 7 = -5.
    const auto negative = static_cast<int32_t>(bits_ >> 63) - 1;
    return static_cast<int32_t>(take(count)) + (negative & (1 - (1 << count)));
}

// Bits that match no code give 0.
inline uint8_t ScanReader::huffgetval(const HuffmanTable& table) {
    refill();
    if (const HuffmanTable::Code code = table.quick[bits_ >> (64 - HuffmanTable::kQuickBits)]; code.length != 0) {
        take(code.length);
        return code.value;
    }
    for (int length = HuffmanTable::kQuickBits + 1; length <= kLongestCode; ++length) {
        // Longer codes have higher prefixes than those that end here, so the first length whose
        // limit exceeds the bits is the right one.
        if (static_cast<int32_t>(bits_ >> (64 - length)) < table.hufmaxatbit[length]) {
            return table.huftable[static_cast<int32_t>(take(length)) + table.hufvalatbit[length]];
        }
    }
    take(kLongestCode);
    return 0;
}

uint8_t ScanReader::read_block(Coder& coder, Coefficients& block) {
    if (band_.first == 0) read_dc(coder, block);
    if (band_.last == 0) return 1;
    if (band_.previous_low_bit == 0) return 1 | read_ac(*coder.ac, block);
    refine_ac(*coder.ac, block);
    return 0;
}

void ScanReader::read_dc(Coder& coder, Coefficients& block) {
    if (band_.previous_low_bit == 0) {
        coder.lastdc += take_signed(huffgetval(*coder.dc) & 15);
        block[0] = static_cast<int16_t>(coder.lastdc << band_.low_bit);
    } else {
        refill();
        block[0] |= static_cast<int16_t>(take(1) << band_.low_bit);
    }
}

uint8_t ScanReader::read_ac(const HuffmanTable& table, Coefficients& block) {
    if (empty_bands_ > 0) {
        --empty_bands_;
        return 0;
    }
    const Band band = band_;
    uint8_t rows = 0;
    for (int index = std::max<int>(band.first, 1); index <= band.last; ++index) {
        const uint8_t symbol = huffgetval(table);
        const int run = symbol >> 4, size = symbol & 15;
        if (size == 0 && run != kSixteenZeros) {
            // Run 2 with extra bits 11 means 4 + 3 blocks including this one, so 6 remain. With
            // the default band, only this block ends.
            if (band != Band{}) empty_bands_ = (1 << run) + take(run) - 1;
            break;
        }
        index += run;
        // A run can lead past the band, and even past the end of unzig.
        if (index > band.last) break;
        block[unzig[index]] = static_cast<int16_t>(take_signed(size) << band.low_bit);
        rows |= 1 << (unzig[index] >> 3);
    }
    return rows;
}

// Gives a correction bit to each nonzero coefficient from `index` on, until `zeros` zero ones have been passed.
// Returns the index of the next zero one, which lies beyond the band when there is none.
int ScanReader::refine_up_to_zero(Coefficients& block, int index, int zeros) {
    const int bit = 1 << band_.low_bit;
    for (; index <= band_.last; ++index) {
        int16_t& coefficient = block[unzig[index]];
        if (coefficient != 0) {
            refill();
            if (take(1)) coefficient = static_cast<int16_t>(coefficient + (coefficient > 0 ? bit : -bit));
        } else if (zeros-- == 0) {
            break;
        }
    }
    return index;
}

void ScanReader::refine_ac(const HuffmanTable& table, Coefficients& block) {
    const int bit = 1 << band_.low_bit;
    int index = std::max<int>(band_.first, 1);
    for (; empty_bands_ == 0 && index <= band_.last; ++index) {
        const uint8_t symbol = huffgetval(table);
        const int run = symbol >> 4, size = symbol & 15;
        if (size == 0 && run != kSixteenZeros) {
            // Unlike in read_ac, this block is still counted, since its corrections below come
            // before the decrement.
            empty_bands_ = (1 << run) + take(run);
            break;
        }
        // The sign bit precedes the correction bits of the coefficients passed over, so it must be
        // taken first.
        const int new_coefficient = size == 0 ? 0 : take(1) ? bit : -bit;
        index = refine_up_to_zero(block, index, run);
        if (index <= band_.last) block[unzig[index]] = static_cast<int16_t>(new_coefficient);
    }
    if (empty_bands_ > 0) {
        refine_up_to_zero(block, index, std::ssize(block));
        --empty_bands_;
    }
}

size_t ScanReader::finish() {
    const int unused_bytes = std::max(bit_count_ / 8 - missing_bytes_, 0);
    // With 19 bits left, two bytes go back, each with the byte skipped behind it, if any.
    position_ -= unused_bytes + std::popcount(stuffed_bytes_ & ((1u << unused_bytes) - 1));
    position_ = std::min(position_, data_.size());
    // Clears what overrun relies on, so ask that before calling finish or restart.
    bits_ = bit_count_ = missing_bytes_ = 0;
    return position_;
}

void ScanReader::restart(int number) {
    const ByteSpan rest = data_.subspan(finish());
    if (rest.size() >= 2 && rest[0] == kMarkerPrefix && rest[1] == kFirstRestart + number % 8) position_ += 2;
    empty_bands_ = 0;
}

}  // namespace image::jpeg
