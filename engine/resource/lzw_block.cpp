// Coding one LZW block: a 16-bit raw length, a 16-bit code count, then the codes, lowest bit first.
//
// Dictionary entries 0..255 are the single bytes. Codes are numbered from 256, and code number n also defines entry n:
// its own string and the first byte of the next. A code count of 0 means that the raw bytes follow instead.
#include <algorithm>
#include <bit>

#include "engine/resource/lzw.h"
#include "engine/resource/lzw_buffers.h"

namespace {

constexpr size_t kHeaderSize = 4;
constexpr int kStored = 0;  // as a code count
constexpr int kFirstStep = 256;
constexpr int kMaxCodeCount = kFirstStep + kLzwRawLimit;
constexpr int16_t kNoEntry = -1;

// The bits taken by the code of a step, judged by its low bits alone. A code names an earlier entry, so where setting
// the top bit would name one that does not exist yet, that bit is left out.
int code_width(unsigned code, int step) {
    const auto newest = static_cast<unsigned>(step - 1);
    const int width = static_cast<int>(std::bit_width(newest));
    const unsigned low_bits = (1u << (width - 1)) - 1;
    return (code & low_bits) > (newest & low_bits) ? width - 1 : width;
}

// The compressor's dictionary: each entry's children extend its string by one byte.
class Trie {
public:
    explicit Trie(const lzw::WorkBuffers& buffers)
        : last_byte_(buffers.bytes), first_child_(buffers.first_links), next_sibling_(buffers.second_links) {
        std::fill_n(first_child_, kFirstStep, kNoEntry);
    }

    // Takes the longest known string off the input and returns its entry; with the byte behind it, it is `new_entry`.
    int take_match(ByteSpan& input, int new_entry) {
        int entry = input.front();
        for (input = input.subspan(1); !input.empty(); input = input.subspan(1)) {
            int16_t* link = &first_child_[entry];
            while (*link != kNoEntry && last_byte_[*link] != input.front()) link = &next_sibling_[*link];
            if (*link == kNoEntry) {
                *link = static_cast<int16_t>(new_entry);
                last_byte_[new_entry] = input.front();
                first_child_[new_entry] = next_sibling_[new_entry] = kNoEntry;
                break;
            }
            entry = *link;
        }
        return entry;
    }

private:
    uint8_t* last_byte_;
    int16_t* first_child_;
    int16_t* next_sibling_;
};

// Writes into cleared bytes, of which there are some to spare behind the last code.
void put_code(std::span<uint8_t> block, size_t& bit, unsigned code, int step) {
    uint8_t* place = &block[bit / 8];
    store_unaligned<uint32_t>(place, load_unaligned<uint32_t>(place) | code << (bit % 8));
    bit += code_width(code, step);
}

// Bits beyond the block read as zeros; the caller sees from `bit` that they were used.
int take_code(ByteSpan block, size_t& bit, int step) {
    uint32_t word = 0;
    const ByteSpan rest = block.subspan(bit / 8);
    std::copy_n(rest.begin(), std::min(rest.size(), sizeof word), reinterpret_cast<uint8_t*>(&word));
    word >>= bit % 8;
    const int width = code_width(word, step);
    bit += width;
    return static_cast<int>(word & ((1u << width) - 1));
}

void put_header(std::span<uint8_t> block, size_t raw_length, int code_count) {
    store_unaligned(&block[0], static_cast<uint16_t>(raw_length));
    store_unaligned(&block[2], static_cast<int16_t>(code_count));
}

// True when the codes lie inside the block and fill `out` exactly.
bool expand_codes(ByteSpan block, int code_count, std::span<uint8_t> out) {
    const lzw::WorkBuffers buffers = lzw::work_buffers();
    int16_t* const last_byte = buffers.first_links;
    int16_t* const prefix = buffers.second_links;
    uint8_t* const backward = buffers.bytes;

    size_t bit = 8 * kHeaderSize;
    for (int step = kFirstStep; step < code_count; ++step) {
        int entry = take_code(block, bit, step);
        if (bit > 8 * block.size()) return false;
        prefix[step] = static_cast<int16_t>(entry);

        size_t length = 0;
        for (; entry >= kFirstStep; entry = prefix[entry]) backward[length++] = static_cast<uint8_t>(last_byte[entry]);
        backward[length++] = static_cast<uint8_t>(entry);
        if (length > out.size()) return false;
        std::reverse_copy(backward, backward + length, out.begin());
        out = out.subspan(length);

        // The first byte completes the previous entry. It also stands in for this entry's last byte, which is right
        // in the one case where that is needed early: when the very next code names this entry.
        last_byte[step - 1] = last_byte[step] = static_cast<int16_t>(entry);
    }
    return out.empty();
}

}  // namespace

int lzwcompress(ByteSpan source, std::span<uint8_t, kLzwBlockLimit> block) {
    constexpr size_t kOverrun = 16;  // bytes by which the header and the last codes may pass the raw length
    std::fill_n(block.begin(), source.size() + kOverrun, 0);

    Trie trie(lzw::work_buffers());
    size_t bit = 8 * kHeaderSize;
    int step = kFirstStep;
    int code = 0;
    for (ByteSpan rest = source; !rest.empty() && bit < 8 * source.size(); ++step) {
        code = trie.take_match(rest, step);
        put_code(block, bit, code, step);
    }
    put_code(block, bit, code, step);  // the format repeats the last code; no reader decodes it

    if (const size_t length = (bit + 7) / 8; length < source.size()) {
        put_header(block, source.size(), step);
        return static_cast<int>(length);
    }
    put_header(block, source.size(), kStored);
    std::copy(source.begin(), source.end(), block.begin() + kHeaderSize);
    return static_cast<int>(kHeaderSize + source.size());
}

int lzwuncompress(ByteSpan block, std::span<uint8_t, kLzwRawLimit> destination) {
    ByteReader reader(block);
    const auto raw_length = reader.read<uint16_t>();
    const auto code_count = reader.read<int16_t>();
    if (!reader.ok() || raw_length > kLzwRawLimit) return -1;

    if (code_count == kStored) {
        std::ranges::copy(reader.take(raw_length), destination.begin());
        return reader.ok() ? raw_length : -1;
    }
    if (code_count <= kFirstStep || code_count > kMaxCodeCount) return -1;
    return expand_codes(block, code_count, destination.first(raw_length)) ? raw_length : -1;
}
