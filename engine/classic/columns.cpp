// Narrows the open intervals of the window's columns.
#include "engine/classic/columns.h"

namespace classic {

// Between one open_all_columns and the next these intervals only shrink. A column leaves numhits
// once, at the step that takes umost past dmost, since the narrowing functions skip columns that
// are already closed.
Line umost, dmost;
int numhits;
Line uplc, dplc, uwall, dwall;
PerColumn<int32_t> lwall, swall;

void open_all_columns() {
    for (int x = 0; x < xdimen; ++x) {
        const Rows rows = window_rows(x);
        umost[x] = static_cast<int16_t>(rows.top);
        dmost[x] = static_cast<int16_t>(rows.bottom);
    }
    numhits = xdimen;
}

bool any_row_open(Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) {
        // Stricter than the test for closed: a column with both at 50 has no row to draw, yet
        // numhits still counts it.
        if (umost[x] < dmost[x]) return true;
    }
    return false;
}

void close_columns(Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) {
        if (umost[x] > dmost[x]) continue;
        umost[x] = 1;
        dmost[x] = 0;
        --numhits;
    }
}

void close_rows_above(const Line& line, Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) {
        // With an interval of 10 to 50, a line at 50 leaves the column empty but counted, and one
        // at 51 closes it.
        if (umost[x] > dmost[x] || line[x] <= umost[x]) continue;
        umost[x] = line[x];
        if (umost[x] > dmost[x]) --numhits;
    }
}

void close_rows_from(const Line& line, Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) {
        if (umost[x] > dmost[x] || line[x] >= dmost[x]) continue;
        dmost[x] = line[x];
        if (umost[x] > dmost[x]) --numhits;
    }
}

void keep_below(Line& line, const Line& limit, Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) line[x] = std::max(line[x], limit[x]);
}

void keep_above(Line& line, const Line& limit, Columns columns) {
    for (int x = columns.first; x <= columns.last; ++x) line[x] = std::min(line[x], limit[x]);
}

}  // namespace classic
