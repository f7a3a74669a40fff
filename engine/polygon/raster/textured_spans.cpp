// Perspective texturing with a depth buffer. The true coordinates, which cost a division, are found every 16 pixels;
// between them they are stepped in 16.16.
#include "engine/polygon/raster/textured_spans.h"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/base/fixed_point.h"
#include "engine/platform/video.h"
#include "engine/polygon/scene/projection.h"
#include "engine/scene/view.h"

namespace polygon {
namespace {

constexpr int kRunShift = 4;
constexpr int kRunLength = 1 << kRunShift;

// Pushes most opaque surfaces back a little, so that a sprite flat against one shows.
constexpr int32_t kOpaqueDepthBias = 16384;
constexpr int32_t kFarthest = INT32_MAX - 2 * kOpaqueDepthBias;  // skies and horizons stop here, short of wrapping

std::vector<int32_t> zbufmem;  // 65536 / nearness, for each byte of the frame

// Null when there is no memory for it.
int32_t* window_depths() try {
    const size_t size = static_cast<size_t>(bytesperline) * ydim;
    if (zbufmem.size() != size) zbufmem.assign(size, INT32_MAX);
    return zbufmem.data() + (polyview.frame - frameplace);
} catch (const std::bad_alloc&) {
    return nullptr;
}

// ---- From texel coordinates to a pixel of the tile

// Both sides are powers of two.
struct EvenTile {
    int32_t column_mask, row_mask, height;

    int32_t index(int32_t u, int32_t v) const { return (u & column_mask) * height + (v & row_mask); }
};

// Any size. A mask is that of the next power of two, so it lets a row run on into the next column.
template <bool kMasksColumns>
struct OddTile {
    EvenTile masks;
    int32_t width;

    int32_t index(int32_t u, int32_t v) const {
        const int32_t size = width * masks.height;
        const int32_t column = kMasksColumns ? u & masks.column_mask : floored_modulo(u, width);
        const int32_t index = column * masks.height + (v & masks.row_mask);
        return index < size ? index : index % size;
    }
};

// ---- Drawing a run

struct Sample {
    int32_t depth, u, v;
};

struct Run {
    uint8_t* pixels;
    int32_t* depths;
    int length;
    Sample start, step;

    int32_t depth_at(int i) const { return start.depth + i * step.depth; }
};

// Calls plot(i, texel) along a run.
template <class Tile, class Plot>
void for_each_texel(const Run& run, const uint8_t* texels, Tile tile, Plot plot) {
    int32_t u = run.start.u, v = run.start.v;
#pragma GCC unroll 4
    for (int i = 0; i < run.length; ++i, u += run.step.u, v += run.step.v)
        plot(i, texels[tile.index(u >> 16, v >> 16)]);
}

struct Overwrite {
    ShadedTile source;
    int32_t bias;

    template <class Tile>
    void operator()(const Run run, Tile tile) const {
        // A loop of their own lets the depths be stored several at a time.
        for (int i = 0; i < run.length; ++i) run.depths[i] = run.depth_at(i) + bias;
        for_each_texel(run, source.pixels, tile, [&](int i, uint8_t texel) { run.pixels[i] = source.shades[texel]; });
    }
};

template <Blend kBlend>
struct Overlay {
    ShadedTile source;
    const uint8_t* blends = transluc;

    template <class Tile>
    void operator()(const Run run, Tile tile) const {
        for_each_texel(run, source.pixels, tile, [&](int i, uint8_t texel) {
            if (texel == kTransparentColour || run.depth_at(i) > run.depths[i]) return;
            run.depths[i] = run.depth_at(i);
            run.pixels[i] = blend(run.pixels[i], source.shades[texel]);
        });
    }

    uint8_t blend(uint8_t behind, uint8_t in_front) const {
        if constexpr (kBlend == Blend::Translucent) return blends[kPaletteColours * behind + in_front];
        if constexpr (kBlend == Blend::TranslucentReversed) return blends[kPaletteColours * in_front + behind];
        return in_front;
    }
};

// ---- Cutting rows into runs

// The true samples along a row, one run apart.
class RunEnds {
public:
    RunEnds(const Mapping& mapping, Vec2 start)
        : d_(mapping.d.at(start)),
          u_(mapping.u.at(start)),
          v_(mapping.v.at(start)),
          d_step_(mapping.d.per_column * kRunLength),
          u_step_(mapping.u.per_column * kRunLength),
          v_step_(mapping.v.per_column * kRunLength) {}

    Sample next() {
        const double depth = 65536 / d_;
        const Sample sample = {std::min(to_int32(depth), kFarthest), to_int32(u_ * depth), to_int32(v_ * depth)};
        d_ += d_step_;
        u_ += u_step_;
        v_ += v_step_;
        return sample;
    }

private:
    double d_, u_, v_;
    double d_step_, u_step_, v_step_;
};

struct Job {
    std::span<const RowSpan> rows;
    const Mapping& mapping;
    int32_t* depths;
};

template <class Tile, class Plot>
[[gnu::flatten]] void fill_rows(const Job job, const Tile tile, const Plot plot) {
    for (const RowSpan row : job.rows) {
        uint8_t* const pixels = polyview.frame + ylookup[row.y];
        int32_t* const depths = job.depths + ylookup[row.y];
        RunEnds ends(job.mapping, {static_cast<double>(row.left), static_cast<double>(row.y)});
        Sample at = ends.next();
        const auto draw_run = [&](int x, int length) {
            const Sample end = ends.next();
            const Sample step = {(end.depth - at.depth) >> kRunShift, (end.u - at.u) >> kRunShift,
                                 (end.v - at.v) >> kRunShift};
            plot(Run{pixels + x, depths + x, length, at, step}, tile);
            at = {at.depth + length * step.depth, at.u + length * step.u, at.v + length * step.v};
        };
        int x = row.left;
        for (; x + kRunLength <= row.right; x += kRunLength) draw_run(x, kRunLength);
        if (x < row.right) draw_run(x, row.right - x);
    }
}

template <class Plot>
void fill_tile(const Job& job, int picnum, bool masks_columns, Plot plot) {
    const auto mask_for = [](unsigned side) { return static_cast<int32_t>(std::bit_ceil(side) - 1); };
    const int32_t width = tilesizx[picnum], height = tilesizy[picnum];
    const EvenTile masks = {mask_for(width), mask_for(height), height};
    const bool even_width = masks.column_mask == width - 1;
    if (even_width && masks.row_mask == height - 1) return fill_rows(job, masks, plot);
    if (even_width || masks_columns) return fill_rows(job, OddTile<true>{masks, width}, plot);
    fill_rows(job, OddTile<false>{masks, width}, plot);
}

}  // namespace

void fill_textured(std::span<const RowSpan> rows, const Mapping& mapping, const Material& material, ShadedTile tile) {
    const Job job = {rows, mapping, window_depths()};
    if (!job.depths) return;

    const int picnum = material.picnum;
    const bool maskable_width = material.clamped || std::has_single_bit<unsigned>(tilesizx[picnum]);
    switch (transluc ? material.blend : Blend::Masked) {
        case Blend::Opaque: {
            const bool maskable = maskable_width && std::has_single_bit<unsigned>(tilesizy[picnum]);
            return fill_tile(job, picnum, maskable, Overwrite{tile, maskable ? kOpaqueDepthBias : 0});
        }
        case Blend::Masked: return fill_tile(job, picnum, maskable_width, Overlay<Blend::Masked>{tile});
        case Blend::Translucent: return fill_tile(job, picnum, false, Overlay<Blend::Translucent>{tile});
        case Blend::TranslucentReversed:
            return fill_tile(job, picnum, false, Overlay<Blend::TranslucentReversed>{tile});
        case Blend::Hidden: return;
    }
}

}  // namespace polygon
