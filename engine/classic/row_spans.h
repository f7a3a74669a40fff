// Turns a shape given column by column into horizontal spans.
#pragma once

#include <array>
#include <cstdint>

#include "engine/classic/columns.h"

namespace classic {

// Calls draw(row, columns) for every unbroken run of the shape whose column x holds rows_at(x).
//
// Sweeping from left to right, only the rows that enter or leave the shape need attention: one that enters notes its
// column, and one that leaves is drawn.
template <class RowsAt, class Draw>
void for_each_row_span(Columns columns, RowsAt rows_at, Draw draw) {
    std::array<int32_t, kMaxScreenColumns> lastx;  // where each open row began; a tile drawn into may be this tall
    Rows open{0, 0};
    for (int x = columns.first; x <= columns.last + 1; ++x) {
        Rows rows = x <= columns.last ? rows_at(x) : Rows{0, 0};
        if (rows.empty()) rows = {0, 0};
        for (int y = open.top; y < std::min(open.bottom, rows.top); ++y) draw(y, Columns{lastx[y], x - 1});
        for (int y = std::max(open.top, rows.bottom); y < open.bottom; ++y) draw(y, Columns{lastx[y], x - 1});
        for (int y = rows.top; y < std::min(rows.bottom, open.top); ++y) lastx[y] = x;
        for (int y = std::max(rows.top, open.bottom); y < rows.bottom; ++y) lastx[y] = x;
        open = rows;
    }
}

}  // namespace classic
