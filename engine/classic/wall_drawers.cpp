// The drawers of wall columns.
//
// Going down a single column touches a new cache line at every pixel. So neighbouring columns are drawn as a strip,
// row by row over the rows that they all share, and only their ragged ends one column at a time.
#include <algorithm>
#include <array>

#include "engine/classic/drawers.h"
#include "engine/classic/pixel_rules.h"

using namespace classic;

namespace {

constexpr int kStripColumns = 2 * kLanes;
using Strip = std::span<const WallColumn, kStripColumns>;

struct WallContext {
    ByteSpan texels;
    int shift = 0;  // up to 32

    // A tile whose height is no power of two runs on into its next columns, and from the last ones out of the tile.
    bool within_tile(const WallColumn& column) const {
        return column.start + (uint64_t{UINT32_MAX} >> shift) < texels.size();
    }
};
WallContext context;

// The part of a column that lies in rows top .. bottom - 1.
WallColumn rows_of(WallColumn column, int32_t top, int32_t bottom) {
    column.v += column.step * (top - column.top);
    column.top = top;
    column.bottom = bottom;
    return column;
}

template <class Plot>
uint32_t draw_column(const WallColumn column, uint8_t* const row0) {
    if (column.top >= column.bottom) return column.v;
    with_fetch(context.texels, context.within_tile(column), [&](const auto fetch) {
        const Plot plot;
        const int shift = context.shift;
        const std::ptrdiff_t pitch = draw_target.bpl;
        uint32_t v = column.v;
        for (std::ptrdiff_t at = column.top * pitch, end = column.bottom * pitch; at != end; at += pitch) {
            plot(row0[at], fetch(column.start + static_cast<uint32_t>(uint64_t{v} >> shift)), column.shade);
            v += column.step;
        }
    });
    return column.v + column.step * (column.bottom - column.top);
}

// Rows top .. bottom - 1 of a strip whose columns all cover them and stay within the tile.
template <class Plot>
void draw_shared_rows(const Strip strip, const int32_t top, const int32_t bottom, uint8_t* const row0) {
    std::array<Lanes, 2> v, step, start;
    std::array<const uint8_t*, kStripColumns> shade;
    for (int i = 0; i < kStripColumns; ++i) {
        v[i / kLanes][i % kLanes] = rows_of(strip[i], top, bottom).v;
        step[i / kLanes][i % kLanes] = strip[i].step;
        start[i / kLanes][i % kLanes] = strip[i].start;
        shade[i] = strip[i].shade;
    }
    const Plot plot;
    const uint8_t* const texels = context.texels.data();
    const int shift = context.shift;
    const std::ptrdiff_t pitch = draw_target.bpl;
    for (std::ptrdiff_t at = top * pitch, end = bottom * pitch; at != end; at += pitch) {
#pragma GCC unroll 2
        for (int half = 0; half < 2; ++half) {
            const Lanes index = start[half] + (v[half] >> shift);
            v[half] += step[half];
#pragma GCC unroll 4
            for (int lane = 0; lane < kLanes; ++lane)
                plot(row0[at + half * kLanes + lane], texels[index[lane]], shade[half * kLanes + lane]);
        }
    }
}

using ColumnDrawer = uint32_t (*)(const WallColumn&, uint8_t*);

template <class Plot>
void draw_strip(const Strip strip, uint8_t* row0, ColumnDrawer draw_single) {
    int32_t top = strip[0].top;
    int32_t bottom = strip[0].bottom;
    bool direct = context.shift < 32;
    for (const WallColumn& column : strip) {
        top = std::max(top, column.top);
        bottom = std::min(bottom, column.bottom);
        direct = direct && context.within_tile(column);
    }
    if (!direct || top >= bottom) {
        for (const WallColumn& column : strip) draw_single(column, row0++);
        return;
    }
    draw_shared_rows<Plot>(strip, top, bottom, row0);
    for (const WallColumn& column : strip) {
        if (column.top < top) draw_single(rows_of(column, column.top, top), row0);
        if (column.bottom > bottom) draw_single(rows_of(column, bottom, column.bottom), row0);
        ++row0;
    }
}

template <class Plot>
void draw_columns(std::span<const WallColumn> columns, uint8_t* row0, ColumnDrawer draw_single) {
    for (; columns.size() >= kStripColumns; columns = columns.subspan(kStripColumns), row0 += kStripColumns)
        draw_strip<Plot>(columns.first<kStripColumns>(), row0, draw_single);
    for (const WallColumn& column : columns) draw_single(column, row0++);
}

}  // namespace

void setupvlineasm(ByteSpan texels, int shift) {
    context = {texels, shift};
}

void setupmvlineasm(ByteSpan texels, int shift) {
    setupvlineasm(texels, shift);
}

void setuptvlineasm(ByteSpan texels, int shift) {
    setupvlineasm(texels, shift);
}

uint32_t vlineasm1(const WallColumn& column, uint8_t* row0) {
    return draw_column<Opaque>(column, row0);
}

uint32_t mvlineasm1(const WallColumn& column, uint8_t* row0) {
    return draw_column<Masked>(column, row0);
}

uint32_t tvlineasm1(const WallColumn& column, uint8_t* row0) {
    return draw_column<Blended>(column, row0);
}

void draw_wall_columns(Ink ink, std::span<const WallColumn> columns, uint8_t* row0) {
    switch (ink) {
        case Ink::Opaque: return draw_columns<Opaque>(columns, row0, vlineasm1);
        case Ink::Masked: return draw_columns<Masked>(columns, row0, mvlineasm1);
        case Ink::Translucent: return draw_columns<Blended>(columns, row0, tvlineasm1);
    }
}
