// The colour cube is cut into cells 8 levels wide. A search tries the colour's own cell and the 26 around it, and looks
// at the whole palette only when they hold nothing that is sure to be the nearest.
#include "engine/art/colour_search.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace art {
namespace {

constexpr Colour kWeights = {30, 59, 11};  // how much the eye minds an error in each component
constexpr int kCellWidth = 8;
constexpr int kCellsPerSide = 8;

constexpr int cell_offset(int red, int green, int blue) {
    return (red * kCellsPerSide + green) * kCellsPerSide + blue;
}

// The farthest neighbour. This much room is left at both ends of the grid.
constexpr int kCornerOffset = cell_offset(1, 1, 1);

// The palette indexes in each cell, in ascending order.
std::array<std::vector<uint8_t>, cell_offset(kCellsPerSide, 0, 0) + 2 * kCornerOffset> cells;

// The offsets of the cells to search, in order. Among equally near colours the first found wins.
constexpr std::array<int, 27> colscan = [] {
    std::array<int, 27> offsets{};
    for (int i = 0; i < 27; ++i) offsets[i] = cell_offset(1 - i / 9, 1 - i / 3 % 3, 1 - i % 3);
    std::swap(offsets[0], offsets[13]);  // the colour's own cell first
    return offsets;
}();

int cell_of(Colour colour) {
    return cell_offset(colour.red / kCellWidth, colour.green / kCellWidth, colour.blue / kCellWidth) + kCornerOffset;
}

int square(int value) {
    return value * value;
}

int distance(Colour a, Colour b) {
    return kWeights.red * square(a.red - b.red) + kWeights.green * square(a.green - b.green) +
           kWeights.blue * square(a.blue - b.blue);
}

// No colour outside the 27 cells is nearer than this.
int distance_to_outer_cells(Colour colour) {
    const auto squared_gap = [](int component) {
        const int within_cell = component % kCellWidth;
        return square(kCellWidth + std::min(within_cell, kCellWidth - within_cell));
    };
    return std::min({kWeights.red * squared_gap(colour.red), kWeights.green * squared_gap(colour.green),
                     kWeights.blue * squared_gap(colour.blue)});
}

struct Search {
    Colour wanted;
    int bound;  // a colour must be nearer than this
    int best = -1;

    void consider(int index) {
        const int candidate = distance(wanted, palette_colour(index));
        if (candidate >= bound) return;
        bound = candidate;
        best = index;
    }
};

}  // namespace

void index_palette_colours() {
    for (std::vector<uint8_t>& cell : cells) cell.clear();
    for (int index = 0; index < kPaletteColours; ++index)
        cells[cell_of(palette_colour(index))].push_back(static_cast<uint8_t>(index));
}

uint8_t nearest_colour(Colour wanted) {
    Search nearby = {wanted, distance_to_outer_cells(wanted) + 1};
    for (const int offset : colscan)
        for (const int index : cells[cell_of(wanted) + offset]) nearby.consider(index);
    if (nearby.best >= 0) return static_cast<uint8_t>(nearby.best);

    Search everywhere = {wanted, std::numeric_limits<int>::max()};
    for (int index = kPaletteColours - 1; index >= 0; --index) everywhere.consider(index);
    return static_cast<uint8_t>(everywhere.best);
}

}  // namespace art

int getclosestcol(int red, int green, int blue) {
    return art::nearest_colour({red & kMaxComponent, green & kMaxComponent, blue & kMaxComponent});
}
