// A floor plan, drawn as text. North is up, and each square cell is two characters:
//
//     ##########
//     ##//. .g##      The first is the cell's place. The second is a thing that stands there, or else a blank or
//     ##.@. ~~##      the first again. A cell of two slashes or two backslashes is cut along that diagonal, and
//     ##########      each half belongs to the place beside it.
//
// What the characters mean is up to the level's legend. All round the plan lies the place '#'.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sampledata/kit/map_builder.h"

namespace sampledata {

inline constexpr int32_t kCellSize = 1024;  // map units: about three metres, and one copy of a texture
inline constexpr int32_t kHalfCell = kCellSize / 2;

inline constexpr Point2 kNorth{0, -1}, kEast{1, 0}, kSouth{0, 1}, kWest{-1, 0};
inline constexpr Point2 kCompass[] = {kNorth, kSouth, kEast, kWest};

constexpr Point2 operator*(Point2 vector, int32_t factor) {
    return {vector.x * factor, vector.y * factor};
}

// Cells are numbered from the map's origin.
Point2 centre_of(Point2 cell);
Point2 cell_at(Point2 point);

// Orders points row by row, for maps and sets.
struct ReadingOrder {
    bool operator()(Point2 a, Point2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

// Adjoining cells of one place. The loops have a corner at every cell.
struct Region {
    char place;
    Outline outline;
    std::vector<Outline> holes;
};

class Plan {
public:
    static constexpr char kOutside = '#', kNothing = ' ';

    // Empty lines are skipped. `corner` is the number of the top left cell.
    explicit Plan(std::string_view text, Point2 corner = {});

    // With east and west exchanged.
    Plan mirrored() const;

    std::vector<Point2> cells() const;
    char place(Point2 cell) const;  // of a cut cell, that of its western half
    char thing(Point2 cell) const;
    char place_at(Point2 point) const;

    // Of a cut cell, the diagonal direction from its western half to its eastern.
    std::optional<Point2> across_cut(Point2 cell) const;

    // The regions of the given places.
    std::vector<Region> regions(std::string_view places) const;

private:
    struct Piece;

    std::string_view characters(Point2 cell) const;
    std::vector<Piece> pieces(std::string_view places) const;

    std::vector<std::string> rows_;
    Point2 corner_;
};

}  // namespace sampledata
