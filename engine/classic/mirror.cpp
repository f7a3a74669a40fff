// Mirrors. The view is drawn from behind the mirror, through its opening only, and then flipped left to right.
#include <algorithm>

#include "engine/classic/classic.h"
#include "engine/classic/projection.h"
#include "engine/classic/rooms.h"
#include "engine/platform/program.h"

namespace classic {

namespace {

// The part of the window that the last mirror pass drew.
Columns mirror_columns = kNoColumns;
Rows mirror_rows{0, 0};

// From the first column of any portal found so far to the last.
Columns portal_columns() {
    Columns all{xdimen - 1, 0};
    for (int scan = 0; scan < numscans; ++scan) {
        if (wall[thewall[scan]].nextsector < 0) continue;
        all.first = std::min(all.first, scan_projection[scan].xb1);
        all.last = std::max(all.last, scan_projection[scan].xb2);
    }
    return all;
}

}  // namespace

void draw_mirror_opening() {
    mirror_columns = portal_columns();
    const auto [left, right] = mirror_columns;
    close_columns({0, left - 1});
    close_columns({right + 1, xdimen - 1});
    if (numbunches > 0) {
        drawalls(0);
        remove_bunch(0);
    }
    mirror_rows = {std::min(umost[left], umost[right]), std::max(dmost[left], dmost[right])};
}

void flip_mirror() {
    // A column more on each side, so that rounding leaves no crack between the mirror and its frame. The right side
    // never grows into the window's last column.
    if (mirror_columns.first > 0) --mirror_columns.first;
    if (mirror_columns.last < xdimen - 2) ++mirror_columns.last;
    mirror_columns = mirror_columns.within(window_columns());  // the window may have shrunk since the pass
    const int width = mirror_columns.count();
    if (width < 2) return;

    PerColumn<uint8_t> pixels;
    const Rows rows = mirror_rows.within({0, ydimen});
    for (int y = rows.top; y < rows.bottom; ++y) {
        std::copy_n(window_pixel(mirror_columns.first + 1, y), width - 1, pixels.begin());
        pixels[width - 1] = pixels[width - 2];
        std::reverse_copy(pixels.begin(), pixels.begin() + width, window_pixel(xdimen - 1 - mirror_columns.last, y));
        faketimerhandler();
    }
}

}  // namespace classic
