// The inflater's input: the bits of a stream that arrives in pieces, lowest bit of each byte first.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/resource/inflate.h"

namespace inflating {

// Small enough to be copied into registers for the length of a decoding loop. Past the end of the input it delivers
// zero bits and remembers that it did, so a decoder checks once a symbol instead of once a read.
class BitReader {
public:
    explicit BitReader(Inflater::Source& source) : source_(&source) {}

    // Makes at least 56 bits available, or all that are left.
    void refill() {
        static_assert(std::endian::native == std::endian::little);
        uint64_t word;
        if (end_ - next_ < static_cast<ptrdiff_t>(sizeof word)) [[unlikely]] {
            *this = refilled_bytewise(*this);
            return;
        }
        // The byte that fits only in part is not counted, and is merged in again by the next refill.
        std::memcpy(&word, next_, sizeof word);
        bits_ |= word << count_;
        next_ += (63 - count_) >> 3;
        count_ |= kRefillBits;
    }

    // These three use only the bits made available by refill().
    uint32_t peek(int count) const { return static_cast<uint32_t>(bits_) & ((1u << count) - 1); }
    void suckbits(int count) {
        bits_ >>= count;
        count_ -= count;
    }
    uint32_t getbits(int count) {
        const uint32_t value = peek(count);
        suckbits(count);
        return value;
    }

    void skip_to_byte_boundary() { suckbits(count_ & 7); }

    // Whether more bits have been taken than the input had.
    bool overrun() const { return count_ < 0; }

    // Copies whole bytes from a byte boundary; returns how many the input had.
    size_t copy_bytes(std::span<uint8_t> out) {
        size_t done = 0;
        while (done < out.size() && count_ > 0) out[done++] = static_cast<uint8_t>(getbits(8));
        while (done < out.size() && has_byte()) {
            bits_ = 0;  // drops the uncounted byte, which is about to be passed
            const size_t run = std::min<size_t>(out.size() - done, end_ - next_);
            std::memcpy(&out[done], next_, run);
            next_ += run;
            done += run;
        }
        return done;
    }

private:
    static constexpr int kRefillBits = 56;

    // By value, so that a loop's copy of the reader never has its address taken.
    [[gnu::noinline]] static BitReader refilled_bytewise(BitReader reader) {
        for (; reader.count_ < kRefillBits && reader.has_byte(); reader.count_ += 8)
            reader.bits_ |= uint64_t{*reader.next_++} << reader.count_;
        return reader;
    }

    // Moves on to the next piece when this one is used up.
    bool has_byte() {
        if (next_ == end_ && source_) {
            const ByteSpan piece = (*source_)();
            next_ = piece.data();
            end_ = next_ + piece.size();
            if (piece.empty()) source_ = nullptr;
        }
        return next_ != end_;
    }

    Inflater::Source* source_;  // null once the input has ended
    const uint8_t* next_ = nullptr;
    const uint8_t* end_ = nullptr;
    uint64_t bits_ = 0;
    int count_ = 0;  // of the bits in bits_ that are still to be taken
};

}  // namespace inflating
