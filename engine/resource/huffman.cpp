// The three alphabets of DEFLATE, and the codes that a block's header makes of them.
#include "engine/resource/huffman.h"

#include <algorithm>

namespace inflating {
namespace {

constexpr int kEndOfBlockSymbol = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kLongestMatchSymbol = 285;
constexpr size_t kDistanceSymbols = 32;
constexpr int kValidDistanceSymbols = 30;
constexpr size_t kLengthSymbols = 19;  // of the code in which code lengths are written
constexpr int kRepeatPreviousSymbol = 16;
constexpr int kShortestMatch = 3;   // in bytes
constexpr int kLengthsPerStep = 4;  // symbols that share one number of extra bits
constexpr int kDistancesPerStep = 2;

constexpr Symbol plain(int value) {
    return {.kind = Symbol::kPlain, .value = static_cast<uint16_t>(value)};
}

constexpr Symbol range(int base, int extra_bits) {
    return {
        .extra_bits = static_cast<uint8_t>(extra_bits), .kind = Symbol::kRange, .value = static_cast<uint16_t>(base)};
}

// Ranges that follow each other from `base`: two steps' worth of single values, then an extra bit more at each step.
constexpr void fill_ranges(std::span<Symbol> symbols, int base, int symbols_per_step) {
    for (int index = 0; Symbol & symbol : symbols) {
        const int extra_bits = std::max(index++ / symbols_per_step - 1, 0);
        symbol = range(base, extra_bits);
        base += 1 << extra_bits;
    }
}

// The last two symbols of this alphabet and the next take part in the fixed codes, but mean nothing.
constexpr auto kLiteralAlphabet = [] {
    std::array<Symbol, kMaxSymbols> symbols{};
    for (int byte = 0; byte < kEndOfBlockSymbol; ++byte) symbols[byte] = plain(byte);
    symbols[kEndOfBlockSymbol].kind = Symbol::kEndOfBlock;
    fill_ranges(std::span(symbols).subspan(kFirstLengthSymbol, kLongestMatchSymbol - kFirstLengthSymbol),
                kShortestMatch, kLengthsPerStep);
    symbols[kLongestMatchSymbol] = range(kLongestMatch, 0);
    return symbols;
}();

constexpr auto kDistanceAlphabet = [] {
    std::array<Symbol, kDistanceSymbols> symbols{};
    fill_ranges(std::span(symbols).first(kValidDistanceSymbols), 1, kDistancesPerStep);
    return symbols;
}();

constexpr auto kLengthAlphabet = [] {
    std::array<Symbol, kLengthSymbols> symbols{};
    for (size_t index = 0; index < symbols.size(); ++index) symbols[index] = plain(static_cast<int>(index));
    return symbols;
}();

// The length symbols from kRepeatPreviousSymbol on: a run of the previous length, a short and a long run of zeros.
constexpr Symbol kRuns[] = {range(3, 2), range(3, 3), range(11, 7)};

// The order in which a header gives the lengths of the length code.
constexpr uint8_t ccind[kLengthSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

using LengthCode = HuffmanCode<7>;

bool read_length_code(BitReader& bits, LengthCode& code) {
    std::array<uint8_t, kLengthSymbols> lengths{};
    const size_t given = bits.getbits(4) + 4;
    for (const uint8_t symbol : std::span(ccind).first(given)) {
        bits.refill();
        lengths[symbol] = static_cast<uint8_t>(bits.getbits(3));
    }
    return code.hufgencode(lengths, kLengthAlphabet);
}

bool read_code_lengths(BitReader& bits, const LengthCode& code, std::span<uint8_t> lengths) {
    for (size_t done = 0; done < lengths.size();) {
        bits.refill();
        const Symbol symbol = code.decode(bits);
        if (symbol.kind == Symbol::kInvalid) return false;
        if (symbol.value < kRepeatPreviousSymbol) {
            lengths[done++] = static_cast<uint8_t>(symbol.value);
            continue;
        }
        const bool repeats = symbol.value == kRepeatPreviousSymbol;
        const Symbol run = kRuns[symbol.value - kRepeatPreviousSymbol];
        const size_t count = run.value + bits.getbits(run.extra_bits);
        if ((repeats && done == 0) || count > lengths.size() - done) return false;
        std::fill_n(&lengths[done], count, repeats ? lengths[done - 1] : uint8_t{0});
        done += count;
    }
    return !bits.overrun();
}

BlockCodes make_fixed_codes() {
    constexpr struct {
        int first, end;
        uint8_t length;
    } kLiteralLengths[] = {{0, 144, 8}, {144, 256, 9}, {256, 280, 7}, {280, 288, 8}};
    std::array<uint8_t, kMaxSymbols> literals{};
    for (const auto& run : kLiteralLengths)
        std::fill(literals.begin() + run.first, literals.begin() + run.end, run.length);
    std::array<uint8_t, kDistanceSymbols> distances{};
    distances.fill(5);

    BlockCodes codes;
    codes.literals.hufgencode(literals, kLiteralAlphabet);
    codes.distances.hufgencode(distances, kDistanceAlphabet);
    return codes;
}

}  // namespace

const BlockCodes& fixed_codes() {
    static const BlockCodes codes = make_fixed_codes();
    return codes;
}

bool read_dynamic_codes(BitReader& bits, BlockCodes& codes) {
    bits.refill();
    const size_t literal_count = bits.getbits(5) + kFirstLengthSymbol;
    const size_t distance_count = bits.getbits(5) + 1;

    // The two lists of lengths are written as one, and a run may cross from the first into the second.
    std::array<uint8_t, kMaxSymbols + kDistanceSymbols> storage{};
    const std::span lengths = std::span(storage).first(literal_count + distance_count);
    LengthCode length_code;
    return read_length_code(bits, length_code) && read_code_lengths(bits, length_code, lengths) &&
           codes.literals.hufgencode(lengths.first(literal_count), kLiteralAlphabet) &&
           codes.distances.hufgencode(lengths.last(distance_count), kDistanceAlphabet);
}

}  // namespace inflating
