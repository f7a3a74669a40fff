// Lays a tile on a wall: the texture column, scale and shade of each of its columns.
#include <bit>

#include "engine/classic/walls.h"
#include "engine/platform/program.h"

namespace classic {

namespace {

// Walks along a wall's columns. The fraction of the wall at a column is the quotient of two values that both change
// evenly across the screen.
class WallWalk {
public:
    WallWalk(const Projection& where, int32_t texels)
        : top_step_(-(where.ry1 >> 2)),
          depth_change_(where.ry2 - where.ry1),
          top_(mulshr(where.rx1, xdimen, 5) + mulshr(top_step_, where.xb1 - halfxdimen, 2)),
          bottom_(mulshr(where.rx1 - where.rx2, xdimen, 11) + mulshr(depth_change_ >> 8, where.xb1 - halfxdimen, 2)),
          start_distance_(mulshr(where.ry1, xdimscale, 19)),
          distance_change_(mulshr(depth_change_, xdimscale, 16)),
          texels_(texels) {}

    // Moves on by 4 >> halvings columns.
    void advance(int halvings) {
        top_ += top_step_ >> halvings;
        bottom_ += depth_change_ >> (8 + halvings);
    }

    // Computes the present column exactly and stores it as column x. Seen edge on, the wall keeps its last values.
    void sample(int x) {
        if (bottom_ != 0) {
            fraction_ = divshl(top_, bottom_, 12);
            swall[x] = start_distance_ + mulshr(fraction_, distance_change_, 21);
            previous_u_ = u_;
            u_ = fraction_ * texels_;
        }
        lwall[x] = u_ >> 18;
    }

    // The same for the very last column, whose product is not cut to 32 bits.
    void sample_last(int x) {
        if (bottom_ == 0) return;
        sample(x);
        lwall[x] = mulshr(fraction_, texels_, 18);
    }

    // The texture column at the last two samples, with 18 bits of fraction.
    int32_t u() const { return u_; }
    int32_t previous_u() const { return previous_u_; }

private:
    int32_t top_step_, depth_change_;
    int32_t top_, bottom_;
    int32_t start_distance_, distance_change_;
    int32_t texels_;
    int32_t fraction_ = 0, u_ = 0, previous_u_ = 0;
};

// Gives column x the mean of two texture columns, and the mean distance of the columns `reach` to either side.
void interpolate_column(int x, int reach, int32_t left_u, int32_t right_u) {
    lwall[x] = (left_u + right_u) >> 19;
    swall[x] = (swall[x - reach] + swall[x + reach]) >> 1;
}

// The index of the first texel of a texture column, which repeats with the tile's width in both directions.
uint32_t column_start(int32_t column, int32_t width, int32_t height) {
    if (std::has_single_bit(static_cast<uint32_t>(width))) return (column & (width - 1)) * height;
    const int32_t remainder = column % width;
    return (remainder < 0 ? remainder + width : remainder) * height;
}

// Hands the rows that rows_at(x) gives for each column to the drawer of an ink, which has been set up.
template <class RowsAt>
void draw_columns(Ink ink, const WallTexture& texture, Columns columns, RowsAt rows_at) {
    static PerColumn<WallColumn> run;
    const int32_t width = tilesizx[texture.tile];
    const int32_t height = tilesizy[texture.tile];
    for (int x = columns.first; x <= columns.last; ++x) {
        size_t count = 0;
        uint8_t* const row0 = window_pixel(x, 0);
        for (; x <= columns.last; ++x) {
            const Rows rows = rows_at(x);
            if (rows.empty()) break;
            const uint32_t step = swall[x] * texture.yscale;
            run[count++] = {.top = rows.top,
                            .bottom = rows.bottom,
                            .v = texture.zd + step * (rows.top - texture.horizon + 1),
                            .step = step,
                            .start = column_start(lwall[x] + texture.xpanning, width, height),
                            .shade = texture.shading.table(swall[x], 16)};
        }
        if (count > 0) draw_wall_columns(ink, {run.data(), count}, row0);
    }
    faketimerhandler();
}

// A quick way out that looks at the two end columns only.
bool ends_out_of_window(Columns columns, const Line& top, const Line& bottom) {
    return (top[columns.first] > ydimen && top[columns.last] > ydimen) ||
           (bottom[columns.first] < 0 && bottom[columns.last] < 0);
}

Rows masked_rows(int x) {
    return window_rows(x).within({uwall[x], dwall[x]});
}

}  // namespace

int vertical_shift(int tile) {
    const int log_height = tile_height_log2(tile);
    return 32 - log_height - (1 << log_height == tilesizy[tile] ? 0 : 1);
}

WallTexture wall_texture(const WallLook& look, const sectorrec& seen_from) {
    const wallrec& style = look.style;
    const int32_t yscale = shift_up(look.yrepeat, look.shiftval - 19);
    const int32_t zd = (style.ypanning << 24) + (((globalposz - look.anchor_z) * yscale) << 8);
    const int sign = style.cstat & kWallFlipY ? -1 : 1;
    return {
        .tile = look.tile,
        .shiftval = look.shiftval,
        .yscale = yscale * sign,
        .zd = zd * sign,
        .xpanning = style.xpanning,
        .horizon = globalhoriz,
        .shading = {use_palette(style.pal), style.shade, sector_visibility(globalvisibility, seen_from.visibility)}};
}

// One division serves four columns: the three between two exact ones are interpolated.
void prepwall(const Projection& where, const wallrec& edge) {
    const int32_t texels = edge.xrepeat * 8;
    WallWalk walk(where, texels);
    int x = where.xb1;
    walk.sample(x);
    for (; x + 4 <= where.xb2; x += 4) {
        walk.advance(0);
        walk.sample(x + 4);
        const int32_t middle = (walk.previous_u() + walk.u()) >> 1;
        interpolate_column(x + 2, 2, walk.previous_u(), walk.u());
        interpolate_column(x + 1, 1, walk.previous_u(), middle);
        interpolate_column(x + 3, 1, middle, walk.u());
    }
    if (x + 2 <= where.xb2) {
        walk.advance(1);
        walk.sample(x + 2);
        interpolate_column(x + 1, 1, walk.previous_u(), walk.u());
        x += 2;
    }
    if (x + 1 <= where.xb2) {
        walk.advance(2);
        walk.sample_last(x + 1);
    }

    // Rounding must not show the far side of the tile at either end.
    lwall[where.xb1] = std::max(lwall[where.xb1], 0);
    if (texels != 0) lwall[where.xb2] = std::min(lwall[where.xb2], texels - 1);
    if (edge.cstat & kWallFlipX) {
        for (x = where.xb1; x <= where.xb2; ++x) lwall[x] = texels - 1 - lwall[x];
    }
}

void wallscan(const WallTexture& texture, Columns columns, const Line& top, const Line& bottom) {
    mark_tile_used(texture.tile);
    if (ends_out_of_window(columns, top, bottom)) return;
    const ByteSpan texels = use_tile(texture.tile);
    if (texels.empty()) return;
    setupvlineasm(texels, texture.shiftval);
    draw_columns(Ink::Opaque, texture, columns, [&](int x) {
        return Rows{top[x], bottom[x]}.within({umost[x], dmost[x]});
    });
}

void maskwallscan(const WallTexture& texture, Columns columns) {
    mark_tile_used(texture.tile);
    if (ends_out_of_window(columns, uwall, dwall)) return;
    const ByteSpan texels = use_tile(texture.tile);
    if (texels.empty()) return;
    setupmvlineasm(texels, texture.shiftval);
    draw_columns(Ink::Masked, texture, columns, masked_rows);
}

void transmaskwallscan(const WallTexture& texture, Columns columns) {
    const ByteSpan texels = use_tile(texture.tile);
    if (texels.empty()) return;
    setuptvlineasm(texels, texture.shiftval);
    draw_columns(Ink::Translucent, texture, columns, masked_rows);
}

}  // namespace classic
