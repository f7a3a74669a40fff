// What the renderer keeps for each column of the view window. Columns and rows count from the window's top left.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/platform/video.h"
#include "engine/scene/camera.h"
#include "engine/scene/view.h"
#include "engine/world/sectors.h"

namespace classic {

// A few entries to spare: wall sprites interpolate in fours, and floor sprites look one column past their last.
template <class T>
using PerColumn = std::array<T, kMaxScreenColumns + 4>;

using Line = PerColumn<int16_t>;  // a row for each column

// The open interval: rows umost .. dmost - 1 are still to be drawn. A column has closed once umost > dmost.
extern Line umost, dmost;
extern int numhits;  // columns that have not closed

// Where the wall being drawn meets its own sector: the first row below the ceiling, and the first row of the floor.
extern Line uplc, dplc;

// In the masked pass, the object's first row and the row below its last. Before that, where a portal meets the sector
// behind it: `dwall` is the lower edge of the upper step, and `uwall` the upper edge of the lower one.
extern Line uwall, dwall;

extern PerColumn<int32_t> lwall;  // the texture column of the wall being drawn
extern PerColumn<int32_t> swall;  // its distance, which gives both the texture's vertical step and the shade

// Columns first .. last.
struct Columns {
    int32_t first, last;

    int32_t count() const { return last - first + 1; }
    bool empty() const { return first > last; }
    bool contains(int32_t x) const { return x >= first && x <= last; }
    Columns within(Columns other) const { return {std::max(first, other.first), std::min(last, other.last)}; }
    bool operator==(const Columns&) const = default;
};

inline constexpr Columns kNoColumns{0, -1};

// Rows top .. bottom - 1.
struct Rows {
    int32_t top, bottom;

    bool empty() const { return top >= bottom; }
    Rows within(Rows other) const { return {std::max(top, other.top), std::min(bottom, other.bottom)}; }
    bool operator==(const Rows&) const = default;
};

inline Columns window_columns() {
    return {0, xdimen - 1};
}

// The rows of a column that the view may draw at all.
inline Rows window_rows(int x) {
    return {startumost[windowx1 + x] - windowy1, startdmost[windowx1 + x] - windowy1};
}

// The rows of a column in which the ceiling or floor of the bunch being drawn shows.
inline Rows surface_rows(Plane plane, int x) {
    if (plane == Plane::Ceiling) return {umost[x], std::min(uplc[x], dmost[x])};
    return {std::max(umost[x], dplc[x]), dmost[x]};
}

inline uint8_t* window_pixel(int x, int y) {
    return frameoffset + ylookup[y] + x;
}

// Starts a view: every interval is as large as the window allows.
void open_all_columns();

// Whether any of the columns has a row left to draw.
bool any_row_open(Columns columns);

// Each narrows the intervals of the columns that have not closed, and counts those that close.
void close_columns(Columns columns);
void close_rows_above(const Line& line, Columns columns);
void close_rows_from(const Line& line, Columns columns);

// line[x] = max(line[x], limit[x]), and the same with min.
void keep_below(Line& line, const Line& limit, Columns columns);
void keep_above(Line& line, const Line& limit, Columns columns);

}  // namespace classic
