// Draws a voxel model without a depth buffer.
//
// The ground plan is a grid of cells, each carrying a few slabs of voxels. Working from the plan's corners toward the
// cell nearest the eye paints them back to front; a slab is one rectangle on the screen.
#include "engine/classic/voxel_model.h"

#include <cstdlib>

#include "engine/art/voxels.h"
#include "engine/base/fixed_point.h"
#include "engine/classic/view_tables.h"

namespace classic {

namespace {

constexpr int32_t kLargestPlan = 259;         // cells a side
constexpr int32_t kFinestLevelReach = 20480;  // in view-space depth per unit of repeat; each level doubles it

// A cell is drawn only when its depth in the model's view lies between these two.
constexpr int32_t nytoofar = 0x3ff00000;
int32_t nytooclose() {
    return xdimen * 2100;
}

// The model in view space, in a unit that makes a voxel's height 2^15.
struct ModelView {
    VoxelLevel level;
    Point2 origin;       // of cell (0, 0)
    Point2 x_step;       // to the next cell along the model's x; a step along its y is this turned a quarter
    Point2 eye_cell;     // may lie outside the plan
    int32_t eye_height;  // below the model's top
    int32_t half_depth;  // of a cell
    std::span<const int32_t> distrecip;

    Point2 y_step() const { return {x_step.y, -x_step.x}; }
    bool has_reciprocal(int32_t depth) const { return static_cast<uint32_t>(depth >> 14) < distrecip.size(); }
    int32_t reciprocal(int32_t depth) const { return distrecip[depth >> 14]; }
};

// The two corners of a cell, relative to its first, that form its left and right edges on the screen.
struct Silhouette {
    Point2 left, right;
};

// What holds for all cells of one sweep, which all lie the same way from the eye.
struct SweepView {
    Silhouette silhouette;
    int32_t width;  // from the left corner to the right one
    uint8_t sides;  // the upright faces that are turned to the eye
};

int choose_level(const VoxelPlacement& placement, int32_t distance) {
    if (novoxmips) return 0;
    const int32_t threshold = std::min(placement.xrepeat, placement.yrepeat) * kFinestLevelReach;
    int level = 0;
    while (level < kVoxelLevels - 1 && distance >= threshold << level) ++level;
    return voxoff[placement.slot][level] ? level : 0;
}

std::optional<ModelView> view_model(const VoxelPlacement& placement, int level_number) {
    const std::optional<VoxelLevel> level = VoxelLevel::of(placement.slot, level_number);
    const int32_t voxel_width = mulshr(placement.xrepeat << level_number, voxscale[placement.slot], 8);
    const int32_t voxel_height = mulshr(placement.yrepeat << level_number, voxscale[placement.slot], 8);
    const int32_t x_scale = muldiv(mulshr(voxel_width, xyaspect, 16), xdimenscale, xdimen << 8);
    const int32_t y_scale = muldiv(voxel_height, mulshr(xdimenscale, viewingrangerecip, 16), xdimen << 8);
    const int32_t below = globalposz - placement.position.z;
    if (!level || x_scale == 0 || y_scale == 0 || std::abs(int64_t{below}) >> 10 >= std::abs(int64_t{voxel_height}))
        return std::nullopt;

    ModelView view{.level = *level, .distrecip = distrecip()};
    const Point3 pivot = level->pivot;
    const Point2 offset = from_eye(placement.position.xy());
    const Point2 turn{cosine(placement.angle), sine(placement.angle)};
    const Point2 eye{mulshr(-offset.x, (1 << 30) / x_scale, 16), mulshr(-offset.y, (1 << 30) / x_scale, 16)};
    view.eye_cell = {(dmulshr(eye.x, turn.x, eye.y, turn.y, 10) + pivot.x) >> 8,
                     (dmulshr(eye.y, turn.x, eye.x, -turn.y, 10) + pivot.y) >> 8};

    const Point2 cell{mulshr(x_scale, turn.x, 14), mulshr(x_scale, turn.y, 14)};
    const Point2 corner =
        offset - Point2{dmulshr(pivot.x, cell.x, pivot.y, -cell.y, 18), dmulshr(pivot.y, cell.x, pivot.x, cell.y, 18)};
    const int32_t cos = mulshr(cosglobalang, (1 << 30) / y_scale, 16);
    const int32_t sin = mulshr(singlobalang, (1 << 30) / y_scale, 16);
    view.origin = {corner.y * cos - corner.x * sin, corner.x * cos + corner.y * sin};
    view.x_step = {dmulshr(cell.y, cos, cell.x, -sin, 10), dmulshr(cell.x, cos, cell.y, sin, 10)};
    view.half_depth = static_cast<int32_t>((std::abs(int64_t{view.x_step.x}) + std::abs(int64_t{view.x_step.y})) >> 1);
    view.eye_height = divshl(below, voxel_height, 21) + (pivot.z << 7);
    return view;
}

// ---- One cell

struct CellView {
    int32_t left, width;            // window columns
    int32_t near_scale, far_scale;  // rows per unit of height at the cell's front and back
};

void draw_slab(const CellView& cell, Rows rows, ByteSpan colours) {
    // The whole cell is clipped as its first column is.
    const Rows shown = rows.within({uwall[cell.left], dwall[cell.left]});
    if (shown.empty()) return;
    const int32_t count = static_cast<int32_t>(colours.size());
    const uint32_t height = rows.bottom - rows.top;
    int32_t step = 0;
    if (count > 1)
        step = height < lowrecip.size() ? mulshr(lowrecip[height], count, 8)
                                        : static_cast<int32_t>((count << 16) / height);
    drawslab({.top_left = window_pixel(cell.left, shown.top),
              .width = cell.width,
              .height = shown.bottom - shown.top,
              .v = step * (shown.top - rows.top),
              .step = step,
              .colours = colours});
}

void draw_slabs(const ModelView& view, uint8_t sides, const CellView& cell, ByteSpan slabs) {
    while (slabs.size() >= kSlabHeaderSize) {
        const int32_t top = (slabs[0] << 15) - view.eye_height;
        const int32_t bottom = top + (slabs[1] << 15);
        const uint8_t faces = slabs[2];
        const ByteSpan colours = slabs.subspan(kSlabHeaderSize, slabs[1]);
        slabs = slabs.subspan(kSlabHeaderSize + colours.size());

        // A top or bottom face that shows makes the rectangle reach to the cell's back.
        const bool top_shows = top >= 0;
        const bool bottom_shows = !top_shows && bottom < 0;
        if (!(faces & (sides | (top_shows ? kFaceTop : 0) | (bottom_shows ? kFaceBottom : 0)))) continue;
        draw_slab(cell,
                  {globalhoriz + mulshr(top_shows ? cell.far_scale : cell.near_scale, top, 32),
                   globalhoriz + mulshr(bottom_shows ? cell.far_scale : cell.near_scale, bottom, 32)},
                  colours);
    }
}

// `place` is the depth of the cell's first corner, and the sideways position of its left edge.
void draw_cell(const ModelView& view, const SweepView& sweep, Point2 place, ByteSpan slabs) {
    if (slabs.empty() || place.y <= nytooclose() || place.y >= nytoofar) return;
    const int32_t left_depth = place.y + sweep.silhouette.left.y;
    const int32_t right_depth = place.y + sweep.silhouette.right.y;
    const int32_t front = place.y - view.half_depth;
    const int32_t back = place.y + view.half_depth;
    for (const int32_t depth : {left_depth, right_depth, front, back}) {
        if (!view.has_reciprocal(depth)) return;
    }
    const int32_t left = std::max(halfxdimen + mulshr(place.x >> 3, view.reciprocal(left_depth), 32), 0);
    const int32_t right =
        std::min(halfxdimen + mulshr((place.x + sweep.width) >> 3, view.reciprocal(right_depth), 32), xdimen);
    if (left < right)
        draw_slabs(view, sweep.sides, {left, right - left, view.reciprocal(front), view.reciprocal(back)}, slabs);
}

// ---- The order of the cells

// Cells along one axis of the plan.
struct Run {
    int32_t first, count, direction;
};

// None for the eye's own cell, which has no outside to show.
std::optional<Silhouette> silhouette_of(const ModelView& view, Point2 cell) {
    const Point2 first{0, 0};
    const Point2 x = view.x_step;
    const Point2 y = view.y_step();
    const std::optional<Silhouette> by_direction[3][3] = {
        // cell y:  below the eye's    the same              above
        {Silhouette{y, x}, Silhouette{x + y, x}, Silhouette{x + y, first}},  // cell x below the eye's
        {Silhouette{y, x + y}, std::nullopt, Silhouette{x, first}},          // the same
        {Silhouette{first, x + y}, Silhouette{first, y}, Silhouette{x, y}},  // above
    };
    return by_direction[sign(cell.x - view.eye_cell.x) + 1][sign(cell.y - view.eye_cell.y) + 1];
}

// `silhouette` carries over from one sweep to the next.
void draw_sweep(const ModelView& view, Run xs, Run ys, Silhouette& silhouette) {
    if (xs.count <= 0 || ys.count <= 0) return;
    const auto narrowed = [](int32_t sideways) { return mulshr(sideways, viewingrangerecip, 16); };
    silhouette = silhouette_of(view, {xs.first, ys.first}).value_or(silhouette);
    const SweepView sweep{silhouette, narrowed(silhouette.right.x - silhouette.left.x),
                          static_cast<uint8_t>((xs.first < view.eye_cell.x ? kFaceHighX : kFaceLowX) |
                                               (ys.first < view.eye_cell.y ? kFaceHighY : kFaceLowY))};
    const Point2 y_step = view.y_step();
    const Point2 next_cell{narrowed(y_step.x) * ys.direction, y_step.y * ys.direction};

    for (int i = 0, x = xs.first; i < xs.count; ++i, x += xs.direction) {
        Point2 place{narrowed(view.origin.x + x * view.x_step.x + ys.first * y_step.x) + narrowed(silhouette.left.x),
                     view.origin.y + x * view.x_step.y + ys.first * y_step.y};
        for (int j = 0, y = ys.first; j < ys.count; ++j, y += ys.direction, place = place + next_cell)
            draw_cell(view, sweep, place, view.level.slabs(x, y));
    }
}

// The four quarters of the plan, each from its far corner; then the eye's row and column, from both ends.
void draw_cells(const ModelView& view) {
    const Point2 last{view.level.size.x - 1, view.level.size.y - 1};
    const Point2 eye{std::clamp(view.eye_cell.x, 0, last.x), std::clamp(view.eye_cell.y, 0, last.y)};
    const Run low_x{0, eye.x, +1}, high_x{last.x, last.x - eye.x, -1}, eye_x{eye.x, 1, +1};
    const Run low_y{0, eye.y, +1}, high_y{last.y, last.y - eye.y, -1}, eye_y{eye.y, 1, +1};
    const auto through_eye = [](Run run) { return Run{run.first, run.count + 1, run.direction}; };
    const std::pair<Run, Run> sweeps[] = {
        {low_x, low_y},
        {high_x, low_y},
        {low_x, high_y},
        {high_x, high_y},
        {through_eye(low_x), eye_y},
        {through_eye(high_x), eye_y},
        {eye_x, through_eye(low_y)},
        {eye_x, through_eye(high_y)},
    };
    Silhouette silhouette;
    for (const auto& [xs, ys] : sweeps) draw_sweep(view, xs, ys, silhouette);
}

}  // namespace

std::optional<VoxelLevel> VoxelLevel::of(int slot, int level) {
    if (slot < 0 || slot >= kMaxVoxels || !voxoff[slot][level]) return std::nullopt;
    VoxelLevel result;
    ByteReader header({voxoff[slot][level], kVoxelHeaderSize});
    header(result.size.x, result.size.y, result.size.z, result.pivot.x, result.pivot.y, result.pivot.z);
    if (std::min(result.size.x, result.size.y) < 1 || std::max(result.size.x, result.size.y) > kLargestPlan)
        return std::nullopt;
    result.tables_ = voxoff[slot][level] + kVoxelHeaderSize;
    return result;
}

ByteSpan VoxelLevel::slabs(int x, int y) const {
    const uint8_t* const column = tables_ + load_unaligned<int32_t>(tables_ + sizeof(int32_t) * x);
    const uint8_t* const cell = tables_ + sizeof(int32_t) * (size.x + 1) + sizeof(int16_t) * (x * (size.y + 1) + y);
    const auto start = load_unaligned<int16_t>(cell);
    const auto end = load_unaligned<int16_t>(cell + sizeof(int16_t));
    return start < end ? ByteSpan(column + start, column + end) : ByteSpan();
}

void drawvox(const VoxelPlacement& placement) {
    const Point2 offset = from_eye(placement.position.xy());
    const int32_t depth = dmulshr(offset.x, cosglobalang, offset.y, singlobalang, 6);
    const int32_t distance = depth < 0 ? -depth : depth;
    const std::optional<ModelView> view = view_model(placement, choose_level(placement, distance));
    if (!view) return;
    setupdrawslab(ylookup[1], placement.shading.table(distance, 21));
    draw_cells(*view);
}

}  // namespace classic
