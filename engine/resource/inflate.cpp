// The DEFLATE decoder: blocks are decoded into a flat window, from which the reader is served.
//
// The window is not a ring. When it is full its last 32 KB move to the front, so that a match is always one straight
// copy and the inner loop needs no masks.
#include "engine/resource/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/resource/bit_reader.h"
#include "engine/resource/huffman.h"

using namespace inflating;

namespace {

constexpr size_t kHistory = 32768;  // the farthest that a match reaches back
constexpr size_t kWindowSize = 4 * kHistory;
constexpr size_t kLeastStep = 16384;  // decoded at once, however little is asked for
constexpr size_t kCopyStride = 16;
constexpr size_t kWindowSlack = kLongestMatch + kCopyStride;  // the last match of a step runs past its limit
constexpr uint32_t kLengthComplement = 0xffff;  // a stored block repeats its length with these bits inverted

enum class Phase { BlockHeader, StoredBlock, CodedBlock, Finished, Damaged };
enum BlockType { kStoredBlock, kFixedBlock, kDynamicBlock };

template <size_t kStride>
void copy_in_strides(uint8_t* to, const uint8_t* from, const uint8_t* end) {
    do {
        std::memcpy(to, from, kStride);
        to += kStride;
        from += kStride;
    } while (to < end);
}

// Repeats earlier output; a match longer than its distance repeats itself. Writes up to a stride too much.
void copy_match(uint8_t* to, size_t distance, size_t length) {
    const uint8_t* from = to - distance;
    if (distance >= kCopyStride) return copy_in_strides<kCopyStride>(to, from, to + length);
    if (distance >= 4) return copy_in_strides<4>(to, from, to + length);
    if (distance > 1) return copy_in_strides<1>(to, from, to + length);
    std::memset(to, *from, length);
}

}  // namespace

struct Inflater::State {
    explicit State(Source input) : source(std::move(input)), bits(source) {}

    // Moves the read position on by up to `count` bytes and returns them; empty when there are no more.
    ByteSpan take(size_t count) {
        if (taken == filled) decode(count);
        const ByteSpan bytes = ByteSpan(window).subspan(taken, std::min(count, filled - taken));
        taken += bytes.size();
        return bytes;
    }

    void decode(size_t wanted);
    void slide_window();
    Phase read_block_header();
    Phase read_stored_header();
    Phase copy_stored(size_t limit);
    Phase decode_symbols(size_t limit);
    Phase after_block() const { return final_block ? Phase::Finished : Phase::BlockHeader; }

    Source source;
    BitReader bits;

    Phase phase = Phase::BlockHeader;
    bool final_block = false;
    size_t stored_left = 0;             // bytes, in a stored block
    const BlockCodes* codes = nullptr;  // in a coded block
    BlockCodes dynamic_codes;

    size_t window_offset = 0;  // of window[0] in the decoded data
    size_t taken = 0;          // the read position in the window
    size_t filled = 0;
    std::array<uint8_t, kWindowSize + kWindowSlack> window;
};

void Inflater::State::decode(size_t wanted) {
    if (filled >= kWindowSize) slide_window();
    const size_t limit = filled + std::min(std::max(wanted, kLeastStep), kWindowSize - filled);
    while (filled < limit) {
        switch (phase) {
            case Phase::BlockHeader: phase = read_block_header(); break;
            case Phase::StoredBlock: phase = copy_stored(limit); break;
            case Phase::CodedBlock: phase = decode_symbols(limit); break;
            case Phase::Finished:
            case Phase::Damaged: return;
        }
    }
}

void Inflater::State::slide_window() {
    const size_t dropped = filled - kHistory;
    std::memcpy(window.data(), &window[dropped], kHistory);
    window_offset += dropped;
    taken -= dropped;
    filled -= dropped;
}

Phase Inflater::State::read_block_header() {
    bits.refill();
    final_block = bits.getbits(1) != 0;
    const uint32_t type = bits.getbits(2);
    if (bits.overrun()) return Phase::Damaged;
    switch (type) {
        case kStoredBlock: return read_stored_header();
        case kFixedBlock: codes = &fixed_codes(); return Phase::CodedBlock;
        case kDynamicBlock:
            codes = &dynamic_codes;
            return read_dynamic_codes(bits, dynamic_codes) ? Phase::CodedBlock : Phase::Damaged;
        default: return after_block();
    }
}

Phase Inflater::State::read_stored_header() {
    bits.skip_to_byte_boundary();
    stored_left = bits.getbits(16);
    const uint32_t complement = bits.getbits(16);
    return !bits.overrun() && (stored_left ^ complement) == kLengthComplement ? Phase::StoredBlock : Phase::Damaged;
}

Phase Inflater::State::copy_stored(size_t limit) {
    const size_t wanted = std::min(stored_left, limit - filled);
    const size_t copied = bits.copy_bytes(std::span(window).subspan(filled, wanted));
    filled += copied;
    stored_left -= copied;
    if (copied < wanted) return Phase::Damaged;
    return stored_left > 0 ? Phase::StoredBlock : after_block();
}

// Works on locals, because a byte store may alias any member. One refill covers the 48 bits of the longest match.
Phase Inflater::State::decode_symbols(size_t limit) {
    BitReader in = bits;
    const BlockCodes& block = *codes;
    uint8_t* const start = window.data();
    uint8_t* out = start + filled;
    const auto leave = [&](Phase next) {
        bits = in;
        filled = out - start;
        return next;
    };

    while (out < start + limit) {
        in.refill();
        const Symbol symbol = block.literals.decode(in);
        if (in.overrun()) return leave(Phase::Damaged);
        if (symbol.kind == Symbol::kPlain) {
            *out++ = static_cast<uint8_t>(symbol.value);
            continue;
        }
        if (symbol.kind != Symbol::kRange)
            return leave(symbol.kind == Symbol::kEndOfBlock ? after_block() : Phase::Damaged);

        const size_t length = symbol.value + in.getbits(symbol.extra_bits);
        const Symbol reach = block.distances.decode(in);
        const ptrdiff_t distance = reach.value + in.getbits(reach.extra_bits);
        if (reach.kind != Symbol::kRange || in.overrun() || distance > out - start) return leave(Phase::Damaged);
        copy_match(out, distance, length);
        out += length;
    }
    return leave(Phase::CodedBlock);
}

Inflater::Inflater(Source source) : state_(std::make_unique<State>(std::move(source))) {}

Inflater::Inflater(ByteSpan stream) : Inflater([stream]() mutable { return std::exchange(stream, {}); }) {}

Inflater::~Inflater() = default;

size_t Inflater::read(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        const ByteSpan bytes = state_->take(out.size() - done);
        if (bytes.empty()) break;
        std::memcpy(&out[done], bytes.data(), bytes.size());
        done += bytes.size();
    }
    return done;
}

bool Inflater::damaged() const {
    return state_->phase == Phase::Damaged && state_->taken == state_->filled;
}

bool Inflater::seek(size_t offset) {
    State& state = *state_;
    if (offset < state.window_offset) return false;
    state.taken = std::min(offset - state.window_offset, state.filled);
    while (const size_t left = offset - state.window_offset - state.taken)
        if (state.take(left).empty()) break;
    return true;
}
