// Drops each block, the largest first, on a random free place and slides it up and then left as far as it goes.
#include "engine/polygon/models/atlas_packing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

constexpr int kSmallestSide = 32;
constexpr int kLargestSide = 8192;
constexpr int kRandomBits = 15;

// From 0 up to, but not including, `count`. It must not be krand(), whose state belongs to the game.
int random_below(int count) {
    return ((std::rand() & ((1 << kRandomBits) - 1)) * count) >> kRandomBits;
}

int64_t area_of(AtlasSize size) {
    return int64_t{size.width} * size.height;
}

void double_shorter_side(AtlasSize& size) {
    (size.width <= size.height ? size.width : size.height) *= 2;
}

class Occupancy {
public:
    explicit Occupancy(AtlasSize size) : size_(size), taken_(area_of(size)) {}

    // False when as many tries as the atlas has texels find no room.
    bool place(AtlasBlock& block) {
        for (int64_t tries = area_of(size_); tries > 0; --tries) {
            block.x = random_below(size_.width - block.width + 1);
            block.y = random_below(size_.height - block.height + 1);
            if (!is_free(block)) continue;

            while (block.y > 0 && is_free({block.width, 1, block.x, block.y - 1})) --block.y;
            while (block.x > 0 && is_free({1, block.height, block.x - 1, block.y})) --block.x;
            for (int row = 0; row < block.height; ++row) std::fill_n(row_of(block, row), block.width, true);
            return true;
        }
        return false;
    }

private:
    std::vector<bool>::iterator row_of(const AtlasBlock& block, int row) {
        return taken_.begin() + (block.y + row) * size_.width + block.x;
    }

    bool is_free(const AtlasBlock& block) {
        for (int row = 0; row < block.height; ++row) {
            const auto begin = row_of(block, row), end = begin + block.width;
            if (std::find(begin, end, true) != end) return false;
        }
        return true;
    }

    AtlasSize size_;
    std::vector<bool> taken_;
};

// The smallest atlas that is worth a try: it holds the largest block, and has an eighth more area than all of them.
AtlasSize first_guess(std::span<const AtlasBlock> blocks) {
    unsigned width = kSmallestSide, height = kSmallestSide;
    int64_t needed = 0;
    for (const AtlasBlock& block : blocks) {
        width = std::max<unsigned>(width, block.width);
        height = std::max<unsigned>(height, block.height);
        needed += area_of({block.width, block.height});
    }
    AtlasSize size = {static_cast<int>(std::bit_ceil(width)), static_cast<int>(std::bit_ceil(height))};
    while (area_of(size) * 8 < needed * 9) double_shorter_side(size);
    return size;
}

}  // namespace

std::optional<AtlasSize> pack_atlas(std::span<AtlasBlock> blocks) {
    std::vector<AtlasBlock*> order;
    for (AtlasBlock& block : blocks) order.push_back(&block);
    std::stable_sort(order.begin(), order.end(), [](const AtlasBlock* a, const AtlasBlock* b) {
        return std::tie(a->height, a->width) > std::tie(b->height, b->width);
    });

    for (AtlasSize size = first_guess(blocks); std::max(size.width, size.height) <= kLargestSide;
         double_shorter_side(size)) {
        Occupancy atlas(size);
        if (std::ranges::all_of(order, [&](AtlasBlock* block) { return atlas.place(*block); })) return size;
    }
    return std::nullopt;
}
