/*
 * Turns pictures into lists of 16-bit symbols, and encodes them only when the file is asked for,
 * because the code trees depend on the symbol counts of the whole video. add_frame() compares 4 x
 * 4 blocks and gathers neighbours of one kind into runs, with the pixels of full blocks following
 * their run's symbol. file() counts these symbols, builds one Huffman tree for runs and one for
 * pixel pairs, and puts each frame through them. Palettes and sounds belong to the frame added
 * last, so they are set after it and precede its picture in the file.
 */
#include "tools/sampledata/kit/smacker_writer.h"

#include <algorithm>
#include <array>
#include <map>

namespace sampledata {
namespace {

// A run's symbol holds the kind of its blocks, its length less one from bit 2, and a fill colour in the high byte.
enum BlockKind : uint16_t { kFull = 1, kUnchanged = 2, kFilled = 3 };
// Stored as 58, this is the last length that means itself. Smacker uses the higher values of the
// six-bit field for much longer runs.
constexpr int kLongestRun = 59;

using Block = std::array<uint8_t, 16>;

// The least significant bit of a byte comes first.
struct BitWriter {
    Bytes bytes;
    size_t count = 0;

    void put(uint64_t bits, int length) {
        for (int i = 0; i < length; ++i, ++count) {
            if (count % 8 == 0) bytes.push_back(0);
            bytes.back() |= (bits >> i & 1) << count % 8;
        }
    }
};

// A Huffman code for the values counted.
class CodeTree {
public:
    using Counts = std::map<uint16_t, int>;

    // Joins the two lightest nodes until one is left. A parent is added after its children, so the
    // root ends up last in nodes_. A single value makes the root a leaf with a code of no bits;
    // without any values, a leaf for 0 stands in, so that there is still a root.
    explicit CodeTree(const Counts& counts) {
        std::multimap<int, int> by_weight;
        for (const auto& [value, count] : counts) by_weight.emplace(count, add({.value = value}));
        if (counts.empty()) add({});
        while (by_weight.size() > 1) {
            const auto lightest = by_weight.extract(by_weight.begin()), next = by_weight.extract(by_weight.begin());
            by_weight.emplace(lightest.key() + next.key(), add({.zero = lightest.mapped(), .one = next.mapped()}));
        }
        assign_codes(nodes_.back(), {});
    }

    void put(BitWriter& out, uint16_t value) const { out.put(codes_.at(value).bits, codes_.at(value).length); }
    bool has(uint16_t value) const { return codes_.contains(value); }

    // The room that a decoder needs for the tree and its three escape values.
    uint32_t unpacked_size() const { return 4 * (nodes_.size() + 4); }

    // A tree of bytes spells its leaves out.
    void put_as_byte_tree(BitWriter& out) const {
        out.put(1, 1);
        put_shape(out, nodes_.back(), [&](uint16_t value) { out.put(value, 8); });
        out.put(0, 1);
    }

    // A tree of words spells them through a tree for the low bytes and one for the high bytes.
    void put_as_word_tree(BitWriter& out) const {
        // Each distinct value counts once, however often the video uses it, because the tree
        // spells each leaf once.
        Counts low_counts, high_counts;
        for (const auto& [value, code] : codes_) {
            ++low_counts[value & 255];
            ++high_counts[value >> 8];
        }
        const CodeTree low(low_counts), high(high_counts);
        out.put(1, 1);
        low.put_as_byte_tree(out);
        high.put_as_byte_tree(out);

        // The escapes would stand for recently used values. We name three that never occur.
        for (uint16_t value = 0, escapes = 0; escapes < 3; ++value) {
            if (has(value)) continue;
            out.put(value, 16);
            ++escapes;
        }
        put_shape(out, nodes_.back(), [&](uint16_t value) {
            low.put(out, value & 255);
            high.put(out, value >> 8);
        });
        out.put(0, 1);
    }

private:
    struct Node {
        int zero = -1, one = -1;  // -1 in a leaf
        uint16_t value = 0;
    };

    struct Code {
        uint64_t bits = 0;
        int length = 0;
    };

    int add(Node node) {
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    void assign_codes(const Node& node, Code code) {
        if (node.zero < 0) {
            codes_[node.value] = code;
            return;
        }
        assign_codes(nodes_[node.zero], {code.bits, code.length + 1});
        // The root's branch is bit 0, as BitWriter sends low bits first. The path one, zero, one
        // becomes binary 101 with length 3.
        assign_codes(nodes_[node.one], {code.bits | uint64_t{1} << code.length, code.length + 1});
    }

    template <class PutLeaf>
    void put_shape(BitWriter& out, const Node& node, PutLeaf put_leaf) const {
        // Branches are 1 and leaves 0, with the zero side first. A decoder that follows the same
        // order arrives at the codes of assign_codes().
        out.put(node.zero >= 0, 1);
        if (node.zero < 0) return put_leaf(node.value);
        put_shape(out, nodes_[node.zero], put_leaf);
        put_shape(out, nodes_[node.one], put_leaf);
    }

    std::vector<Node> nodes_;  // the root is last
    std::map<uint16_t, Code> codes_;
};

Block block_of(ByteSpan picture, int width, int number) {
    // In a picture 64 wide, a row has 16 blocks, so block 17 starts at left 4, top 4.
    const int left = number % (width / 4) * 4, top = number / (width / 4) * 4;
    Block block;
    for (int row = 0; row < 4; ++row) std::copy_n(&picture[(top + row) * width + left], 4, &block[4 * row]);
    return block;
}

void pad_to_words(ByteWriter& out) {
    // Unsigned negation gives the distance to the next multiple of 4: position 5 gets 3 bytes,
    // position 8 none.
    out.pad(-out.position() % 4);
}

}  // namespace

void SmackerWriter::add_frame(ByteSpan picture, ByteSpan under) {
    std::vector<Symbol>& symbols = frames_.emplace_back().symbols;
    // An index, because a reference would not survive the growth of the list.
    size_t run = 0;  // where the open run's symbol is
    int run_kind = 0, run_length = 0;

    for (int number = 0; number < format_.width * format_.height / 16; ++number) {
        Block block{};
        uint16_t kind = kUnchanged;
        if (!picture.empty()) {
            block = block_of(picture, format_.width, number);
            const bool plain = std::ranges::count(block, block[0]) == std::ssize(block);
            // The colour is part of the kind, so fills of different colours never share a run. A
            // block all of colour 7 gives 0x0703.
            if (under.empty() || block != block_of(under, format_.width, number))
                kind = plain ? kFilled | block[0] << 8 : kFull;
        }

        if (kind != run_kind || run_length == kLongestRun) {
            run = symbols.size();
            symbols.emplace_back();
            run_kind = kind;
            run_length = 0;
        }
        // Rewritten for each block with the length so far less one: the third full block of a run
        // makes it 1 | 2 << 2 = 9.
        symbols[run] = {false, static_cast<uint16_t>(kind | run_length++ << 2)};
        if (kind != kFull) continue;
        // Each row's right pair comes before its left one.
        for (const int first : {2, 0, 6, 4, 10, 8, 14, 12})
            symbols.push_back({true, load_unaligned<uint16_t>(&block[first])});
    }
}

Bytes SmackerWriter::file() const {
    CodeTree::Counts run_counts, pair_counts;
    for (const Frame& frame : frames_) {
        for (const Symbol symbol : frame.symbols) ++(symbol.is_pixel_pair ? pair_counts : run_counts)[symbol.value];
    }
    const CodeTree runs(run_counts), pairs(pair_counts);
    BitWriter trees;
    trees.put(0, 2);  // the two trees of two-colour blocks, which we do not use
    pairs.put_as_word_tree(trees);
    runs.put_as_word_tree(trees);

    ByteWriter sizes, types, contents;
    uint32_t largest_sound = 0;
    for (const Frame& frame : frames_) {
        const size_t start = contents.position();
        if (frame.palette) {
            // The length is in words of 4 bytes and includes this byte: 1 + 768 bytes pad to 772,
            // which is 193 words. Components up to 63 leave the top two bits clear, which marks
            // them as literal colours.
            contents.write<uint8_t>(frame.palette->size() / 4 + 1);
            contents(*frame.palette);
            pad_to_words(contents);
        }
        if (!frame.sound.empty()) {
            // The size counts its own four bytes.
            contents.write<uint32_t>(4 + frame.sound.size());
            contents.append(frame.sound);
        }
        BitWriter picture;
        for (const Symbol symbol : frame.symbols) (symbol.is_pixel_pair ? pairs : runs).put(picture, symbol.value);
        picture.put(0, 8);  // decoders refuse a picture of no bytes
        contents.append(picture.bytes);
        pad_to_words(contents);

        // Padding makes each size a multiple of 4. Smacker keeps flags in the two low bits, which
        // thus stay clear.
        sizes.write<uint32_t>(contents.position() - start);
        types.write<uint8_t>(frame.palette.has_value() | !frame.sound.empty() << 1);
        largest_sound = std::max<uint32_t>(largest_sound, frame.sound.size());
    }

    constexpr uint32_t kHasSound = 1 << 30, kSixteenBits = 1 << 29, kStereo = 1 << 28;
    const uint32_t track =
        format_.rate | kHasSound | (format_.bits == 16 ? kSixteenBits : 0) | (format_.channels == 2 ? kStereo : 0);
    ByteWriter out;
    out.append(bytes_of("SMK2"));
    out(format_.width, format_.height, static_cast<uint32_t>(frames_.size()), format_.milliseconds_per_frame,
        uint32_t{0});
    out(std::array<uint32_t, 7>{largest_sound}, static_cast<uint32_t>(trees.bytes.size()));
    // The sizes follow the order in which the trees were written: two unused, then pairs, then
    // runs.
    out(std::array<uint32_t, 4>{0, 0, pairs.unpacked_size(), runs.unpacked_size()});
    out(std::array<uint32_t, 8>{format_.rate == 0 ? 0 : track});
    out(sizes.bytes(), types.bytes(), trees.bytes, contents.bytes());
    return out.release();
}

}  // namespace sampledata
