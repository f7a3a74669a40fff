// The canonical Huffman codes of a DEFLATE block, arranged so that one lookup says what to do with the next bits.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/resource/bit_reader.h"

namespace inflating {

inline constexpr int kMaxCodeLength = 15;
inline constexpr size_t kMaxSymbols = 288;
inline constexpr int kLongestMatch = 258;  // in bytes

// What a code stands for.
struct Symbol {
    enum Kind : uint8_t { kInvalid, kPlain, kRange, kEndOfBlock };

    uint8_t code_length = 0;     // in bits
    uint8_t extra_bits : 4 = 0;  // of a range: how many bits follow, to be added to `value`
    Kind kind : 4 = kInvalid;
    uint16_t value = 0;  // a literal byte, a code length, or the base of a range
};

template <int kLookupBits>
class HuffmanCode {
public:
    // Gives each symbol of the alphabet a code of the stated length (0: unused). False when they need more codes than
    // there are; codes left over are no fault until the stream uses one.
    bool hufgencode(std::span<const uint8_t> lengths, std::span<const Symbol> alphabet) {
        counts_.fill(0);
        for (const uint8_t length : lengths) ++counts_[length];

        std::array<int, kMaxCodeLength + 2> place{};
        for (int length = 1, unused = 1; length <= kMaxCodeLength; ++length) {
            unused = 2 * unused - counts_[length];
            if (unused < 0) return false;
            place[length + 1] = place[length] + counts_[length];
        }
        for (size_t index = 0; index < lengths.size(); ++index) {
            if (lengths[index] == 0) continue;
            Symbol& symbol = in_code_order_[place[lengths[index]]++];
            symbol = alphabet[index];
            symbol.code_length = lengths[index];
        }
        qhufgencode();
        return true;
    }

    // Takes the next code; an invalid symbol when the bits match none.
    Symbol decode(BitReader& bits) const {
        Symbol symbol = lookup_[bits.peek(kLookupBits)];
        if (symbol.code_length == 0) [[unlikely]]
            symbol = hufgetsym(bits.peek(kMaxCodeLength));
        bits.suckbits(symbol.code_length);
        return symbol;
    }

private:
    // Fills the lookup. It is indexed by the input bits, which hold a code in reverse, and is doubled for each code
    // length: a short code then fills every slot whose low bits it matches.
    void qhufgencode() {
        lookup_[0] = {};
        const Symbol* symbol = in_code_order_.data();
        unsigned reversed_code = 0;
        for (int length = 1; length <= kLookupBits; ++length) {
            const unsigned top_bit = 1u << (length - 1);
            std::copy_n(lookup_.begin(), top_bit, lookup_.begin() + top_bit);
            for (int left = counts_[length]; left > 0; --left) {
                lookup_[reversed_code] = *symbol++;
                unsigned carry = top_bit;  // adds one, from the top down
                for (; reversed_code & carry; carry >>= 1) reversed_code ^= carry;
                reversed_code |= carry;
            }
        }
    }

    // Finds a code too long for the lookup, bit by bit.
    [[gnu::noinline]] Symbol hufgetsym(uint32_t bits) const {
        int shorter = 0;  // the number of symbols with shorter codes
        int rank = 0;     // the code's place among those of its length
        for (int length = 1; length <= kMaxCodeLength; ++length, bits >>= 1) {
            rank = 2 * rank + static_cast<int>(bits & 1);
            if (rank < counts_[length]) return in_code_order_[shorter + rank];
            rank -= counts_[length];
            shorter += counts_[length];
        }
        return {};
    }

    std::array<Symbol, size_t{1} << kLookupBits> lookup_;  // a code length of 0: no code this short matches
    std::array<Symbol, kMaxSymbols> in_code_order_;
    std::array<uint16_t, kMaxCodeLength + 1> counts_{};  // of the codes of each length
};

// The two codes in which a block's data is written.
struct BlockCodes {
    HuffmanCode<11> literals;  // literal bytes, match lengths and the end of the block
    HuffmanCode<9> distances;
};

// The codes of a block of type 1.
const BlockCodes& fixed_codes();

// Reads the description that opens a block of type 2; false when it is damaged.
bool read_dynamic_codes(BitReader& bits, BlockCodes& codes);

}  // namespace inflating
