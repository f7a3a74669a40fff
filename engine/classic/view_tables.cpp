// Computes the per-view tables, again whenever what they were computed from has changed.
#include "engine/classic/view_tables.h"

#include <vector>

#include "engine/base/fixed_point.h"

namespace classic {

PerColumn<int16_t> radarang2;

namespace {

struct RowDistance {
    int32_t plain, corrected;
};

std::vector<RowDistance> row_distances;                    // two screens above the horizon and two below
int32_t horizycent;                                        // the horizon's entry
int32_t oxyaspect = -1, oxdimen = -1, oviewingrange = -1;  // what the tables were last computed from

RowDistance compute_row_distance(int32_t rows_below_horizon) {
    const int32_t aspect = xyaspect * 320;
    const int32_t rows = rows_below_horizon + 1;
    if (rows == 0) return {0, divshl(1 << 17, aspect, 26)};  // infinitely far; taken as half a row off
    const int32_t distance = (1 << 28) / rows;
    return {distance, divshl(std::abs(distance), aspect, 14)};
}

// The editor can tilt the view further than the table reaches.
RowDistance row_distance(int row) {
    const uint32_t entry = row - globalhoriz + horizycent;
    return entry < row_distances.size() ? row_distances[entry] : compute_row_distance(row - globalhoriz);
}

void compute_column_angles() {
    constexpr int32_t kLastAngle = std::tuple_size_v<decltype(radarang)> - 1;
    constexpr int32_t kStraightAhead = 640;  // the middle of `radarang`
    const int32_t step = mulshr(viewingrange * 320, xdimenrecip, 32);
    int32_t position = (kStraightAhead << 16) - mulshr(step, xdimen, 1);  // in `radarang`, 16.16
    for (int x = 0; x < xdimen; ++x, position += step) {
        const int32_t inside = std::clamp(position, 0, kLastAngle << 16);  // a very wide window sees past the table
        const int32_t fraction = inside & 0xffff;
        int32_t angle = radarang[inside >> 16];
        if (fraction != 0) angle += mulshr(radarang[(inside >> 16) + 1] - angle, fraction, 16);
        radarang2[x] = static_cast<int16_t>(angle >> 6);
    }
}

}  // namespace

void update_view_tables() {
    if (xyaspect != oxyaspect || horizycent != 2 * ydim) {
        oxyaspect = xyaspect;
        horizycent = 2 * ydim;
        row_distances.resize(2 * static_cast<size_t>(horizycent));
        for (int entry = 0; entry < 2 * horizycent; ++entry)
            row_distances[entry] = compute_row_distance(entry - horizycent);
    }
    if (xdimen != oxdimen || viewingrange != oviewingrange) {
        oxdimen = xdimen;
        oviewingrange = viewingrange;
        compute_column_angles();
    }
}

int32_t horizlookup(int row) {
    return row_distance(row).plain;
}

int32_t horizlookup2(int row) {
    return row_distance(row).corrected;
}

std::span<const int32_t> distrecip() {
    static std::array<int32_t, 65536> table;
    static int32_t filled_for_width = 0;
    if (filled_for_width != xdimen) {
        filled_for_width = xdimen;
        for (size_t n = 1; n < table.size(); ++n) table[n] = divshl(xdimen, static_cast<int32_t>(n), 20);
    }
    return table;
}

}  // namespace classic
